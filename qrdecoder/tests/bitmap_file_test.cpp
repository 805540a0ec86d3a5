// Reading bitmap files into luminance: the depths and row orders, and each failure's result.
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <windows.h>

#include <fstream>

#include "bitmap_file.h"
#include "qrdecoder/qr_decoder.h"
#include "symbol_pictures.h"

namespace {

// A 5 x 2 picture: black, white, black, white, black above five whites.
const std::vector<std::uint8_t> kGreys = {0, 255, 0, 255, 0, 255, 255, 255, 255, 255};

// Write places a file in the folder bmp of the prefix's drive C, which Read then opens through
// ReadBitmapFile by the Windows path c:\bmp\; picture_ receives what each read fills in.
class BitmapFile : public testing::Test {
 protected:
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(prefix_.DriveC() / "bmp");
    std::ofstream(prefix_.DriveC() / "bmp" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  int Read(const std::string& name) {
    return ReadBitmapFile(("c:\\bmp\\" + name).c_str(), picture_);
  }

  machine::ScopedPrefix prefix_;
  GreyPicture picture_;
};

TEST_F(BitmapFile, EveryDepthAndRowOrderReadsTheSamePixels) {
  // Greys of only 0 and 255 survive every palette exactly: at 4 bits, 255 maps to index 15 and
  // back to 255 * 15 / 15 = 255.
  for (int bits : {1, 4, 8, 24, 32}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, top down " << topDown);
      GreyPicture read;
      ASSERT_EQ(ParseBitmap(GreyBitmap(5, 2, kGreys, bits, topDown), read), 0);
      EXPECT_EQ(read.width, 5);
      EXPECT_EQ(read.height, 2);
      EXPECT_EQ(read.pixels, kGreys);
    }
  }
}

TEST_F(BitmapFile, ColoursBecomeLuminance) {
  std::vector<std::uint8_t> bytes = GreyBitmap(1, 1, {0}, 24);
  // Byte 54 is the first pixel byte, right after the 14- and 40-byte headers with no palette at 24
  // bits, and a pixel stores blue first; 0.114 x 255 = 29.07 gives 29.
  bytes[54] = 255;  // blue only
  ASSERT_EQ(ParseBitmap(bytes, picture_), 0);
  EXPECT_EQ(picture_.pixels[0], 29);  // 0.114 of white
}

TEST_F(BitmapFile, DamagedFilesAreBadFormat) {
  const std::vector<std::uint8_t> good = GreyBitmap(5, 2, kGreys, 24);
  auto with = [&](size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // Offsets: 0 signature, 10 pixel data offset (200 lies past the 86-byte file), 18 width, 26
  // planes, 28 bits a pixel, 30 compression; 30 bytes end inside the info header.
  struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"no signature", with(0, 'P')},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
      {"two planes", with(26, 2)},
      {"16 bits", with(28, 16)},
      {"compressed", with(30, 1)},
      {"no width", with(18, 0)},
      {"pixels past the end", with(10, 200)},
      {"empty", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseBitmap(c.bytes, picture_), QRDECODE_BAD_FORMAT) << c.what;
}

TEST_F(BitmapFile, FileFailuresHaveTheirResults) {
  EXPECT_EQ(Read("missing.bmp"), QRDECODE_FILE_NOT_FOUND);
  EXPECT_EQ(ReadBitmapFile("c:\\no folder\\cap.bmp", picture_), QRDECODE_FILE_NOT_FOUND);
  EXPECT_EQ(ReadBitmapFile("", picture_), QRDECODE_FILE_NOT_FOUND);

  std::filesystem::create_directories(prefix_.DriveC() / "bmp" / "folder.bmp");
  EXPECT_EQ(Read("folder.bmp"), QRDECODE_READ_ERROR);

  Write("held.bmp", GreyBitmap(5, 2, kGreys, 24));
  // Share mode 0 keeps every other open out while held stays open; once it is closed the same file
  // reads with result 0.
  HANDLE held =
      CreateFileW(u"c:\\bmp\\held.bmp", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Read("held.bmp"), QRDECODE_SHARING_VIOLATION);
  CloseHandle(held);
  EXPECT_EQ(Read("held.bmp"), 0);
}

// 32-bit little-endian `value` at `at`.
void Put32At(std::vector<std::uint8_t>& bytes, size_t at, std::uint32_t value) {
  // Byte i takes bits 8i to 8i + 7, so 8200 = 0x2008 is written 08 20 00 00.
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST_F(BitmapFile, OnlyAPictureTheFileHoldsWholeCanBeTooLarge) {
  // 8200 x 8200 at one bit a pixel: more pixels than a decoding may hold, in 8.4 MB.
  constexpr std::uint32_t kSide = 8200, kStride = (kSide + 31) / 32 * 4;
  auto large = GreyBitmap(5, 2, kGreys, 1);
  const std::uint32_t offset = 14 + 40 + 2 * 4;
  Put32At(large, 18, kSide);
  Put32At(large, 22, kSide);
  large.resize(offset + kStride * kSide, 0);
  EXPECT_EQ(ParseBitmap(large, picture_), QRDECODE_OUT_OF_MEMORY);

  // The same header over a file cut short is damaged, not too large; so is a small file
  // whose header claims a huge picture.
  large.resize(offset + kStride * (kSide - 1));
  EXPECT_EQ(ParseBitmap(large, picture_), QRDECODE_BAD_FORMAT);
  auto huge = GreyBitmap(5, 2, kGreys, 24);
  // The file still holds only a 5 x 2 picture's bytes, far fewer than such a header claims.
  huge[18] = huge[19] = huge[22] = huge[23] = 0x40;  // 16448 x 16448
  EXPECT_EQ(ParseBitmap(huge, picture_), QRDECODE_BAD_FORMAT);
  Put32At(huge, 18, 0x7FFFFFFF);
  // Read as a signed height, 0x80000001 is -(2^31 - 1).
  Put32At(huge, 22, 0x80000001);  // top-down, 2^31 - 1 rows
  EXPECT_EQ(ParseBitmap(huge, picture_), QRDECODE_BAD_FORMAT);
}

}  // namespace
