/*
 * Splits an icon or cursor file into per-image resources and one group directory. The file's
 * 6-byte header and 16-byte entries are validated, each image is sliced out by its offset and
 * size, and the group is rebuilt entry by entry, with each entry ending in the image's resource id
 * in place of a file offset. Cursor images gain their hot spot in front, and cursor group entries
 * use word-sized dimensions.
 */
#include "icon_file.h"

#include "byte_writer.h"
#include "compile_error.h"

namespace rc {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

uint16_t Word(const std::vector<uint8_t>& data, std::size_t at) {
  return static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
}

uint32_t Dword(const std::vector<uint8_t>& data, std::size_t at) {
  return Word(data, at) | (static_cast<uint32_t>(Word(data, at + 2)) << 16);
}

// The bit count of an image: from its BITMAPINFOHEADER, or 32 for a PNG image.
uint16_t BitCountOf(const std::vector<uint8_t>& image) {
  // A PNG image is recognised by its first four bytes; otherwise the bit count sits at offset 14
  // of the BITMAPINFOHEADER, and an image shorter than 16 bytes gives 0.
  if (image.size() >= 8 && image[0] == 0x89 && image[1] == 'P' && image[2] == 'N' &&
      image[3] == 'G')
    return 32;
  if (image.size() >= 16) return Word(image, 14);
  return 0;
}

// Bytes [offset, offset + size) of data, which the caller has checked lie inside it.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& data, std::size_t offset, std::size_t size) {
  std::vector<uint8_t> slice;
  slice.reserve(size);
  for (std::size_t i = 0; i < size; ++i) slice.push_back(data[offset + i]);
  return slice;
}

}  // namespace

SplitIcon SplitIconFile(const std::vector<uint8_t>& file, bool cursor, uint16_t firstId,
                        const std::string& fileName) {
  const uint16_t expectedType = cursor ? 2 : 1;
  // The reserved word must be 0 and the type 1 for icons or 2 for cursors; a file under 6 bytes
  // fails the size check before any read.
  if (file.size() < kDirectorySize || Word(file, 0) != 0 || Word(file, 2) != expectedType) {
    throw CompileError(fileName + " is not " + (cursor ? "a cursor" : "an icon") + " file");
  }
  const uint16_t count = Word(file, 4);
  // E.g. count 3 needs at least 6 + 3 * 16 = 54 bytes; the product is computed in size_t, so a
  // 16-bit count cannot overflow it.
  if (count == 0 || file.size() < kDirectorySize + count * kEntrySize)
    throw CompileError(fileName + " has a damaged directory");

  SplitIcon split;
  ByteWriter group;
  group.Word(0);
  group.Word(expectedType);
  group.Word(count);
  for (uint16_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectorySize + i * kEntrySize;
    const uint32_t size = Dword(file, entry + 8);
    const uint32_t offset = Dword(file, entry + 12);
    // The offset is checked first, so file.size() - offset cannot underflow, and comparing size
    // against that difference avoids wrapping offset + size.
    if (offset > file.size() || size > file.size() - offset)
      throw CompileError(fileName + ": image " + std::to_string(i) + " lies outside the file");
    const std::vector<uint8_t> image = Slice(file, offset, size);
    const uint8_t width = file[entry], height = file[entry + 1];
    if (cursor) {
      ByteWriter data;
      data.Word(Word(file, entry + 4));  // hot spot x
      data.Word(Word(file, entry + 6));  // hot spot y
      data.Bytes(image);
      // A width or height byte of 0 means 256, which the word-sized cursor group entry must spell
      // out, e.g. height 32 is stored as 64 and height 0 as 512.
      group.Word(width == 0 ? 256 : width);
      group.Word(
          static_cast<uint16_t>((height == 0 ? 256 : height) * 2));  // colour and mask halves
      group.Word(1);
      group.Word(BitCountOf(image));
      // The 4 extra bytes are the two hot-spot words placed ahead of the image in its resource.
      group.Dword(size + 4);
      split.images.push_back(data.Take());
    } else {
      const uint16_t planes = Word(file, entry + 4);
      const uint16_t bitCount = Word(file, entry + 6);
      group.Byte(width);
      group.Byte(height);
      group.Byte(file[entry + 2]);
      group.Byte(0);
      // Zero planes become 1, and a zero bit count is taken from the image's own header.
      group.Word(planes == 0 ? 1 : planes);
      group.Word(bitCount == 0 ? BitCountOf(image) : bitCount);
      group.Dword(size);
      split.images.push_back(image);
    }
    // Image i gets the id firstId + i, so firstId 5 gives ids 5, 6 and 7 for three images,
    // matching the order of images.
    group.Word(static_cast<uint16_t>(firstId + i));
  }
  split.group = group.Take();
  return split;
}

}  // namespace rc
