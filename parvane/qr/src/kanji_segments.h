// Division of the encoder's byte string into QR Code segments.
#pragma once

#include <qrcodegen/qrcodegen.hpp>

#include <string_view>
#include <vector>

namespace qr_layout {

// Whether the Shift-JIS pair (lead, trail) is a double-byte character that Kanji mode holds
// (0x8140 to 0x9FFC and 0xE040 to 0xEBBF, trail byte 0x40 to 0xFC but not 0x7F).
bool IsKanjiPair(unsigned char lead, unsigned char trail);

// With `useKanji`, each run of Kanji-mode pairs becomes one Kanji segment and each run of other
// bytes one numeric, alphanumeric or byte segment; without it the whole string is one such
// segment. An empty string gives no segment.
std::vector<qrcodegen::QrSegment> MakeSegments(std::string_view bytes, bool useKanji);

}  // namespace qr_layout
