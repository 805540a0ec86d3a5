/*
 * Tests MemoryInput, a read-only view of a byte block, both directly and through the
 * zlib_filefunc64_def table it gives the unzip library. Reads count only whole elements yet copy
 * every byte that fits, seeks are not bounded by the block, and writes are refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "unzip/memory_input.h"

namespace {

// Ten distinct characters, so the copied text shows which positions were read.
const std::string kBlock = "0123456789";

struct ReadCase {
  std::uint64_t start;
  std::uint32_t elementSize;
  std::uint32_t count;
  std::uint32_t elements;  // returned
  std::string copied;
  std::uint64_t after;  // position afterwards
};

TEST(MemoryInput, ReadsWholeElementsCutToTheBlock) {
  // From 6 with element size 3 and count 2, 4 bytes remain: all 4 are copied, 4 / 3 gives 1 whole
  // element, and the position ends at 10.
  const ReadCase cases[] = {
      {0, 1, 4, 4, "0123", 4},  {0, 4, 2, 2, "01234567", 8}, {6, 1, 10, 4, "6789", 10},
      {6, 3, 2, 1, "6789", 10},  // 4 bytes copied, one whole element of 3
      {8, 4, 1, 0, "89", 10},    // part of an element: copied, but no whole element
      {10, 1, 5, 0, "", 10},     // at the end: nothing, not an error
      {500, 1, 5, 0, "", 500},   // past the end: nothing
      {0, 0, 5, 0, "", 0},       // no element size: nothing
      {2, 1, 0, 0, "", 2},
  };
  for (const ReadCase& c : cases) {
    MemoryInput input(kBlock.data(), static_cast<std::uint32_t>(kBlock.size()));
    input.SeekTo(c.start);
    // Zeroed, so building a std::string stops at the first byte not copied.
    std::array<char, 32> destination{};
    EXPECT_EQ(input.Read(destination.data(), c.elementSize, c.count), c.elements) << c.start;
    EXPECT_EQ(std::string(destination.data()), c.copied) << c.start;
    EXPECT_EQ(input.Tell(), c.after) << c.start;
  }
}

TEST(MemoryInput, SeeksAbsolutelyRelativelyAndToTheEnd) {
  MemoryInput input(kBlock.data(), static_cast<std::uint32_t>(kBlock.size()));
  EXPECT_EQ(input.Tell(), 0u);
  input.SeekTo(7);
  EXPECT_EQ(input.Tell(), 7u);
  input.SeekBy(2);
  EXPECT_EQ(input.Tell(), 9u);
  input.SeekToEnd();
  EXPECT_EQ(input.Tell(), 10u);
  input.SeekTo(UINT64_C(1) << 40);  // unchecked, and never wraps round to the start
  char byte = 'x';
  // A read far past the end copies nothing and leaves the destination untouched.
  EXPECT_EQ(input.Read(&byte, 1, 1), 0u);
  EXPECT_EQ(byte, 'x');
}

TEST(MemoryInput, ServesTheUnzipLibraryThroughItsInputFunctions) {
  MemoryInput input(kBlock.data(), static_cast<std::uint32_t>(kBlock.size()));
  zlib_filefunc64_def functions = input.InputFunctions();
  voidpf stream = functions.zopen64_file(functions.opaque, nullptr, ZLIB_FILEFUNC_MODE_READ);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(functions.zseek64_file(functions.opaque, stream, 3, ZLIB_FILEFUNC_SEEK_SET), 0);
  // Seeking to 3 then by 2 puts the cursor at 5, so the read yields "567" and Tell then gives 8.
  EXPECT_EQ(functions.zseek64_file(functions.opaque, stream, 2, ZLIB_FILEFUNC_SEEK_CUR), 0);
  std::array<char, 8> destination{};
  EXPECT_EQ(functions.zread_file(functions.opaque, stream, destination.data(), 3), 3u);
  EXPECT_EQ(std::string(destination.data()), "567");
  EXPECT_EQ(functions.ztell64_file(functions.opaque, stream), 8u);
  EXPECT_EQ(functions.zseek64_file(functions.opaque, stream, 0, ZLIB_FILEFUNC_SEEK_END), 0);
  EXPECT_EQ(functions.ztell64_file(functions.opaque, stream), 10u);
  // An unknown origin fails with -1.
  EXPECT_EQ(functions.zseek64_file(functions.opaque, stream, 0, 99), -1);
  // The input is read-only: a write reports 0 bytes written.
  EXPECT_EQ(functions.zwrite_file(functions.opaque, stream, "ab", 2), 0u);
  EXPECT_EQ(functions.zclose_file(functions.opaque, stream), 0);
}

}  // namespace
