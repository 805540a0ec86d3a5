// GDI+ as the system uses it: start-up and shut-down, pictures (PNG with alpha, BMP) read
// from streams or files, and drawing them onto a DC with destination and source rectangles.
//
// As in Windows, the C++ classes are thin wrappers over the flat API in Gdiplus::DllExports.
// Default interpolation is bilinear, sampled inside the source rectangle only (no colour
// from outside it bleeds in at the edges), so pieces of a nine-grid meet without seams.
#pragma once

#include <objidl.h>
#include <windows.h>

namespace Gdiplus {

typedef float REAL;
typedef DWORD ARGB;
typedef INT PixelFormat;
typedef BOOL(CALLBACK* DrawImageAbort)(VOID* data);

#define PixelFormat32bppARGB 0x0026200A

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

enum Unit { UnitWorld, UnitDisplay, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter };

enum InterpolationMode {
  InterpolationModeInvalid = -1,
  InterpolationModeDefault = 0,
  InterpolationModeLowQuality = 1,
  InterpolationModeHighQuality = 2,
  InterpolationModeBilinear = 3,
  InterpolationModeBicubic = 4,
  InterpolationModeNearestNeighbor = 5,
  InterpolationModeHighQualityBilinear = 6,
  InterpolationModeHighQualityBicubic = 7,
};

struct GdiplusStartupInput {
  UINT GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
  GdiplusStartupInput(void* debugCallback = nullptr, BOOL suppressThread = FALSE,
                      BOOL suppressCodecs = FALSE)
      : GdiplusVersion(1),
        DebugEventCallback(debugCallback),
        SuppressBackgroundThread(suppressThread),
        SuppressExternalCodecs(suppressCodecs) {}
};

struct GdiplusStartupOutput {
  void* NotificationHook;
  void* NotificationUnhook;
};

// Starts GDI+; every other call fails with GdiplusNotInitialized until it has run.
Status WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                             GdiplusStartupOutput* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);

class Point {
 public:
  Point() : X(0), Y(0) {}
  Point(INT x, INT y) : X(x), Y(y) {}
  INT X;
  INT Y;
};

class Size {
 public:
  Size() : Width(0), Height(0) {}
  Size(INT width, INT height) : Width(width), Height(height) {}
  INT Width;
  INT Height;
};

class Rect {
 public:
  Rect() : X(0), Y(0), Width(0), Height(0) {}
  Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
  INT GetLeft() const { return X; }
  INT GetTop() const { return Y; }
  INT GetRight() const { return X + Width; }
  INT GetBottom() const { return Y + Height; }
  INT X;
  INT Y;
  INT Width;
  INT Height;
};

class Color {
 public:
  Color() : argb_(0xFF000000) {}
  Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
  explicit Color(ARGB argb) : argb_(argb) {}
  BYTE GetA() const { return static_cast<BYTE>(argb_ >> 24); }
  BYTE GetR() const { return static_cast<BYTE>(argb_ >> 16); }
  ARGB GetValue() const { return argb_; }
  void SetValue(ARGB argb) { argb_ = argb; }
  static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (ARGB{a} << 24) | (ARGB{r} << 16) | (ARGB{g} << 8) | ARGB{b};
  }

 private:
  ARGB argb_;
};

class ImageAttributes;  // accepted and ignored by DrawImage

// Opaque objects of the flat API.
struct GpImage;
struct GpGraphics;
typedef GpImage GpBitmap;
typedef void GpImageAttributes;

namespace DllExports {
extern "C" {
Status WINAPI GdipLoadImageFromStream(IStream* stream, GpImage** image);
Status WINAPI GdipLoadImageFromFile(const WCHAR* filename, GpImage** image);
Status WINAPI GdipCloneImage(GpImage* image, GpImage** clone);
Status WINAPI GdipDisposeImage(GpImage* image);
Status WINAPI GdipGetImageWidth(GpImage* image, UINT* width);
Status WINAPI GdipGetImageHeight(GpImage* image, UINT* height);
// A bitmap of width x height; with `scan0` its pixels are copied from there (32-bit ARGB
// rows `stride` bytes apart), else it starts transparent.
Status WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format,
                                        BYTE* scan0, GpBitmap** bitmap);
Status WINAPI GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color);
Status WINAPI GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color);
// A 32-bit GDI bitmap of the picture composed over `background`.
Status WINAPI GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, HBITMAP* result, ARGB background);

Status WINAPI GdipCreateFromHDC(HDC dc, GpGraphics** graphics);
Status WINAPI GdipDeleteGraphics(GpGraphics* graphics);
Status WINAPI GdipSetInterpolationMode(GpGraphics* graphics, InterpolationMode mode);
Status WINAPI GdipGetInterpolationMode(GpGraphics* graphics, InterpolationMode* mode);
Status WINAPI GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y);
Status WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width,
                                 INT height);
// Draws the source rectangle (pixels of the picture) into the destination rectangle
// (logical units of the DC), alpha-blended. Only UnitPixel (and UnitWorld, the same here)
// source units are kept; a source rectangle reaching past the picture draws transparent
// there.
Status WINAPI GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dstX, INT dstY,
                                     INT dstWidth, INT dstHeight, INT srcX, INT srcY, INT srcWidth,
                                     INT srcHeight, Unit srcUnit,
                                     const GpImageAttributes* attributes, DrawImageAbort callback,
                                     VOID* callbackData);
}  // extern "C"
}  // namespace DllExports

class Image {
 public:
  explicit Image(IStream* stream, BOOL useIcm = FALSE) : native_(nullptr) {
    (void)useIcm;
    last_ = DllExports::GdipLoadImageFromStream(stream, &native_);
  }
  explicit Image(const WCHAR* filename, BOOL useIcm = FALSE) : native_(nullptr) {
    (void)useIcm;
    last_ = DllExports::GdipLoadImageFromFile(filename, &native_);
  }
  static Image* FromStream(IStream* stream, BOOL useIcm = FALSE) {
    return new Image(stream, useIcm);
  }
  static Image* FromFile(const WCHAR* filename, BOOL useIcm = FALSE) {
    return new Image(filename, useIcm);
  }
  virtual ~Image() { DllExports::GdipDisposeImage(native_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  UINT GetWidth() {
    UINT w = 0;
    Remember(DllExports::GdipGetImageWidth(native_, &w));
    return w;
  }
  UINT GetHeight() {
    UINT h = 0;
    Remember(DllExports::GdipGetImageHeight(native_, &h));
    return h;
  }
  // The last failure of a call on this picture (a picture that could not be decoded keeps
  // its failure here); Ok when there was none. Reading it resets it, as in Windows.
  Status GetLastStatus() const {
    Status s = last_;
    last_ = Ok;
    return s;
  }
  Image* Clone() {
    GpImage* copy = nullptr;
    Status s = Remember(DllExports::GdipCloneImage(native_, &copy));
    return s == Ok ? new Image(copy, Ok) : nullptr;
  }

 protected:
  Image(GpImage* native, Status status) : native_(native), last_(status) {}
  Status Remember(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  GpImage* native_;
  mutable Status last_;
  friend class Graphics;
};

class Bitmap : public Image {
 public:
  explicit Bitmap(IStream* stream, BOOL useIcm = FALSE) : Image(stream, useIcm) {}
  explicit Bitmap(const WCHAR* filename, BOOL useIcm = FALSE) : Image(filename, useIcm) {}
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB)
      : Image(static_cast<GpImage*>(nullptr), Ok) {
    last_ = DllExports::GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &native_);
  }
  static Bitmap* FromStream(IStream* stream, BOOL useIcm = FALSE) {
    return new Bitmap(stream, useIcm);
  }
  static Bitmap* FromFile(const WCHAR* filename, BOOL useIcm = FALSE) {
    return new Bitmap(filename, useIcm);
  }

  Status GetPixel(INT x, INT y, Color* color) {
    ARGB argb = 0;
    Status s = Remember(DllExports::GdipBitmapGetPixel(native_, x, y, &argb));
    if (s == Ok && color) color->SetValue(argb);
    return s;
  }
  Status SetPixel(INT x, INT y, const Color& color) {
    return Remember(DllExports::GdipBitmapSetPixel(native_, x, y, color.GetValue()));
  }
  Status GetHBITMAP(const Color& background, HBITMAP* result) {
    return Remember(
        DllExports::GdipCreateHBITMAPFromBitmap(native_, result, background.GetValue()));
  }
};

class Graphics {
 public:
  explicit Graphics(HDC dc) : native_(nullptr) {
    last_ = DllExports::GdipCreateFromHDC(dc, &native_);
  }
  ~Graphics() { DllExports::GdipDeleteGraphics(native_); }
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Status SetInterpolationMode(InterpolationMode mode) {
    return Remember(DllExports::GdipSetInterpolationMode(native_, mode));
  }
  InterpolationMode GetInterpolationMode() const {
    InterpolationMode mode = InterpolationModeInvalid;
    Remember(DllExports::GdipGetInterpolationMode(native_, &mode));
    return mode;
  }

  Status DrawImage(Image* image, INT x, INT y) {
    return Remember(DllExports::GdipDrawImageI(native_, image ? image->native_ : nullptr, x, y));
  }
  Status DrawImage(Image* image, INT x, INT y, INT width, INT height) {
    return Remember(DllExports::GdipDrawImageRectI(native_, image ? image->native_ : nullptr, x, y,
                                                   width, height));
  }
  Status DrawImage(Image* image, const Rect& rect) {
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
  }
  Status DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                   Unit srcUnit, const ImageAttributes* attributes = nullptr,
                   DrawImageAbort callback = nullptr, VOID* callbackData = nullptr) {
    (void)attributes;
    return Remember(DllExports::GdipDrawImageRectRectI(
        native_, image ? image->native_ : nullptr, dest.X, dest.Y, dest.Width, dest.Height, srcX,
        srcY, srcWidth, srcHeight, srcUnit, nullptr, callback, callbackData));
  }
  Status DrawImage(Image* image, INT x, INT y, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                   Unit srcUnit) {
    return DrawImage(image, Rect(x, y, srcWidth, srcHeight), srcX, srcY, srcWidth, srcHeight,
                     srcUnit);
  }

  Status GetLastStatus() const {
    Status s = last_;
    last_ = Ok;
    return s;
  }

 private:
  Status Remember(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  GpGraphics* native_;
  mutable Status last_;
};

}  // namespace Gdiplus
