#include "mask_selection.h"

#include "mask_penalty.h"
#include "symbol_layout.h"

namespace qr_layout {

namespace {

constexpr int kMaskCount = 8;

// The symbol's modules with its own mask taken off the data modules, and its function map.
struct UnmaskedSymbol {
  int size = 0;
  int levelCode = 0;
  std::vector<std::uint8_t> functions;
  std::vector<std::uint8_t> raw;
};

UnmaskedSymbol Unmask(const qrcodegen::QrCode& symbol) {
  UnmaskedSymbol result;
  result.size = symbol.getSize();
  result.levelCode = LevelCode(symbol.getErrorCorrectionLevel());
  result.functions = FunctionModules(symbol.getVersion());
  result.raw.resize(result.functions.size());
  const int mask = symbol.getMask();
  for (int y = 0; y < result.size; ++y)
    for (int x = 0; x < result.size; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * result.size + x);
      const bool flip = !result.functions[i] && MaskInverts(mask, x, y);
      result.raw[i] = static_cast<std::uint8_t>(symbol.getModule(x, y) != flip);
    }
  return result;
}

MaskedSymbol Apply(const UnmaskedSymbol& symbol, int mask) {
  MaskedSymbol result{mask, symbol.raw};
  const int size = symbol.size;
  for (int y = 0; y < size; ++y) {
    std::uint8_t* row = result.grid.data() + y * size;
    const std::uint8_t* functions = symbol.functions.data() + y * size;
    for (int x = 0; x < size; ++x)
      if (!functions[x] && MaskInverts(mask, x, y)) row[x] ^= 1;
  }
  DrawFormatBits(result.grid.data(), size, FormatBits(symbol.levelCode, mask));
  return result;
}

}  // namespace

int LevelCode(qrcodegen::QrCode::Ecc level) {
  switch (level) {
    case qrcodegen::QrCode::Ecc::LOW: return 1;
    case qrcodegen::QrCode::Ecc::MEDIUM: return 0;
    case qrcodegen::QrCode::Ecc::QUARTILE: return 3;
    case qrcodegen::QrCode::Ecc::HIGH: return 2;
  }
  return 0;
}

MaskedSymbol Remask(const qrcodegen::QrCode& symbol, int mask) {
  return Apply(Unmask(symbol), mask);
}

MaskedSymbol ChooseMask(const qrcodegen::QrCode& symbol) {
  const UnmaskedSymbol unmasked = Unmask(symbol);
  MaskedSymbol best;
  long bestScore = 0;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    MaskedSymbol candidate = Apply(unmasked, mask);
    const long score = PenaltyScore(candidate.grid.data(), unmasked.size);
    if (mask == 0 || score < bestScore) {
      bestScore = score;
      best = std::move(candidate);
    }
  }
  return best;
}

}  // namespace qr_layout
