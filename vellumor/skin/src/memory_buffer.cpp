/*
 * An off-screen DC with a bitmap, which Resize remakes at a new size on demand and Free releases
 * together with the DC.
 */
#include "skin/memory_buffer.h"

void MemoryBuffer::Resize(HDC reference, int width, int height) {
  if (dc_ == nullptr) {
    dc_ = CreateCompatibleDC(reference);
    // The DC is made only once. Its transparent mode means text drawn into the buffer gets no
    // background box.
    SetBkMode(dc_, TRANSPARENT);
  }
  if (bitmap_ != nullptr) {
    // The bitmap is taken out of the DC before it is deleted. replaced_ keeps the DC's first
    // bitmap for this.
    SelectObject(dc_, replaced_);
    DeleteObject(bitmap_);
  }
  bitmap_ = CreateCompatibleBitmap(reference, width, height);
  replaced_ = SelectObject(dc_, bitmap_);
}

void MemoryBuffer::Free() {
  if (dc_ != nullptr) SelectObject(dc_, replaced_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  // Free returns the buffer to its new state, so a later Resize starts with a new DC.
  replaced_ = nullptr;
}
