// Window hooks: chains of procedures per hook type, newest first.
#pragma once

#include <winuser.h>

namespace user {

// Calls the first hook of the chain `type` that applies to the calling thread; 0 when the
// chain is empty.
LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam);
bool HooksInstalled(int type);
void RemoveAllHooks();

}  // namespace user
