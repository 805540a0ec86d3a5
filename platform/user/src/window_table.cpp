#include <winbase.h>

#include <algorithm>

#include "dialog_data.h"
#include "gdi_bridge.h"
#include "desktop_init.h"
#include "window.h"

namespace user {

Window::Window() = default;

Window::~Window() {
  DeleteRegion(update);
}

WindowTable& WindowTable::Get() {
  // Never destroyed: windows still alive when the process ends are reclaimed by the system,
  // not taken down by static destructors in an order nobody chose.
  static WindowTable& table = *new WindowTable;
  return table;
}

Window& WindowTable::Create() {
  auto record = std::make_unique<Window>();
  record->handle = reinterpret_cast<HWND>(next_);
  next_ += 4;
  Window& result = *record;
  windows_.emplace(result.handle, std::move(record));
  return result;
}

Window* WindowTable::Find(HWND hwnd) {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

void WindowTable::Erase(HWND hwnd) {
  windows_.erase(hwnd);
}

std::vector<HWND> WindowTable::Handles() const {
  std::vector<HWND> handles;
  handles.reserve(windows_.size());
  for (const auto& entry : windows_) handles.push_back(entry.first);
  // Handles grow with each window made.
  std::sort(handles.begin(), handles.end());
  return handles;
}

Window* FindWindowRecord(HWND hwnd) {
  return WindowTable::Get().Find(hwnd);
}

Window* ValidWindow(HWND hwnd) {
  Window* w = WindowTable::Get().Find(hwnd);
  if (w == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

HWND DesktopHandle() {
  if (WindowTable::Get().Desktop() == nullptr) EnsureDesktop();
  return WindowTable::Get().Desktop();
}

}  // namespace user
