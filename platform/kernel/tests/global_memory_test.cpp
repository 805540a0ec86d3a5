/*
 * Tests GlobalAlloc blocks. A fixed block's handle is its own address. A moveable block is reached
 * through counted GlobalLock calls. The tests also show how GlobalReAlloc resizes each kind of
 * block.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "winbase.h"

namespace {

TEST(GlobalMemoryTest, FixedBlocksAreTheirOwnAddress) {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), block);
  EXPECT_EQ(static_cast<char*>(block)[15], 0);
  EXPECT_EQ(GlobalSize(block), 16u);
  EXPECT_EQ(GlobalHandle(block), block);
  EXPECT_EQ(GlobalFree(block), nullptr);
  // On failure GlobalFree returns the handle it was given, and sets ERROR_INVALID_HANDLE.
  EXPECT_EQ(GlobalFree(block), block);  // no longer a block
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(GlobalMemoryTest, MoveableBlocksCountTheirLocks) {
  HGLOBAL block = GlobalAlloc(GHND, 4);
  ASSERT_NE(block, nullptr);
  char* data = static_cast<char*>(GlobalLock(block));
  ASSERT_NE(data, nullptr);
  // A moveable block's handle is not its address. Only GlobalLock gives the pointer.
  EXPECT_NE(static_cast<void*>(data), block);
  std::memcpy(data, "abc", 4);
  EXPECT_EQ(GlobalLock(block), data);
  EXPECT_TRUE(GlobalUnlock(block));   // still locked once
  EXPECT_FALSE(GlobalUnlock(block));  // unlocked now
  // GlobalUnlock returns FALSE both on the last unlock and on failure. A last error of NO_ERROR
  // tells that it was the last unlock.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
  HGLOBAL grown = GlobalReAlloc(block, 4096, GMEM_ZEROINIT);
  ASSERT_EQ(grown, block);  // a moveable block keeps its handle
  EXPECT_EQ(GlobalSize(block), 4096u);
  data = static_cast<char*>(GlobalLock(block));
  EXPECT_STREQ(data, "abc");
  // GMEM_ZEROINIT zeroes the grown part, while the first four bytes keep "abc".
  EXPECT_EQ(data[4095], 0);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
  // A freed handle can no longer be locked.
  EXPECT_EQ(GlobalLock(block), nullptr);
}

TEST(GlobalMemoryTest, AFixedBlockGrowsOnlyWhenItMayMove) {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
  // Without GMEM_MOVEABLE a fixed block cannot grow from 8 to 64 bytes, so the call returns null.
  // Shrinking to 4 bytes keeps the same address.
  EXPECT_EQ(GlobalReAlloc(block, 64, 0), nullptr);
  EXPECT_EQ(GlobalReAlloc(block, 4, 0), block);
  HGLOBAL moved = GlobalReAlloc(block, 64, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GlobalSize(moved), 64u);
  GlobalFree(moved);
}

}  // namespace
