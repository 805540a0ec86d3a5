/*
 * Reads a QR symbol back in the ways a scanner would. A preview is scaled up into a grey image,
 * one square per pixel, and handed to ZXing, which returns either the text or the raw bytes. The
 * format and version information are read straight from the encoder's module matrix, always
 * indexed column-major as x * kMaxModules + y, and checked against words rebuilt with the same
 * remainder arithmetic the symbol uses.
 */
#include "symbol_reader.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <bit>
#include <vector>

#include "parvane/qr/qr_preview.h"

namespace {

// Empty when the scaled side is not positive, which happens with an empty preview or a scale of
// zero or less. A 29-module preview at scale 3 becomes an 87 x 87 image. Dark pixels are 0 and
// light ones 255 in one luminance channel, and only QR is searched for.
std::optional<ZXing::Result> Decode(const CQrPreview& preview, int scale) {
  const int side = preview.Side() * scale;
  if (side <= 0) return std::nullopt;
  std::vector<bool> dark(static_cast<std::size_t>(preview.Side() * preview.Side()));
  for (int y = 0; y < preview.Side(); ++y)
    for (int x = 0; x < preview.Side(); ++x)
      dark[static_cast<std::size_t>(y * preview.Side() + x)] = preview.IsDark(x, y);
  std::vector<std::uint8_t> image(static_cast<std::size_t>(side * side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      image[static_cast<std::size_t>(y * side + x)] =
          dark[static_cast<std::size_t>(y / scale * preview.Side() + x / scale)] ? 0 : 255;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  ZXing::Result result = ZXing::ReadBarcode(
      ZXing::ImageView(image.data(), side, side, ZXing::ImageFormat::Lum), hints);
  if (!result.isValid()) return std::nullopt;
  return result;
}

int Module(const QrEncoder& encoder, int x, int y) {
  return encoder.modules[x * QrEncoder::kMaxModules + y] ? 1 : 0;
}

// Builds a 15-bit format word from 5 data bits: the level code in bits 3 and 4, the mask in bits 0
// to 2. The ten shifts reduce by 0x537 whenever a bit rises past bit 9, which leaves a 10-bit
// remainder. The whole word is then XORed with 0x5412.
int FormatWord(int levelCode, int mask) {
  const int data = levelCode << 3 | mask;
  int rem = data;
  for (int i = 0; i < 10; ++i) rem = (rem << 1) ^ ((rem >> 9) * 0x537);
  return (data << 10 | rem) ^ 0x5412;
}

// Builds an 18-bit word: the 6-bit version above a 12-bit remainder. The remainder is reduced by
// 0x1F25 whenever a bit rises past bit 11, and no mask is applied.
int VersionWord(int version) {
  int rem = version;
  for (int i = 0; i < 12; ++i) rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
  return version << 12 | rem;
}

// Level index (L, M, Q, H) of a format code (L 1, M 0, Q 3, H 2).
constexpr int kLevelOfCode[] = {1, 0, 3, 2};

// Tries all 32 level and mask pairs in code order, then mask order. The first pair whose word is
// within three bits of `word` wins; none is returned when no pair is that close.
std::optional<SymbolFormat> NearestFormat(int word) {
  for (int code = 0; code < 4; ++code)
    for (int mask = 0; mask < 8; ++mask)
      if (std::popcount(static_cast<unsigned>(FormatWord(code, mask) ^ word)) <= 3)
        return SymbolFormat{kLevelOfCode[code], mask};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DecodePreview(const CQrPreview& preview, int scale) {
  const auto result = Decode(preview, scale);
  if (!result) return std::nullopt;
  return result->text();
}

std::optional<std::string> DecodePreviewBytes(const CQrPreview& preview, int scale) {
  const auto result = Decode(preview, scale);
  if (!result) return std::nullopt;
  const auto& bytes = result->bytes();
  return std::string(bytes.begin(), bytes.end());
}

// The first copy runs down column 8 (rows 0 to 5, then 7 and 8) and then left along row 8 (columns
// 7, then 5 to 0), skipping the timing line at 6. For i = 9 that is column 14 - 9 = 5. The second
// copy takes bits 0 to 7 from row 8 at the right edge and bits 8 to 14 from column 8 at the
// bottom; at size 21 those are rows 14 to 20.
std::optional<SymbolFormat> ReadFormat(const QrEncoder& encoder) {
  const int size = encoder.moduleCount;
  int first = 0;
  int second = 0;
  const auto bit = [](int& word, int index, int value) { word |= value << index; };
  for (int i = 0; i <= 5; ++i) bit(first, i, Module(encoder, 8, i));
  bit(first, 6, Module(encoder, 8, 7));
  bit(first, 7, Module(encoder, 8, 8));
  bit(first, 8, Module(encoder, 7, 8));
  for (int i = 9; i < 15; ++i) bit(first, i, Module(encoder, 14 - i, 8));
  for (int i = 0; i < 8; ++i) bit(second, i, Module(encoder, size - 1 - i, 8));
  for (int i = 8; i < 15; ++i) bit(second, i, Module(encoder, 8, size - 15 + i));
  // The two copies are compared raw, before any correction, so one flipped bit in either copy
  // gives no result.
  if (first != second) return std::nullopt;
  return NearestFormat(first);
}

std::optional<int> ReadVersion(const QrEncoder& encoder) {
  const int size = encoder.moduleCount;
  // Only sizes of the form 17 + 4v are accepted. For example 21 gives version 1, and 45 gives
  // version 7.
  if (size < 21 || size > QrEncoder::kMaxModules || (size - 17) % 4 != 0) return std::nullopt;
  const int version = (size - 17) / 4;
  if (version < 7) return version;
  int topRight = 0;
  int bottomLeft = 0;
  // Bit i of each block is at offset i % 3 along the three-module strip and i / 3 across it. The
  // top-right block is three columns wide and the bottom-left one is its transpose. Both must
  // match the rebuilt word exactly, with no correction.
  for (int i = 0; i < 18; ++i) {
    topRight |= Module(encoder, size - 11 + i % 3, i / 3) << i;
    bottomLeft |= Module(encoder, i / 3, size - 11 + i % 3) << i;
  }
  if (topRight != VersionWord(version) || bottomLeft != VersionWord(version)) return std::nullopt;
  return version;
}
