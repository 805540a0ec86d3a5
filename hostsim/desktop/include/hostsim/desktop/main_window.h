// The host's main window on the desktop: a top-level window titled after the host that
// paints the active document's active page, scaled to fit its client area and centred on a
// grey pasteboard. While it exists, the session reports it as the main window, pastes from
// the desktop's clipboard, and HostApplication::RefreshWindows repaints it.
#pragma once

#include <windows.h>

#include "hostsim/com/session.h"

namespace hostsim::desktop {

class MainWindow {
 public:
  // Creates and shows the window, makes its handle the session's main window handle and the
  // desktop clipboard the session's clipboard. Throws model::HostError when the window
  // cannot be made or its handle does not fit the 32 bits the host reports.
  explicit MainWindow(com::SessionPtr session);
  // Destroys the window; the session reports no main window again.
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return hwnd_; }

  // Repaints the whole client area now, after the document changed.
  void Refresh();

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HWND hwnd);

  com::SessionPtr session_;
  HWND hwnd_ = nullptr;
};

}  // namespace hostsim::desktop
