// Helpers for the GDI+ tests: a memory IStream and small PNG and BMP files made in the test.
#pragma once

#include <gdiplus.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace gdiplus_test {

// A read-only IStream over bytes, reference counted as COM wants.
class MemoryStream final : public IStream {
 public:
  // The bytes are moved in. refs_ starts at 1, so the creator holds one reference and must call
  // Release.
  explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Every interface id is answered with this same stream, with a reference added.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  // Deletes itself when the last reference goes. The destructor is private, so a MemoryStream must
  // be made with new and ended only through Release.
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  // Copies up to cb bytes from the read position; at_ never passes the end, so the subtraction
  // cannot wrap. A short or empty read returns S_FALSE with the count actually read.
  HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* read) override {
    size_t n = std::min<size_t>(cb, bytes_.size() - at_);
    if (n > 0) std::memcpy(pv, bytes_.data() + at_, n);
    at_ += n;
    if (read) *read = static_cast<ULONG>(n);
    return n < cb ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override {
    return STG_E_ACCESSDENIED;
  }
  // Seeking is refused, so a reader of this stream can only move forward.
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                   ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  // Nothing is ever written, so there is nothing to commit.
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

 private:
  ~MemoryStream() = default;
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
  ULONG refs_ = 1;
};

// An image loaded from bytes through a stream, as a picture resource is loaded.
inline Gdiplus::Image* LoadImage(const std::vector<uint8_t>& bytes) {
  // The Image takes its own hold on the stream, and Release drops the creator's. The caller owns
  // the returned Image and checks GetLastStatus for decode failures.
  auto* stream = new MemoryStream(bytes);
  auto* image = new Gdiplus::Image(stream);
  stream->Release();
  return image;
}

// A PNG of ARGB pixels (0xAARRGGBB, rows top-down).
inline std::vector<uint8_t> MakePng(int width, int height, const std::vector<uint32_t>& argb) {
  // Uses libpng's simplified API. With PNG_FORMAT_BGRA on a little-endian machine, each 0xAARRGGBB
  // value sits in memory as B, G, R, A. argb must hold width * height values.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // The first call, with a null buffer, only reports the size needed; the second writes into a
  // buffer of that size.
  png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, argb.data(), 0, nullptr);
  out.resize(size);
  return out;
}

// A bottom-up 24-bit BMP file of RGB pixels (0x00RRGGBB, rows top-down).
inline std::vector<uint8_t> MakeBmp24(int width, int height, const std::vector<uint32_t>& rgb) {
  // Rows are padded to a multiple of 4 bytes: width 3 gives 9, rounded up to 12, and width 2 gives
  // 6, rounded up to 8.
  int stride = (width * 3 + 3) / 4 * 4;
  uint32_t image = static_cast<uint32_t>(stride * height);
  // 54 bytes are the 14-byte file header followed by the 40-byte info header, and the pixels start
  // right after them.
  std::vector<uint8_t> out(54 + image, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // Little-endian fields: file size at 2, pixel offset at 10, header size at 14, width at 18 and
  // height at 22. A positive height means bottom-up rows. Planes go at 26, bit count at 28 and
  // image size at 34.
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  out[26] = 1;
  out[28] = 24;
  put32(34, image);
  for (int y = 0; y < height; ++y) {
    // Input row y, given top-down, goes to file row height - 1 - y.
    uint8_t* row = out.data() + 54 + static_cast<size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      uint32_t v = rgb[static_cast<size_t>(y) * width + x];
      // The file stores each pixel as blue, green, red.
      row[x * 3] = v & 0xFF;
      row[x * 3 + 1] = (v >> 8) & 0xFF;
      row[x * 3 + 2] = (v >> 16) & 0xFF;
    }
  }
  return out;
}

// A started GDI+ for the length of a test.
class GdiplusSession {
 public:
  // Startup sets token_ only on success, so after a failed start the token stays 0 and the
  // destructor's shutdown does nothing.
  GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    status_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr);
  }
  ~GdiplusSession() { Gdiplus::GdiplusShutdown(token_); }
  Gdiplus::Status Status() const { return status_; }

 private:
  ULONG_PTR token_ = 0;
  Gdiplus::Status status_;
};

}  // namespace gdiplus_test
