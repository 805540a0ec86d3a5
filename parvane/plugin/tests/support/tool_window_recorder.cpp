#include "tool_window_recorder.h"

#include "parvane/plugin/tool_window.h"

ToolWindowCalls& RecordedToolWindowCalls() {
  static ToolWindowCalls calls;
  return calls;
}

void ToggleToolWindow() {
  auto& calls = RecordedToolWindowCalls();
  ++calls.toggles;
  if (calls.failWith) {
    const _com_error error = *calls.failWith;
    calls.failWith.reset();
    throw error;
  }
}

void RemoveToolWindowHook() {
  ++RecordedToolWindowCalls().hookRemovals;
}

int ToolWindowLanguage() {
  return 0;
}
