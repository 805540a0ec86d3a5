// What the plug-in object asks of the tool window. These are defined with the window itself
// (the window's module), which owns g_pMainForm, g_pMainFrame and g_hMsgHook.
#pragma once

// The command: the first call creates the tool window (a modeless myform on dialog template
// 32400, owned by the active window, stored in g_pMainForm, g_pMainFrame taken from it) and
// shows it; later calls hide it when it is visible and show it otherwise. A failed host call
// raises the host error.
void ToggleToolWindow();

// Removes the tool window's message hook when one is installed.
void RemoveToolWindowHook();

// The language the options form holds now (its m_nUiLanguage as it stands: 0 Chinese, any
// other value English), which the drawing tools' messages follow; 0 before the window exists.
int ToolWindowLanguage();
