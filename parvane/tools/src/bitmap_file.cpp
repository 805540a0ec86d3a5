#include "bitmap_file.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::uint16_t kBitmapType = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoBytesRead = 16;
constexpr std::uint64_t kInfoHeaderBytes = 40;  // the layout whose first 16 bytes are read
constexpr std::int32_t kMaxSide = 65535;
constexpr int kSampleStep = 3;

std::uint16_t Word(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Dword(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The file's length in bytes, or -1.
long Length(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

bool Read(PictureHeader& header, std::vector<std::uint8_t>& pixels, std::FILE* file) {
  std::uint8_t fileHeader[kFileHeaderBytes];
  std::uint8_t info[kInfoBytesRead];
  if (std::fread(fileHeader, 1, sizeof fileHeader, file) != sizeof fileHeader) return false;
  if (Word(fileHeader) != kBitmapType) return false;
  const std::uint32_t pixelOffset = Dword(fileHeader + 10);
  if (std::fread(info, 1, sizeof info, file) != sizeof info) return false;
  header.headerSize = Dword(info);
  header.width = static_cast<std::int32_t>(Dword(info + 4));
  header.height = static_cast<std::int32_t>(Dword(info + 8));
  header.planes = Word(info + 12);
  header.bitCount = Word(info + 14);
  header.stride = 0;
  if (header.bitCount != 24 && header.bitCount != 32) return false;
  if (header.width < 1 || header.width > kMaxSide) return false;
  if (header.height < 1 || header.height > kMaxSide) return false;  // top-down rows included
  const std::int32_t rowBytes = header.bitCount / 8 * header.width;
  header.stride = (rowBytes + 3) / 4 * 4;
  const std::uint64_t blockBytes =
      static_cast<std::uint64_t>(header.stride) * static_cast<std::uint64_t>(header.height);
  // The pixels begin past both headers; the information header is as long as it says, and
  // never shorter than the one whose fields were read.
  const std::uint64_t headersEnd =
      kFileHeaderBytes + std::max<std::uint64_t>(header.headerSize, kInfoHeaderBytes);
  const long length = Length(file);
  if (length < 0 || pixelOffset < headersEnd) return false;
  if (pixelOffset > static_cast<std::uint64_t>(length) ||
      blockBytes > static_cast<std::uint64_t>(length) - pixelOffset) {
    return false;  // the file is shorter than its pixel block
  }
  if (std::fseek(file, static_cast<long>(pixelOffset), SEEK_SET) != 0) return false;
  pixels.resize(static_cast<std::size_t>(blockBytes));
  return std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
}

}  // namespace

int ReadBitmapFile(PictureHeader& header, std::vector<std::uint8_t>& pixels, std::FILE* file) {
  pixels.clear();
  bool read = false;
  try {
    read = file != nullptr && Read(header, pixels, file);
  } catch (const std::bad_alloc&) {
    read = false;  // no room for the pixel block: a picture that cannot be read
  }
  if (file != nullptr) std::fclose(file);
  if (!read) {
    pixels.clear();
    pixels.shrink_to_fit();
    return 0;
  }
  return 1;
}

std::vector<std::vector<PixelSample>> SamplePixels(const PictureHeader& header,
                                                   const std::vector<std::uint8_t>& pixels) {
  const std::size_t bytesPerPixel = header.bitCount / 8;
  std::vector<std::vector<PixelSample>> rows;
  for (std::int32_t a = 1; a < header.height; a += kSampleStep) {
    // Picture row a (from the top) is stored row height - 1 - a.
    const std::size_t row =
        static_cast<std::size_t>(header.height - 1 - a) * static_cast<std::size_t>(header.stride);
    std::vector<PixelSample>& samples = rows.emplace_back();
    for (std::int32_t x = 1; x < header.width; x += kSampleStep) {
      const std::uint8_t* pixel = pixels.data() + row + static_cast<std::size_t>(x) * bytesPerPixel;
      samples.push_back({pixel[2], pixel[1], pixel[0]});
    }
  }
  return rows;
}
