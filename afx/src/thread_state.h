// The framework's state of one thread of one module: the message being handled (for
// Default), the window whose control notifications are locked out while it exchanges its
// data, the window being created, and the window handle maps.
#pragma once

#include <windows.h>

#include <map>

#include "afx/cwnd.h"
#include "temp_map.h"

class CException;

namespace afx {

void UnbindWindow(CWnd& wnd);

struct ThreadState {
  MSG lastSentMsg{};                   // the message the innermost window procedure handles
  HWND lockoutNotifyWindow = nullptr;  // its control notifications are ignored
  CWnd* wndInit = nullptr;             // the window CreateEx is making, until it is hooked
  HHOOK createHook = nullptr;
  std::map<HWND, CWnd*> permanent;               // windows bound to framework objects
  TempMap<CWnd, HWND, &UnbindWindow> temporary;  // wrappers made by FromHandle
};

ThreadState& GetThreadState();

// Around a creation call: the first window created binds to `wnd` before its first message.
void HookWindowCreate(CWnd* wnd);
// Ends the hook; true when it bound the window.
bool UnhookWindowCreate();

// The exception handling of a window procedure: reports the failure (unless the user was
// told already) and returns the result the message gets.
LRESULT ProcessWndProcException(CException* e, const MSG& msg);

}  // namespace afx
