/*
 * Checks IStream over an HGLOBAL block from CreateStreamOnHGlobal. It covers reading, seeking and
 * Stat over a block the caller keeps, growth on write, clones that share the block, and refusal of
 * what is not a block. ReadAll reads in 7-byte pieces until a read gives 0 bytes or fails, so text
 * longer than the buffer shows the position carrying over between reads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "oaidl.h"
#include "objbase.h"
#include "winbase.h"

namespace {

class StreamTest : public ::testing::Test {
 protected:
  static std::string ReadAll(IStream* stream) {
    std::string out;
    char buffer[7];
    ULONG n = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &n)) && n > 0) out.append(buffer, n);
    return out;
  }
};

TEST_F(StreamTest, ReadsSeeksAndStatsACopiedResource) {
  const std::string picture = "\x89PNG picture bytes";
  // GMEM_FIXED gives a block that is usable directly as a pointer, so the bytes are copied
  // straight into it.
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, picture.size());
  std::memcpy(block, picture.data(), picture.size());
  IStream* stream = nullptr;
  // FALSE leaves the block with the caller: the final Release does not free it, which is checked
  // below.
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
  EXPECT_EQ(ReadAll(stream), picture);

  STATSTG stat;
  ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.type, static_cast<DWORD>(STGTY_STREAM));
  EXPECT_EQ(stat.cbSize.QuadPart, picture.size());
  EXPECT_EQ(stat.pwcsName, nullptr);

  LARGE_INTEGER move;
  ULARGE_INTEGER position;
  move.QuadPart = -5;
  // Seeking back 5 from the end lands where "bytes" starts, and the new position is reported
  // through position.
  ASSERT_EQ(stream->Seek(move, STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position.QuadPart, picture.size() - 5);
  EXPECT_EQ(ReadAll(stream), "bytes");
  move.QuadPart = 1;
  // Offset 1 skips the first byte of the block.
  ASSERT_EQ(stream->Seek(move, STREAM_SEEK_SET, nullptr), S_OK);
  char four[4];
  ULONG n = 0;
  stream->Read(four, 4, &n);
  EXPECT_EQ(std::string(four, n), "PNG ");
  move.QuadPart = -100;
  // A move to before the start is refused with STG_E_INVALIDFUNCTION.
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_CUR, nullptr), STG_E_INVALIDFUNCTION);

  HGLOBAL under = nullptr;
  ASSERT_EQ(GetHGlobalFromStream(stream, &under), S_OK);
  EXPECT_EQ(under, block);
  EXPECT_EQ(stream->Release(), 0u);
  EXPECT_EQ(GlobalSize(block), picture.size());  // not freed: the stream did not own it
  GlobalFree(block);
}

TEST_F(StreamTest, GrowsWhenWrittenAndSharesItsBlockWithClones) {
  IStream* stream = nullptr;
  // With a null block and TRUE, the stream allocates its own block, grows it as writes pass its
  // end and frees it on the last release.
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG written = 0;
  ASSERT_EQ(stream->Write("hello, ", 7, &written), S_OK);
  ASSERT_EQ(stream->Write("stream", 6, &written), S_OK);
  // written reports only the bytes of the last call, 6, not the 13 in total.
  EXPECT_EQ(written, 6u);
  IStream* clone = nullptr;
  // The clone sees both writes, which shows it shares the block; it is seeked to the start before
  // reading.
  ASSERT_EQ(stream->Clone(&clone), S_OK);
  LARGE_INTEGER start{};
  clone->Seek(start, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(ReadAll(clone), "hello, stream");

  IUnknown* unknown = nullptr;
  ASSERT_EQ(stream->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  unknown->Release();
  void* other = nullptr;
  EXPECT_EQ(stream->QueryInterface(IID_IDispatch, &other), E_NOINTERFACE);
  EXPECT_EQ(stream->Release(), 0u);
  // Stream and clone each hold one reference, so each release returns 0.
  EXPECT_EQ(clone->Release(), 0u);
}

TEST_F(StreamTest, RefusesWhatIsNotABlock) {
  IStream* stream = nullptr;
  int local = 0;
  // A pointer to a local variable is not an allocated block and is refused, with the out pointer
  // left null.
  EXPECT_EQ(CreateStreamOnHGlobal(&local, FALSE, &stream), E_INVALIDARG);
  EXPECT_EQ(stream, nullptr);
  // A null out pointer is refused as well.
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, nullptr), E_INVALIDARG);
}

}  // namespace
