// Cursors and icons by identity (module and resource), the current cursor, and bitmaps
// loaded from a module's resources.
#pragma once

#include <winuser.h>

namespace user {

void ResetCursors();
// ShowCursor's count is not below 0.
bool CursorShown();

}  // namespace user
