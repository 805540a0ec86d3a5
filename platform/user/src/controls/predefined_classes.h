// The window classes every desktop has: the dialog class "#32770" and the standard
// controls. The controls here do only what dialogs need of them (dialog codes, clicks,
// check states, owner drawing, plain text and typing); their full behaviour is the
// controls library's.
#pragma once

#include <winuser.h>

namespace user {

void RegisterPredefinedClasses();

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace user
