#include "codewords.h"

#include <algorithm>

#include "ecc_blocks.h"
#include "reed_solomon.h"

namespace qr_layout {

namespace {

constexpr std::uint8_t kPadBytes[2] = {0xEC, 0x11};

// Appends bits, most significant first, to a zeroed codeword buffer.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* bytes) : bytes_(bytes) {}

  void Append(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) Append(((value >> i) & 1) != 0);
  }
  void Append(bool bit) {
    if (bit) bytes_[length_ / 8] |= static_cast<std::uint8_t>(0x80 >> (length_ % 8));
    ++length_;
  }
  int Length() const { return length_; }

 private:
  std::uint8_t* bytes_;
  int length_ = 0;
};

// The data codewords: each segment's mode, count and bits, then the terminator (up to four
// zero bits), zero bits to the byte, and the pad bytes to the capacity.
void WriteData(const std::vector<qrcodegen::QrSegment>& segments, int version, int capacity,
               std::uint8_t* data) {
  std::fill_n(data, capacity, std::uint8_t{0});
  BitWriter writer(data);
  for (const qrcodegen::QrSegment& segment : segments) {
    writer.Append(static_cast<std::uint32_t>(segment.getMode().getModeBits()), 4);
    writer.Append(static_cast<std::uint32_t>(segment.getNumChars()),
                  segment.getMode().numCharCountBits(version));
    for (const bool bit : segment.getData()) writer.Append(bit);
  }
  const int used = (writer.Length() + std::min(4, capacity * 8 - writer.Length()) + 7) / 8;
  for (int i = used; i < capacity; ++i) data[i] = kPadBytes[(i - used) % 2];
}

}  // namespace

int SmallestVersion(const std::vector<qrcodegen::QrSegment>& segments, int level, int minVersion,
                    int maxVersion) {
  for (int version = minVersion; version <= maxVersion; ++version) {
    const int bits = qrcodegen::QrSegment::getTotalBits(segments, version);
    if (bits >= 0 && bits <= BlocksOf(version, level).dataCodewords * 8) return version;
  }
  return 0;
}

int MakeCodewords(const std::vector<qrcodegen::QrSegment>& segments, int version, int level,
                  Codewords& out) {
  const BlockLayout layout = BlocksOf(version, level);
  Codewords data;
  WriteData(segments, version, layout.dataCodewords, data.data());

  // The first blocks are one data codeword shorter than the rest.
  const int longBlocks = layout.totalCodewords % layout.blocks;
  const int shortBlocks = layout.blocks - longBlocks;
  const int shortData = layout.totalCodewords / layout.blocks - layout.eccPerBlock;
  const ReedSolomonEncoder encoder(layout.eccPerBlock);
  std::uint8_t ecc[ReedSolomonEncoder::kMaxDegree];
  int start = 0;
  for (int block = 0; block < layout.blocks; ++block) {
    const int length = shortData + (block < shortBlocks ? 0 : 1);
    // Codeword i of each block in turn; the short blocks have no last data codeword.
    for (int i = 0; i < length; ++i) {
      const int row = i < shortData ? i * layout.blocks : shortData * layout.blocks - shortBlocks;
      out[static_cast<std::size_t>(row + block)] = data[static_cast<std::size_t>(start + i)];
    }
    encoder.Encode(data.data() + start, length, ecc);
    for (int i = 0; i < layout.eccPerBlock; ++i)
      out[static_cast<std::size_t>(layout.dataCodewords + i * layout.blocks + block)] = ecc[i];
    start += length;
  }
  return layout.totalCodewords;
}

}  // namespace qr_layout
