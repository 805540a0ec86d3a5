#include "symbol_pictures.h"

#include <qrcodegen/qrcodegen.hpp>
#include <suite_testing/bitmap_bytes.h>

#include <fstream>
#include <stdexcept>

namespace {

constexpr int kQuietZone = 4;

}  // namespace

std::vector<std::vector<bool>> SymbolModules(const TestSymbol& symbol) {
  using qrcodegen::QrCode;
  static const QrCode::Ecc kLevels[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM,
                                        QrCode::Ecc::QUARTILE, QrCode::Ecc::HIGH};
  const std::vector<std::uint8_t> bytes(symbol.data.begin(), symbol.data.end());
  const QrCode code =
      QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)}, kLevels[symbol.level],
                             symbol.version, symbol.version, symbol.mask, false);
  std::vector<std::vector<bool>> modules(static_cast<size_t>(code.getSize()));
  for (int y = 0; y < code.getSize(); ++y) {
    for (int x = 0; x < code.getSize(); ++x)
      modules[static_cast<size_t>(y)].push_back(code.getModule(x, y));
  }
  return modules;
}

std::vector<std::uint8_t> GreyBitmap(int width, int height, const std::vector<std::uint8_t>& greys,
                                     int bitsPerPixel, bool topDown) {
  const int paletteSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
  const std::uint32_t stride = (static_cast<std::uint32_t>(width * bitsPerPixel) + 31) / 32 * 4;
  suite_testing::BitmapBytes bytes;
  bytes.FileHeader(14 + 40 + 4 * static_cast<std::uint32_t>(paletteSize))
      .InfoHeader(40, width, topDown ? -height : height, bitsPerPixel, 0 /* BI_RGB */, 0,
                  stride * static_cast<std::uint32_t>(height));
  // A grey ramp: index i is as light as i / (size - 1).
  for (int i = 0; i < paletteSize; ++i) {
    const auto grey = static_cast<std::uint8_t>(255 * i / (paletteSize - 1));
    bytes.U8(grey).U8(grey).U8(grey).U8(0);
  }
  bytes.Rows(
      width, height, bitsPerPixel,
      [&](int x, int y) -> std::uint32_t {
        const std::uint8_t grey = greys[static_cast<size_t>(y * width + x)];
        if (bitsPerPixel <= 8) return static_cast<std::uint32_t>(grey * (paletteSize - 1) / 255);
        return grey * 0x010101u;
      },
      topDown);
  return bytes.Done();
}

void WriteSymbolPicture(const std::filesystem::path& file, int width, int height,
                        const std::vector<Placement>& symbols, int bitsPerPixel) {
  std::vector<std::uint8_t> greys(static_cast<size_t>(width * height), 255);
  for (const Placement& p : symbols) {
    const auto modules = SymbolModules(p.symbol);
    const int side = static_cast<int>(modules.size());
    for (int my = 0; my < side; ++my) {
      for (int mx = 0; mx < side; ++mx) {
        if (!modules[static_cast<size_t>(my)][static_cast<size_t>(mx)]) continue;
        for (int dy = 0; dy < p.moduleSize; ++dy) {
          for (int dx = 0; dx < p.moduleSize; ++dx) {
            const int x = p.left + (kQuietZone + mx) * p.moduleSize + dx;
            const int y = p.top + (kQuietZone + my) * p.moduleSize + dy;
            if (x < 0 || y < 0 || x >= width || y >= height)
              throw std::invalid_argument("the symbol does not fit the picture");
            greys[static_cast<size_t>(y * width + x)] = 0;
          }
        }
      }
    }
  }
  const std::vector<std::uint8_t> bytes = GreyBitmap(width, height, greys, bitsPerPixel);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}
