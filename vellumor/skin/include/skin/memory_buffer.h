// A memory DC with a bitmap of the size asked for selected into it: the double buffers of the
// skinned window, the page and the buttons. Its text is drawn on a transparent background.
#pragma once

#include <windows.h>

class MemoryBuffer {
 public:
  MemoryBuffer() = default;
  ~MemoryBuffer() { Free(); }
  MemoryBuffer(const MemoryBuffer&) = delete;
  MemoryBuffer& operator=(const MemoryBuffer&) = delete;

  // Null before the first Resize and after Free.
  HDC Dc() const { return dc_; }

  // Makes the DC compatible with `reference` on the first call, and each time a new bitmap of
  // the size (the one it replaces is deleted).
  void Resize(HDC reference, int width, int height);
  // Deletes the bitmap and the DC.
  void Free();

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ replaced_ = nullptr;
};
