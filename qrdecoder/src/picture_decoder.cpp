#include "picture_decoder.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>

#include "symbol_reader.h"

namespace {

// Symbols of one picture that ZXing is asked for at most.
constexpr int kMaxSymbols = 255;

// ZXing's "L", "M", "Q", "H" as a level index, for a symbol whose format cannot be read.
int LevelIndex(const std::string& level) {
  const std::string levels = "LMQH";
  const size_t at = level.empty() ? std::string::npos : levels.find(level[0]);
  return at == std::string::npos ? 0 : static_cast<int>(at);
}

SymbolCorners CornersOf(const ZXing::Position& position) {
  SymbolCorners corners;
  for (size_t i = 0; i < corners.size(); ++i)
    corners[i] =
        PicturePoint{static_cast<double>(position[i].x), static_cast<double>(position[i].y)};
  return corners;
}

// Every pixel black or white by the border, for a border the caller fixed.
GreyPicture Thresholded(const GreyPicture& picture, int border) {
  GreyPicture out = picture;
  for (auto& pixel : out.pixels) pixel = pixel < border ? 0 : 255;
  return out;
}

struct Found {
  DecodedSymbol symbol;
  SymbolCorners corners;
};

ZXing::DecodeHints PassHints(const DecodeOptions& options, ZXing::Binarizer binarizer, bool pure) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setTryHarder(options.effectLevel >= 2);
  hints.setTryRotate(options.effectLevel >= 2);
  hints.setBinarizer(binarizer);
  hints.setIsPure(pure);
  hints.setMaxNumberOfSymbols(kMaxSymbols);
  return hints;
}

// The passes tried in turn until one finds a symbol. The local-average binarizer reads most
// captures; a careful look also tries the global histogram (large faint modules the local
// average flattens) and the pure-symbol mode (a lone symbol too dense for the finder search).
std::vector<ZXing::DecodeHints> Passes(const DecodeOptions& options, bool fixedBorder) {
  const ZXing::Binarizer first =
      fixedBorder ? ZXing::Binarizer::FixedThreshold : ZXing::Binarizer::LocalAverage;
  std::vector<ZXing::DecodeHints> passes = {PassHints(options, first, false)};
  if (options.effectLevel < 2) return passes;
  if (!fixedBorder) passes.push_back(PassHints(options, ZXing::Binarizer::GlobalHistogram, false));
  passes.push_back(PassHints(options, first, true));
  return passes;
}

std::vector<Found> ReadPass(const GreyPicture& picture, const ZXing::ImageView& view,
                            const ZXing::DecodeHints& hints, const DecodeOptions& options) {
  std::vector<Found> found;
  for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
    if (!result.isValid()) continue;
    Found f;
    f.corners = CornersOf(result.position());
    const SymbolParameters parameters =
        ReadSymbolParameters(picture, f.corners, MiddleThreshold(picture, f.corners));
    if (parameters.version != 0 &&
        ModuleSize(f.corners, parameters.version) < options.minimumModuleSize) {
      continue;
    }
    DecodedSymbol& symbol = f.symbol;
    symbol.version = parameters.version;
    symbol.level = parameters.format ? parameters.format->level : LevelIndex(result.ecLevel());
    symbol.mask = parameters.format ? parameters.format->mask : -1;
    if (result.isPartOfSequence()) {
      symbol.sequencePosition = result.sequenceIndex();
      symbol.sequenceSize = result.sequenceSize();
    }
    const ZXing::ByteArray& bytes = result.bytes();
    symbol.data.assign(bytes.begin(), bytes.end());
    found.push_back(std::move(f));
  }
  return found;
}

}  // namespace

std::vector<DecodedSymbol> DecodeSymbols(const GreyPicture& source, const DecodeOptions& options) {
  const bool fixedBorder = options.brightnessBorder > 0 && options.brightnessBorder < 256;
  const GreyPicture picture = fixedBorder ? Thresholded(source, options.brightnessBorder) : source;
  const ZXing::ImageView view(picture.pixels.data(), picture.width, picture.height,
                              ZXing::ImageFormat::Lum);
  std::vector<Found> found;
  for (const ZXing::DecodeHints& hints : Passes(options, fixedBorder)) {
    found = ReadPass(picture, view, hints, options);
    if (!found.empty()) break;
  }
  // Reading order by the symbols' top-left corners: the top first, then the left.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.corners[0].y != b.corners[0].y) return a.corners[0].y < b.corners[0].y;
    return a.corners[0].x < b.corners[0].x;
  });
  std::vector<DecodedSymbol> symbols;
  for (Found& f : found) symbols.push_back(std::move(f.symbol));
  return symbols;
}
