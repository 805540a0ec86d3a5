// Feeds arbitrary bytes to the bitmap reader as a picture file and samples what it accepts.
// A crash, a read past the pixel block (the sanitizers see it), a block larger than the file
// or a refusal that leaves a block behind are faults; so is a huge allocation, which
// libFuzzer's memory limit reports.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::FILE* file = size == 0 ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
  PictureHeader header;
  std::vector<std::uint8_t> pixels;
  if (ReadBitmapFile(header, pixels, file) != 1) {
    if (!pixels.empty()) std::abort();
    return 0;
  }
  if (pixels.size() > size || pixels.size() != static_cast<std::size_t>(header.stride) *
                                                   static_cast<std::size_t>(header.height)) {
    std::abort();
  }
  SamplePixels(header, pixels);
  return 0;
}
