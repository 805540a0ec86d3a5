// Pixels of a bitmap shape, and the reading of a device-independent bitmap (CF_DIB block).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hostsim::model {

struct BitmapData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes a pixel

  bool operator==(const BitmapData&) const = default;
};

struct DibImage {
  BitmapData pixels;
  double widthMm = 0;  // from the resolution in the header; 96 dpi when it gives none
  double heightMm = 0;
};

// Reads a packed DIB: an information header of 40 bytes or more, a colour table for 1, 4 and
// 8 bits a pixel, uncompressed rows (bottom-up for a positive height). Throws HostError
// (E_INVALIDARG) with the reason for anything else or for a block that is too short.
DibImage DecodeDib(std::span<const std::uint8_t> block);

}  // namespace hostsim::model
