#include "parvane/qr/qr_encoder.h"

#include <qrcodegen/qrcodegen.hpp>

#include <cstring>
#include <optional>

#include "kanji_segments.h"
#include "mask_selection.h"

namespace {

constexpr qrcodegen::QrCode::Ecc kLevels[] = {
    qrcodegen::QrCode::Ecc::LOW, qrcodegen::QrCode::Ecc::MEDIUM, qrcodegen::QrCode::Ecc::QUARTILE,
    qrcodegen::QrCode::Ecc::HIGH};

bool OptionsValid(int level, int version, int mask) {
  return level >= 0 && level <= 3 && version >= 0 && version <= qrcodegen::QrCode::MAX_VERSION &&
         mask >= -1 && mask <= 7;
}

// The symbol with mask 0 in the smallest version of the allowed range, or none when the data
// does not fit.
std::optional<qrcodegen::QrCode> EncodeWithMaskZero(
    const std::vector<qrcodegen::QrSegment>& segments, qrcodegen::QrCode::Ecc level, int minVersion,
    int maxVersion) {
  try {
    return qrcodegen::QrCode::encodeSegments(segments, level, minVersion, maxVersion, 0, false);
  } catch (const qrcodegen::data_too_long&) {
    return std::nullopt;
  }
}

}  // namespace

int QrEncoder::Encode(int level, int version, int autoExtend, int mask, const char* bytes) {
  if (!bytes || !*bytes || !OptionsValid(level, version, mask)) return 0;
  const auto segments =
      qr_layout::MakeSegments(std::string_view(bytes, std::strlen(bytes)), !noKanji);
  const int minVersion = version == 0 ? qrcodegen::QrCode::MIN_VERSION : version;
  const int maxVersion = version == 0 || autoExtend ? qrcodegen::QrCode::MAX_VERSION : version;
  const auto symbol = EncodeWithMaskZero(segments, kLevels[level], minVersion, maxVersion);
  if (!symbol) return 0;

  const qr_layout::MaskedSymbol masked =
      mask < 0 ? qr_layout::ChooseMask(*symbol) : qr_layout::Remask(*symbol, mask);
  chosenVersion = symbol->getVersion();
  chosenMask = masked.mask;
  moduleCount = symbol->getSize();
  std::memset(modules, 0, sizeof modules);
  for (int y = 0; y < moduleCount; ++y)
    for (int x = 0; x < moduleCount; ++x)
      modules[x * kMaxModules + y] = masked.grid[static_cast<std::size_t>(y * moduleCount + x)];
  return 1;
}
