// Damaged archives end with the reader's result codes, never a crash or a hang.
#include "zip_test_support.h"

namespace {

// Field offsets inside a local header, a central record and the end record; the name follows the
// 30-byte fixed local header.
constexpr std::size_t kLocalSignature = 0;
constexpr std::size_t kLocalMethod = 8;
constexpr std::size_t kLocalUncompressedSize = 22;
constexpr std::size_t kLocalNameLength = 26;
constexpr std::size_t kLocalExtraLength = 28;
constexpr std::size_t kLocalName = 30;
constexpr std::size_t kCentralUncompressedSize = 24;
constexpr std::size_t kCentralLocalOffset = 42;
constexpr std::size_t kEndEntriesOnDisk = 8;
constexpr std::size_t kEndEntries = 10;

// Each test builds the same two-entry archive, lets a damage function edit it at offsets from
// LayoutOf, then opens it with OpenArchive.
class ZipDamage : public ZipReaderTest {
 protected:
  // An archive of a small deflated entry and a stored one, opened after `damage` ran on it.
  template <typename Damage>
  ZipHandle* OpenDamaged(Damage damage) {
    // Entry 0 keeps the default method 8 (deflate) and entry 1 is stored with method 0.
    std::vector<std::uint8_t> bytes =
        BuildZip({{"deflated.txt", PatternData(3000)}, {"stored.txt", PatternData(500, 2), 0}});
    // The layout is read before the damage, so the offsets describe the undamaged archive.
    damage(bytes, LayoutOf(bytes));
    return OpenArchive(std::move(bytes));
  }

  // The results of reading entry `index` every way: its record, all its parts into memory
  // (the last result), and extracting it to c:\out\<index>.bin.
  struct Results {
    ZipResult entry, memory, file;
  };
  Results ReadEveryWay(ZipHandle* handle, std::int32_t index) {
    ZipEntry entry{};
    char buffer[1024];
    Results results{};
    results.entry = ZipReader::GetEntry(handle, index, &entry);
    // ExtractToMemory is called again while it returns kZipMoreData, at most 10 times into the
    // same 1024-byte buffer; 3000 bytes take at least three rounds, and only the last result is
    // kept.
    for (int part = 0; part < 10; ++part) {
      results.memory = ZipReader::ExtractToMemory(handle, index, buffer, sizeof buffer);
      if (results.memory != kZipMoreData) break;
    }
    // The base folder is set before each file extraction so the relative TargetName lands under
    // c:\out.
    EXPECT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
    results.file = ZipReader::ExtractToFile(handle, index, TargetName(index).c_str());
    return results;
  }

  // Index 3 gives u"3.bin".
  static std::u16string TargetName(std::int32_t index) {
    std::string digits = std::to_string(index);
    return std::u16string(digits.begin(), digits.end()) + u".bin";
  }
};

TEST_F(ZipDamage, ALocalHeaderThatDoesNotMatchItsRecord) {
  using Damage = void (*)(std::vector<std::uint8_t>&, const ZipLayout&);
  // Each damage breaks the agreement between entry 0's central record and its local header, or
  // points the record at the wrong place.
  const Damage damages[] = {
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
        PutLe32(b, l.localHeaders[0] + kLocalSignature, 0x12345678);
      },
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
        PutLe16(b, l.localHeaders[0] + kLocalNameLength, 3);
      },
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
        PutLe16(b, l.localHeaders[0] + kLocalMethod, 0);
      },
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {  // a size that only one side tells
        // 2999 in the local header while the central record keeps the real size.
        PutLe32(b, l.localHeaders[0] + kLocalUncompressedSize, 2999);
      },
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {  // an offset past the block
        PutLe32(b, l.centralRecords[0] + kCentralLocalOffset, 0x7FFFFFF0);
      },
      [](std::vector<std::uint8_t>& b, const ZipLayout& l) {  // an offset onto the other entry
        // Points entry 0's record at entry 1's local header, whose name and data differ.
        PutLe32(b, l.centralRecords[0] + kCentralLocalOffset,
                static_cast<std::uint32_t>(l.localHeaders[1]));
      },
  };
  for (Damage damage : damages) {
    ZipHandle* handle = OpenDamaged(damage);
    ASSERT_NE(handle, nullptr);
    Results results = ReadEveryWay(handle, 0);
    EXPECT_EQ(results.entry, kZipHeaderMismatch);
    EXPECT_EQ(results.memory, kZipHeaderMismatch);
    EXPECT_EQ(results.file, kZipHeaderMismatch);
    // A mismatch leaves no output file behind.
    EXPECT_EQ(GetFileAttributesW(u"c:\\out\\0.bin"), INVALID_FILE_ATTRIBUTES);
    // The other entry is still whole.
    Results other = ReadEveryWay(handle, 1);
    EXPECT_EQ(other.entry, kZipDone);
    EXPECT_EQ(other.memory, kZipDone);
    EXPECT_EQ(other.file, kZipDone);
  }
}

TEST_F(ZipDamage, ALocalExtraFieldLongerThanTheArchive) {
  ZipHandle* handle = OpenDamaged([](std::vector<std::uint8_t>& b, const ZipLayout& l) {
    // 0xFFFF bytes of extra field on the last local header run well past the end of this small
    // archive.
    PutLe16(b, l.localHeaders[1] + kLocalExtraLength, 0xFFFF);
  });
  ZipEntry entry{};
  EXPECT_EQ(ZipReader::GetEntry(handle, 1, &entry), kZipExtraFieldUnreadable);
  EXPECT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 1, u"1.bin"), kZipExtraFieldUnreadable);
  EXPECT_EQ(GetFileAttributesW(u"c:\\out\\1.bin"), INVALID_FILE_ATTRIBUTES);
  // Entry 0 is untouched and still reads.
  EXPECT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
}

TEST_F(ZipDamage, DataThatFailsItsCheck) {
  using Damage = void (*)(std::vector<std::uint8_t>&, const ZipLayout&);
  struct Case {
    const char* what;
    std::int32_t index;
    Damage damage;
  };
  const Case cases[] = {
      {"a stored byte changed (CRC)", 1,
       [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
         // "stored.txt" is 10 bytes and there is no local extra, so this flips the 101st data
         // byte; the sizes still match and only the CRC check fails.
         b[l.localHeaders[1] + kLocalName + 10 + 100] ^= 0x01;
       }},
      {"deflated data that is no deflate stream", 0,
       [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
         // "deflated.txt" is 12 bytes, so this overwrites the first 16 bytes of the deflate stream
         // with 0xFF.
         for (std::size_t i = 0; i < 16; ++i) b[l.localHeaders[0] + kLocalName + 12 + i] = 0xFF;
       }},
      {"a size larger than the data, on both sides", 0,
       [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
         // Both records agree, so there is no header mismatch; the failure only shows while
         // inflating.
         PutLe32(b, l.localHeaders[0] + kLocalUncompressedSize, 4000);
         PutLe32(b, l.centralRecords[0] + kCentralUncompressedSize, 4000);
       }},
      {"a size smaller than the data, on both sides", 0,
       [](std::vector<std::uint8_t>& b, const ZipLayout& l) {
         PutLe32(b, l.localHeaders[0] + kLocalUncompressedSize, 2000);
         PutLe32(b, l.centralRecords[0] + kCentralUncompressedSize, 2000);
       }},
  };
  for (const Case& c : cases) {
    ZipHandle* handle = OpenDamaged(c.damage);
    ASSERT_NE(handle, nullptr) << c.what;
    Results results = ReadEveryWay(handle, c.index);
    // GetEntry still succeeds because the records agree; only reading the data fails.
    EXPECT_EQ(results.entry, kZipDone) << c.what;
    EXPECT_EQ(results.memory, kZipDataFailed) << c.what;
    EXPECT_EQ(results.file, kZipDataFailed) << c.what;
    // Nothing part-written is left, under the target's name or beside it.
    const std::u16string target = u"c:\\out\\" + TargetName(c.index);
    EXPECT_EQ(GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
    EXPECT_EQ(GetFileAttributesW((target + u".part").c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
  }
}

TEST_F(ZipDamage, ADirectoryThatEndsBeforeItsCount) {
  ZipHandle* handle = OpenDamaged([](std::vector<std::uint8_t>& b, const ZipLayout& l) {
    // The end record now claims 5 entries while the directory holds 2.
    PutLe16(b, l.endOfCentralDirectory + kEndEntriesOnDisk, 5);
    PutLe16(b, l.endOfCentralDirectory + kEndEntries, 5);
  });
  ASSERT_NE(handle, nullptr);
  ZipEntry entry{};
  // With index -1 the reader reports the count from the end record, 5, in entry.index.
  ASSERT_EQ(ZipReader::GetEntry(handle, -1, &entry), kZipDone);
  EXPECT_EQ(entry.index, 5);
  // Indexes past the two real records, asked out of order, each give a header mismatch rather than
  // a read past the directory.
  for (std::int32_t index : {4, 2, 3}) {
    Results results = ReadEveryWay(handle, index);
    EXPECT_EQ(results.entry, kZipHeaderMismatch) << index;
    EXPECT_EQ(results.memory, kZipHeaderMismatch) << index;
    EXPECT_EQ(results.file, kZipHeaderMismatch) << index;
  }
  // The entries before the damage are still found from the start.
  EXPECT_EQ(ZipReader::GetEntry(handle, 1, &entry), kZipDone);
  EXPECT_EQ(NameOf(entry), "stored.txt");
}

}  // namespace
