// The codewords of a symbol: the segments' bits with terminator and padding as data
// codewords, divided into blocks, each block's error correction added, and both interleaved in
// the order they are placed.
#pragma once

#include <qrcodegen/qrcodegen.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace qr_layout {

constexpr int kMaxCodewords = 3706;  // version 40
using Codewords = std::array<std::uint8_t, kMaxCodewords>;

// The smallest version from minVersion to maxVersion whose data capacity at `level` (0 to 3:
// L, M, Q, H) holds `segments`; 0 when none does.
int SmallestVersion(const std::vector<qrcodegen::QrSegment>& segments, int level, int minVersion,
                    int maxVersion);

// The codewords of `segments` in a symbol of `version` at `level` (which must hold them), in
// placement order; returns their count.
int MakeCodewords(const std::vector<qrcodegen::QrSegment>& segments, int version, int level,
                  Codewords& out);

}  // namespace qr_layout
