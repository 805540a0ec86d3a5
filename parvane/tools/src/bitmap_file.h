// Windows bitmap files as the pixel-art tool reads them: the file header, the first 16 bytes
// of the information header, and the pixel block, bottom row first. Nothing here trusts the
// file: every size is checked against the file before anything is allocated or read.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

struct PictureHeader {
  std::uint32_t headerSize = 0;  // kept, not used
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;  // kept, not used
  std::uint16_t bitCount = 0;
  std::int32_t stride = 0;  // bytes a stored row, a multiple of 4
};

// Reads `file` (open in byte mode) into `header` and `pixels` and closes it. 1 when the
// picture is one the tool can sample and was read whole: type "BM", 24 or 32 bits a pixel,
// width and height from 1 to 65535 (rows stored bottom first), a pixel offset past the two
// headers (the information header as long as its size says, 40 bytes at least), and the whole
// pixel block inside the file. 0 otherwise, also when there is no room for the pixel block;
// `pixels` is then empty and never larger than the file was.
int ReadBitmapFile(PictureHeader& header, std::vector<std::uint8_t>& pixels, std::FILE* file);

using PixelSample = std::array<std::uint8_t, 3>;  // red, green, blue

// The pixels of columns 1, 4, 7... of rows 1, 4, 7... counted from the top, row by row, left
// to right. Precondition: `header` and `pixels` as ReadBitmapFile left them after success.
std::vector<std::vector<PixelSample>> SamplePixels(const PictureHeader& header,
                                                   const std::vector<std::uint8_t>& pixels);
