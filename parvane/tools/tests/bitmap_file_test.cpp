// ReadBitmapFile on pictures made in memory: the header and stride it keeps, the block it
// reads, and the empty block it leaves after a refusal.
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bitmap_bytes.h"
#include "bitmap_file.h"
#include "refused_allocation.h"

namespace {

// `bytes` as an open file, as ReadBitmapFile takes it (it closes the file).
std::FILE* AsFile(std::string& bytes) {
  return fmemopen(bytes.data(), bytes.size(), "rb");
}

TEST(ReadBitmapFile, KeepsTheHeaderAndReadsTheWholeBlockWithItsPaddedStride) {
  struct Case {
    std::int32_t width;
    std::uint16_t bits;
    std::int32_t stride;
  };
  for (const Case& c : {Case{5, 24, 16}, Case{5, 32, 20}, Case{4, 24, 12}}) {
    BitmapSpec spec;
    spec.width = c.width;
    spec.height = 3;
    spec.bitCount = c.bits;
    std::string bytes = BitmapFileOf(spec);
    PictureHeader header;
    std::vector<std::uint8_t> pixels;
    ASSERT_EQ(ReadBitmapFile(header, pixels, AsFile(bytes)), 1);
    EXPECT_EQ(header.headerSize, 40u);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, 3);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, c.bits);
    EXPECT_EQ(header.stride, c.stride);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.stride * 3));
    EXPECT_EQ(0, std::memcmp(pixels.data(), bytes.data() + 54, pixels.size()));
  }
}

TEST(ReadBitmapFile, ARefusedFileLeavesNoBlock) {
  std::string bytes = BitmapFileOf({});
  bytes.resize(bytes.size() - 1);  // one byte short of its block
  PictureHeader header;
  std::vector<std::uint8_t> pixels(5, 1);
  EXPECT_EQ(ReadBitmapFile(header, pixels, AsFile(bytes)), 0);
  EXPECT_TRUE(pixels.empty());
  EXPECT_EQ(ReadBitmapFile(header, pixels, nullptr), 0);
}

TEST(ReadBitmapFile, ThePixelsBeginPastBothHeaders) {
  struct Case {
    std::uint32_t headerSize;
    std::uint32_t pixelOffset;
    int read;
  };
  // The information header is as long as it says, and never shorter than 40 bytes.
  const Case cases[] = {{40, 30, 0},   {40, 53, 0},   {40, 54, 1}, {40, 60, 1}, {124, 54, 0},
                        {124, 137, 0}, {124, 138, 1}, {12, 53, 0}, {12, 54, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.headerSize << " " << c.pixelOffset);
    BitmapSpec spec;
    spec.headerSize = c.headerSize;
    spec.pixelOffset = c.pixelOffset;
    std::string bytes = BitmapFileOf(spec);
    PictureHeader header;
    std::vector<std::uint8_t> pixels;
    EXPECT_EQ(ReadBitmapFile(header, pixels, AsFile(bytes)), c.read);
    EXPECT_EQ(pixels.empty(), c.read == 0);
  }
}

// The files this process holds open.
std::size_t OpenFiles() {
  const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

TEST(ReadBitmapFile, NoRoomForTheBlockClosesTheFileAndRefusesThePicture) {
  BitmapSpec spec;
  spec.width = spec.height = 100;  // a block of 30,000 bytes
  const machine::ScopedPrefix prefix;
  const auto path = prefix.Root() / "picture.bmp";
  { std::ofstream(path, std::ios::binary) << BitmapFileOf(spec); }
  const std::size_t openBefore = OpenFiles();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  PictureHeader header;
  std::vector<std::uint8_t> pixels;
  int read = -1;
  {
    const parvane_test::RefusedAllocation refused(30000);
    EXPECT_NO_THROW(read = ReadBitmapFile(header, pixels, file));
    EXPECT_EQ(refused.Refused(), 1);
  }
  EXPECT_EQ(read, 0);
  EXPECT_TRUE(pixels.empty());
  EXPECT_EQ(OpenFiles(), openBefore);
}

TEST(SamplePixels, EveryThirdPixelOfEveryThirdRowFromTheTop) {
  BitmapSpec spec;
  spec.width = 8;
  spec.height = 5;
  std::string bytes = BitmapFileOf(spec);
  PictureHeader header;
  std::vector<std::uint8_t> pixels;
  ASSERT_EQ(ReadBitmapFile(header, pixels, AsFile(bytes)), 1);
  const auto rows = SamplePixels(header, pixels);
  // Rows 1 and 4 from the top, columns 1, 4 and 7: red is 20 x, green 20 y.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<PixelSample>{{20, 20, 7}, {80, 20, 7}, {140, 20, 7}}));
  EXPECT_EQ(rows[1], (std::vector<PixelSample>{{20, 80, 7}, {80, 80, 7}, {140, 80, 7}}));
}

}  // namespace
