#include "symbol_pictures.h"

#include <qrcodegen/qrcodegen.hpp>

#include <fstream>
#include <stdexcept>

namespace {

constexpr int kQuietZone = 4;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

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

std::vector<std::uint8_t> BitmapBytes(int width, int height, const std::vector<std::uint8_t>& greys,
                                      int bitsPerPixel, bool topDown) {
  const int paletteSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
  const std::uint32_t stride = (static_cast<std::uint32_t>(width * bitsPerPixel) + 31) / 32 * 4;
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(paletteSize);
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> out = {'B', 'M'};
  Put32(out, offset + imageSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(topDown ? -height : height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // A grey ramp: index i is as light as i / (size - 1).
  for (int i = 0; i < paletteSize; ++i) {
    const auto grey = static_cast<std::uint8_t>(255 * i / (paletteSize - 1));
    out.insert(out.end(), {grey, grey, grey, 0});
  }
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    std::vector<std::uint8_t> line(stride, 0);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t grey = greys[static_cast<size_t>(y * width + x)];
      const auto ux = static_cast<size_t>(x);
      if (bitsPerPixel >= 24) {
        const size_t at = ux * static_cast<size_t>(bitsPerPixel / 8);
        line[at] = line[at + 1] = line[at + 2] = grey;
      } else {
        const unsigned index = static_cast<unsigned>(grey * (paletteSize - 1) / 255);
        const size_t bit = ux * static_cast<size_t>(bitsPerPixel);
        line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bitsPerPixel - bit % 8));
      }
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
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
  const std::vector<std::uint8_t> bytes = BitmapBytes(width, height, greys, bitsPerPixel);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}
