// Any bytes as a picture file. GDI+ reads PNG and BMP files; a BMP file GDI reads as well
// (LoadImage from the file, as a device-dependent bitmap and as a DIB section), and the
// readers must agree: all refuse it, or all give the same size and the same colour at every
// pixel. A PNG is read whole.
#include <gdiplus.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "machine/scoped_prefix.h"

namespace {

// The one file name every reader opens; each run writes the fuzz input to it first.
constexpr const char16_t* kPicture = u"c:\\picture";
// Pixels are compared only when width times height is at most this, so 1024x1024 is compared pixel
// by pixel and 1025x1024 only by size. Both readers apply the same test to the same product, so
// when sizes agree both lists are full or both are empty.
constexpr size_t kMostComparedPixels = 1 << 20;

// Built once, as a function-local static, on the first input, because GdiplusStartup must run
// before any GDI+ call or those calls fail with GdiplusNotInitialized.
struct Machine {
  machine::ScopedPrefix prefix;
  ULONG_PTR token = 0;
  Machine() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
  }
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, rows top-down
};

// Printing and aborting makes the fuzzer record the input as a crash.
[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::optional<Picture> ReadWithGdiPlus() {
  Gdiplus::Bitmap* bitmap = Gdiplus::Bitmap::FromFile(kPicture);
  if (bitmap == nullptr) return std::nullopt;
  std::optional<Picture> picture;
  // A file GDI+ cannot decode keeps its failure in the last status, so it gives nullopt, which
  // Agree treats like a GDI refusal.
  if (bitmap->GetLastStatus() == Gdiplus::Ok) {
    picture.emplace();
    picture->width = static_cast<int>(bitmap->GetWidth());
    picture->height = static_cast<int>(bitmap->GetHeight());
    if (static_cast<size_t>(picture->width) * picture->height <= kMostComparedPixels) {
      for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
          Gdiplus::Color colour;
          if (bitmap->GetPixel(x, y, &colour) != Gdiplus::Ok) Fault("GDI+ cannot give a pixel");
          // Alpha is masked off here and in ReadWithGdi, so only red, green and blue are compared.
          picture->rgb.push_back(colour.GetValue() & 0xFFFFFF);
        }
      }
    }
  }
  delete bitmap;
  return picture;
}

// With flags 0 LoadImageW makes a device-dependent bitmap, and with LR_CREATEDIBSECTION a DIB
// section; both are compared against GDI+.
std::optional<Picture> ReadWithGdi(UINT flags) {
  const auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, kPicture, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | flags));
  if (bitmap == nullptr) return std::nullopt;
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof info, &info) != sizeof info) Fault("GDI cannot describe it");
  Picture picture;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  if (static_cast<size_t>(picture.width) * picture.height <= kMostComparedPixels) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = picture.width;
    format.bmiHeader.biHeight = -picture.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height);
    // GetDIBits needs a DC for the conversion, so the screen's is taken and released straight
    // after.
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(picture.height),
                               picture.rgb.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // Fewer rows than the height means the pixels could not all be read, and that aborts just as a
    // disagreement would.
    if (rows != picture.height) Fault("GDI cannot give the pixels");
    for (auto& pixel : picture.rgb) pixel &= 0xFFFFFF;
  }
  DeleteObject(bitmap);
  return picture;
}

// `which` names the pair in each message. Two refusals count as agreement.
void Agree(const std::optional<Picture>& a, const std::optional<Picture>& b, const char* which) {
  if (a.has_value() != b.has_value()) {
    std::fprintf(stderr, "%s: %s reads it, the other refuses it\n", which,
                 a ? "the first" : "the second");
    std::abort();
  }
  if (!a) return;
  if (a->width != b->width || a->height != b->height) {
    std::fprintf(stderr, "%s: %dx%d against %dx%d\n", which, a->width, a->height, b->width,
                 b->height);
    std::abort();
  }
  // Equal sizes mean both lists hold width times height pixels or both are empty, so this walks
  // all of them or none.
  for (size_t i = 0; i < a->rgb.size() && i < b->rgb.size(); ++i) {
    if (a->rgb[i] != b->rgb[i]) {
      std::fprintf(stderr, "%s: pixel %zu is %06x against %06x\n", which, i, a->rgb[i], b->rgb[i]);
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Machine machine;
  // The file is truncated so that bytes left over from a longer earlier input do not survive.
  std::ofstream(machine.prefix.DriveC() / "picture", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto gdiPlus = ReadWithGdiPlus();
  // GDI+ reads every input, so a PNG is still decoded whole. Only input starting with BM, a bitmap
  // file, is also read by GDI and compared.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return 0;
  Agree(gdiPlus, ReadWithGdi(0), "GDI+ and GDI");
  Agree(gdiPlus, ReadWithGdi(LR_CREATEDIBSECTION), "GDI+ and GDI's DIB section");
  return 0;
}
