// Until the tool window's part is built, the command has no window to open. These functions
// are defined by that part (ui/) once it exists, and this file is then left out.
#include "parvane/plugin/tool_window.h"

void ToggleToolWindow() {}

void RemoveToolWindowHook() {}

int ToolWindowLanguage() {
  return 0;
}
