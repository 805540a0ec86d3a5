// What the desktop's own lines do: finding windows and controls, the mouse and keyboard,
// the clipboard, the answers of message boxes and folder browsers, snapshots and checks.
#pragma once

#include <desktop/session.h>
#include <windef.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "window_finder.h"

namespace desktop::session {

// What a line waits for: asked again until it holds or its time is up.
struct WaitCondition {
  std::function<bool()> holds;
  std::string what;      // for the error: "the window \"x\""
  uint32_t timeout = 0;  // milliseconds of the virtual clock
};

class DesktopActions {
 public:
  DesktopActions(SessionFolders folders, std::ostream& report);

  // Runs a line that CheckDesktopLine accepted; a wait line returns its condition. Throws
  // SessionError (or std::runtime_error) when the line cannot be done.
  std::optional<WaitCondition> Run(const SessionLine& line);

 private:
  WaitCondition Wait(const SessionLine& line);
  void MakeCurrent(const SessionLine& line);
  void Point(const SessionLine& line);
  void Drag(const SessionLine& line);
  void Tab(const SessionLine& line);
  void Keys(const SessionLine& line);
  void Snapshot(const SessionLine& line);
  void Close(const SessionLine& line);
  void Check(const SessionLine& line);

  // The window a line acts in: window="caption", else the current window, else the
  // active one.
  HWND Root(const SessionLine& line);
  // The one visible control of Root with the line's id (word `at`) and class=.
  HWND Control(const SessionLine& line, size_t at);
  std::filesystem::path Input(const std::string& name) const;

  SessionFolders folders_;
  std::ostream& report_;
  HWND current_ = nullptr;
};

WindowQuery QueryOf(const SessionLine& line, size_t captionAt);

}  // namespace desktop::session
