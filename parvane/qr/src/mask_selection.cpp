#include "mask_selection.h"

#include <array>
#include <memory>
#include <mutex>

#include "mask_penalty.h"
#include "symbol_layout.h"

namespace qr_layout {

namespace {

constexpr int kMaskCount = 8;

// A symbol kept twice, by rows and by columns, so that both penalty passes read whole words.
struct TwoWayGrid {
  explicit TwoWayGrid(int size = 0) : rows(size), columns(size) {}
  void set(int x, int y, bool dark) {
    rows.set(y, x, dark);
    columns.set(x, y, dark);
  }
  PackedGrid rows;
  PackedGrid columns;
};

// Per mask of one version, the data modules it inverts.
using VersionMasks = std::array<TwoWayGrid, kMaskCount>;

VersionMasks MakeVersionMasks(int version) {
  const int size = SymbolSize(version);
  const std::vector<std::uint8_t> functions = FunctionModules(version);
  VersionMasks masks;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    TwoWayGrid grid(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (!functions[static_cast<std::size_t>(y * size + x)] && MaskInverts(mask, x, y))
          grid.set(x, y, true);
    masks[static_cast<std::size_t>(mask)] = std::move(grid);
  }
  return masks;
}

// Made once per version on first use; symbols of one version tend to come in runs.
const VersionMasks& MasksOf(int version) {
  static std::array<std::once_flag, 41> made;
  static std::array<std::unique_ptr<VersionMasks>, 41> masks;
  const auto index = static_cast<std::size_t>(version);
  std::call_once(made[index],
                 [&] { masks[index] = std::make_unique<VersionMasks>(MakeVersionMasks(version)); });
  return *masks[index];
}

// The symbol's modules with its own mask taken off the data modules.
struct UnmaskedSymbol {
  int size = 0;
  int levelCode = 0;
  const VersionMasks* masks = nullptr;
  TwoWayGrid raw;
};

UnmaskedSymbol Unmask(const qrcodegen::QrCode& symbol) {
  UnmaskedSymbol result;
  result.size = symbol.getSize();
  result.levelCode = LevelCode(symbol.getErrorCorrectionLevel());
  result.masks = &MasksOf(symbol.getVersion());
  result.raw = TwoWayGrid(result.size);
  const PackedGrid& own = (*result.masks)[static_cast<std::size_t>(symbol.getMask())].rows;
  for (int y = 0; y < result.size; ++y)
    for (int x = 0; x < result.size; ++x)
      result.raw.set(x, y, symbol.getModule(x, y) != own.get(y, x));
  return result;
}

// The unmasked symbol under `mask`, with its format bits, into `out`.
void Apply(const UnmaskedSymbol& symbol, int mask, TwoWayGrid& out) {
  const TwoWayGrid& flips = (*symbol.masks)[static_cast<std::size_t>(mask)];
  out.rows.assignXor(symbol.raw.rows, flips.rows);
  out.columns.assignXor(symbol.raw.columns, flips.columns);
  DrawFormatBits(symbol.size, FormatBits(symbol.levelCode, mask),
                 [&](int x, int y, bool dark) { out.set(x, y, dark); });
}

MaskedSymbol Unpack(int mask, const PackedGrid& rows) {
  const int size = rows.size();
  MaskedSymbol result{mask, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size))};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      result.grid[static_cast<std::size_t>(y * size + x)] = rows.get(y, x);
  return result;
}

}  // namespace

int LevelCode(qrcodegen::QrCode::Ecc level) {
  switch (level) {
    case qrcodegen::QrCode::Ecc::LOW:
      return 1;
    case qrcodegen::QrCode::Ecc::MEDIUM:
      return 0;
    case qrcodegen::QrCode::Ecc::QUARTILE:
      return 3;
    case qrcodegen::QrCode::Ecc::HIGH:
      return 2;
  }
  return 0;
}

MaskedSymbol Remask(const qrcodegen::QrCode& symbol, int mask) {
  const UnmaskedSymbol unmasked = Unmask(symbol);
  TwoWayGrid grid(unmasked.size);
  Apply(unmasked, mask, grid);
  return Unpack(mask, grid.rows);
}

MaskedSymbol ChooseMask(const qrcodegen::QrCode& symbol) {
  const UnmaskedSymbol unmasked = Unmask(symbol);
  TwoWayGrid candidate(unmasked.size);
  int bestMask = 0;
  long bestScore = 0;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    Apply(unmasked, mask, candidate);
    const long score = PenaltyScore(candidate.rows, candidate.columns);
    if (mask == 0 || score < bestScore) {
      bestScore = score;
      bestMask = mask;
    }
  }
  Apply(unmasked, bestMask, candidate);
  return Unpack(bestMask, candidate.rows);
}

}  // namespace qr_layout
