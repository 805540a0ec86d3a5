// Until the tool window is built, the test program defines what the plug-in asks of it and
// counts the calls.
#pragma once

#include <comdef.h>

#include <optional>

struct ToolWindowCalls {
  int toggles = 0;
  int hookRemovals = 0;
  std::optional<_com_error> failWith;  // raised by the next toggle
};

ToolWindowCalls& RecordedToolWindowCalls();
