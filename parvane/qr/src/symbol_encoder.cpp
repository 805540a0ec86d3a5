/*
 * Builds one symbol: the smallest version that fits, its codewords placed into an unmasked grid,
 * then the given mask or the lowest-penalty one applied with its format bits into out.
 */
#include "symbol_encoder.h"

#include "codewords.h"
#include "mask_selection.h"
#include "symbol_template.h"

namespace qr_layout {

bool EncodeSegments(const std::vector<qrcodegen::QrSegment>& segments, int level, int minVersion,
                    int maxVersion, int mask, EncodedSymbol& out) {
  const int version = SmallestVersion(segments, level, minVersion, maxVersion);
  // Version 0 means no version in the range fits, and out is left untouched.
  if (version == 0) return false;
  Codewords codewords;
  const int count = MakeCodewords(segments, version, level, codewords);
  const SymbolTemplate& layout = TemplateOf(version);
  TwoWayGrid unmasked;
  PlaceCodewords(layout, codewords.data(), count, unmasked);
  out.version = version;
  out.mask = mask >= 0 ? mask : ChooseMask(unmasked, layout, level);
  ApplyMask(unmasked, layout, level, out.mask, out.modules);
  return true;
}

}  // namespace qr_layout
