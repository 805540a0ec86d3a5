/*
 * Builds the test pictures. A symbol's modules come either from qrcodegen, with version, level and
 * mask fixed, or from libqrencode, with level and mask read back off its format bits.
 * WriteModulePicture paints the dark modules as squares of moduleSize pixels on white, behind a
 * quiet zone, and GreyBitmap turns the grey buffer into bitmap bytes of the chosen depth.
 */
#include "symbol_pictures.h"

#include <qrcodegen/qrcodegen.hpp>
#include <qrencode.h>
#include <suite_testing/bitmap_bytes.h>

#include <fstream>
#include <stdexcept>

namespace {

// A symbol's module 0 starts at left + 4 x moduleSize.
constexpr int kQuietZone = 4;

}  // namespace

std::vector<std::vector<bool>> SymbolModules(const TestSymbol& symbol) {
  using qrcodegen::QrCode;
  static const QrCode::Ecc kLevels[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM,
                                        QrCode::Ecc::QUARTILE, QrCode::Ecc::HIGH};
  const std::vector<std::uint8_t> bytes(symbol.data.begin(), symbol.data.end());
  // Minimum and maximum version both equal the asked one and the mask is forced, with boosting off
  // so the level stays as asked; the data goes in unchanged as one byte segment.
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
  // Rows pad to whole 32-bit words: width 5 at 24 bits is 120 bits, 16 bytes.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width * bitsPerPixel) + 31) / 32 * 4;
  suite_testing::BitmapBytes bytes;
  // The file header gets the pixel offset, headers plus palette; a negative height marks top-down
  // rows.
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
        // A paletted pixel takes the ramp index at or below its grey: grey 160 gives index 0 at 1
        // bit and index 9, grey 153, at 4 bits, while 8 bits keep every grey.
        if (bitsPerPixel <= 8) return static_cast<std::uint32_t>(grey * (paletteSize - 1) / 255);
        return grey * 0x010101u;
      },
      topDown);
  return bytes.Done();
}

QrencodeSymbol EncodeWithQrencode(const std::string& data, int version, int level) {
  static const QRecLevel kLevels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
  // The version given is the least qrencode may use, so the version it picked is returned for the
  // caller to check.
  QRcode* code = QRcode_encodeData(static_cast<int>(data.size()),
                                   reinterpret_cast<const unsigned char*>(data.data()), version,
                                   kLevels[level]);
  if (code == nullptr) throw std::invalid_argument("qrencode cannot encode the data");
  QrencodeSymbol symbol;
  symbol.version = code->version;
  const auto side = static_cast<size_t>(code->width);
  symbol.modules.assign(side, std::vector<bool>(side));
  for (size_t y = 0; y < side; ++y) {
    // Bit 0 of each qrencode module byte is set when the module is dark.
    for (size_t x = 0; x < side; ++x) symbol.modules[y][x] = (code->data[y * side + x] & 1) != 0;
  }
  QRcode_free(code);
  // The format word's five data bits lie along row 8, most significant at column 0; they are
  // masked with 10101 and hold the level (L 01, M 00, Q 11, H 10) and then the mask.
  unsigned format = 0;
  for (size_t x = 0; x < 5; ++x) format = format << 1 | (symbol.modules[8][x] ? 1u : 0u);
  // 0x15 is the top five bits of the format mask 0x5412; after it, 01011 reads as level bits 01,
  // which is L, and mask 3.
  format ^= 0x15;
  static const int kLevelOfBits[] = {1, 0, 3, 2};
  symbol.level = kLevelOfBits[format >> 3];
  symbol.mask = static_cast<int>(format & 7);
  return symbol;
}

void WriteModulePicture(const std::filesystem::path& file, int width, int height,
                        const std::vector<DrawnModules>& symbols, int bitsPerPixel,
                        std::uint8_t dark) {
  std::vector<std::uint8_t> greys(static_cast<size_t>(width * height), 255);
  for (const DrawnModules& p : symbols) {
    const int side = static_cast<int>(p.modules.size());
    for (int my = 0; my < side; ++my) {
      for (int mx = 0; mx < side; ++mx) {
        // Only dark modules are painted, so overlapping symbols never clear each other's dark
        // pixels.
        if (!p.modules[static_cast<size_t>(my)][static_cast<size_t>(mx)]) continue;
        for (int dy = 0; dy < p.moduleSize; ++dy) {
          for (int dx = 0; dx < p.moduleSize; ++dx) {
            const int x = p.left + (kQuietZone + mx) * p.moduleSize + dx;
            const int y = p.top + (kQuietZone + my) * p.moduleSize + dy;
            // A module pixel outside the picture throws instead of being clipped.
            if (x < 0 || y < 0 || x >= width || y >= height)
              throw std::invalid_argument("the symbol does not fit the picture");
            greys[static_cast<size_t>(y * width + x)] = dark;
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

void WriteSymbolPicture(const std::filesystem::path& file, int width, int height,
                        const std::vector<Placement>& symbols, int bitsPerPixel) {
  std::vector<DrawnModules> drawn;
  for (const Placement& p : symbols)
    drawn.push_back({SymbolModules(p.symbol), p.moduleSize, p.left, p.top});
  WriteModulePicture(file, width, height, drawn, bitsPerPixel);
}
