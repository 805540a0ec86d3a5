// Decoding screen captures as the capture window saves them (32-bit bitmaps held in memory):
// - "typical": a 420 x 380 area around a version-7 symbol at 4 pixels a module, the first
//   pass reads it;
// - "no_symbol": the same area without a symbol, where every pass runs before the answer;
// - "dense_v40_2px" (on white) and "grey_a0_6px": the symbols only the pure-symbol and
//   global-histogram passes read.
// Each reports pixels a second; the bitmap parse is inside the timing, the file read is not.
#include <benchmark/benchmark.h>
#include <qrcodegen/qrcodegen.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap_file.h"
#include "picture_decoder.h"

namespace {

struct CaptureCase {
  int version;
  int moduleSize;  // 0: no symbol
  std::uint8_t dark;
  int width;
  int height;
  bool striped;  // a screen's stripes around the symbol's quiet zone, else white
};

constexpr CaptureCase kTypical{7, 4, 0x00, 420, 380, true};
constexpr CaptureCase kNoSymbol{7, 0, 0x00, 420, 380, true};
// The pure-symbol pass needs the area cut close to the symbol, as it is captured.
constexpr CaptureCase kDense{40, 2, 0x00, 400, 400, false};
constexpr CaptureCase kGrey{5, 6, 0xA0, 300, 300, true};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A ground (soft stripes of grey, or white) with the symbol in the middle, quiet zone
// included, as a 32-bit bottom-up bitmap file.
std::vector<std::uint8_t> CaptureFile(const CaptureCase& c) {
  std::vector<std::uint8_t> greys(static_cast<size_t>(c.width * c.height));
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x)
      greys[static_cast<size_t>(y * c.width + x)] =
          c.striped ? static_cast<std::uint8_t>(200 + (x / 9 + y / 13) % 5 * 10) : 255;
  }
  if (c.moduleSize > 0) {
    const std::string text(static_cast<size_t>(10 * c.version), 'q');
    const auto code = qrcodegen::QrCode::encodeSegments(
        {qrcodegen::QrSegment::makeBytes(std::vector<std::uint8_t>(text.begin(), text.end()))},
        qrcodegen::QrCode::Ecc::MEDIUM, c.version, c.version);
    const int side = (code.getSize() + 8) * c.moduleSize;
    const int left = (c.width - side) / 2, top = (c.height - side) / 2;
    if (left < 0 || top < 0) throw std::invalid_argument("the symbol does not fit");
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const int mx = x / c.moduleSize - 4, my = y / c.moduleSize - 4;
        const bool isDark = code.getModule(mx, my);  // false outside the symbol
        greys[static_cast<size_t>((top + y) * c.width + left + x)] = isDark ? c.dark : 255;
      }
    }
  }
  const auto imageSize = static_cast<std::uint32_t>(4 * c.width * c.height);
  std::vector<std::uint8_t> file = {'B', 'M'};
  Put32(file, 54 + imageSize);
  Put32(file, 0);
  Put32(file, 54);
  Put32(file, 40);
  Put32(file, static_cast<std::uint32_t>(c.width));
  Put32(file, static_cast<std::uint32_t>(c.height));
  Put32(file, 1 | 32 << 16);  // planes, bits a pixel
  for (int i = 0; i < 6; ++i) Put32(file, i == 1 ? imageSize : 0);
  for (int y = c.height - 1; y >= 0; --y) {
    for (int x = 0; x < c.width; ++x) {
      const std::uint8_t g = greys[static_cast<size_t>(y * c.width + x)];
      file.insert(file.end(), {g, g, g, 0});
    }
  }
  return file;
}

void DecodeCapture(benchmark::State& state, const CaptureCase& c, size_t expected) {
  const std::vector<std::uint8_t> file = CaptureFile(c);
  const DecodeOptions options;  // as the plug-in sets them
  for (auto _ : state) {
    GreyPicture picture;
    if (ParseBitmap(file, picture) != 0) {
      state.SkipWithError("the capture does not parse");
      return;
    }
    const std::vector<DecodedSymbol> symbols = DecodeSymbols(picture, options);
    if (symbols.size() != expected) {
      state.SkipWithError("the capture does not decode as expected");
      return;
    }
    benchmark::DoNotOptimize(symbols.data());
  }
  state.SetItemsProcessed(state.iterations() * c.width * c.height);
}

BENCHMARK_CAPTURE(DecodeCapture, typical, kTypical, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeCapture, no_symbol, kNoSymbol, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeCapture, dense_v40_2px, kDense, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeCapture, grey_a0_6px, kGrey, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
