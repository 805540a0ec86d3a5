/*
 * Copies the clipboard's CF_DIB block into a byte vector. OpenedClipboard opens the clipboard and
 * closes it when it leaves scope, so every early return in ClipboardDib leaves the clipboard
 * closed.
 */
#include "hostsim/desktop/clipboard.h"

#include <windows.h>

namespace hostsim::desktop {

namespace {

// Keeps the clipboard open for the lifetime of the object.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(nullptr) != FALSE) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool Open() const { return open_; }

 private:
  bool open_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> ClipboardDib() {
  // Checked before opening, so a clipboard without a bitmap is never opened.
  if (!IsClipboardFormatAvailable(CF_DIB)) return std::nullopt;
  OpenedClipboard clipboard;
  if (!clipboard.Open()) return std::nullopt;
  HANDLE block = GetClipboardData(CF_DIB);
  if (!block) return std::nullopt;
  const SIZE_T size = GlobalSize(block);
  const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
  if (!bytes) return std::nullopt;
  // The bytes are copied out before unlocking, because the block stays owned by the clipboard.
  std::vector<std::uint8_t> copy(bytes, bytes + size);
  GlobalUnlock(block);
  return copy;
}

}  // namespace hostsim::desktop
