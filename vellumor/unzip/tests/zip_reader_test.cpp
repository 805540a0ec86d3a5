// Opening, entry records, look-up by name and extraction into memory.
#include <cstring>

#include "zip_test_support.h"

namespace {

using ZipOpen = ZipReaderTest;

// Open returns nullptr instead of a handle for each block below, and for a null pointer with a
// nonzero size.
TEST_F(ZipOpen, RefusesBlocksThatAreNoArchive) {
  const std::vector<std::uint8_t> archive = BuildZip({{"a.txt", "alpha"}});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // "first half" loses the central directory and the end record; "no end record" drops the last 22
  // bytes, the size of an end record with no comment.
  const Case cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"zeros", std::vector<std::uint8_t>(4096, 0)},
      {"first half", {archive.begin(), archive.begin() + archive.size() / 2}},
      {"no end record", {archive.begin(), archive.end() - 22}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZipReader::Open(c.bytes.data(), static_cast<DWORD>(c.bytes.size())), nullptr)
        << c.what;
  }
  EXPECT_EQ(ZipReader::Open(nullptr, 100), nullptr);
}

// The unzip library reads a field cut short at the block's end as zeros, so an archive cut
// inside the comment length of its end record still opens, and its entries are whole.
TEST_F(ZipOpen, ReadsAnArchiveCutInsideItsEndRecordsCommentLength) {
  // Dropping the last byte cuts the end record's two-byte comment length in half.
  std::vector<std::uint8_t> archive = BuildZip({{"a.txt", "alpha"}});
  archive.pop_back();
  ZipHandle* handle = OpenArchive(archive);
  ASSERT_NE(handle, nullptr);
  char buffer[8] = {};
  // The zero-filled 8-byte buffer leaves a terminator after the 5 bytes of "alpha", so std::string
  // can read it.
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer, sizeof buffer), kZipDone);
  EXPECT_EQ(std::string(buffer), "alpha");
}

TEST_F(ZipOpen, GivesAReaderHandle) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->kind, kZipReaderKind);
  EXPECT_NE(handle->reader, nullptr);
}

// Every call checks its handle first. Null gives kZipBadArgument, and a handle whose kind is not
// kZipReaderKind gives kZipNotReader, Close included.
TEST_F(ZipOpen, EveryOperationChecksItsHandle) {
  ZipEntry entry{};
  std::int32_t index = 0;
  char buffer[8];
  // Kind 2 with no reader must still be reported as not a reader, rather than as a bad argument.
  ZipHandle notReader{2, nullptr};
  for (ZipHandle* handle : {static_cast<ZipHandle*>(nullptr), &notReader}) {
    ZipResult expected = handle == nullptr ? kZipBadArgument : kZipNotReader;
    EXPECT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\x"), expected);
    EXPECT_EQ(ZipReader::GetEntry(handle, 0, &entry), expected);
    EXPECT_EQ(ZipReader::FindEntry(handle, u"a", &index, &entry), expected);
    EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a"), expected);
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer, sizeof buffer), expected);
    EXPECT_EQ(ZipReader::Close(handle), expected);
  }
}

TEST_F(ZipOpen, AHandleOfAnotherKindIsRefusedEvenWithAReader) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  // Shares the open reader under kind 0: the kind alone decides the refusal, and the real handle
  // stays open for the fixture's TearDown to close.
  ZipHandle otherKind{0, handle->reader};
  ZipEntry entry{};
  EXPECT_EQ(ZipReader::GetEntry(&otherKind, 0, &entry), kZipNotReader);
  EXPECT_EQ(ZipReader::Close(&otherKind), kZipNotReader);
}

using ZipGetEntry = ZipReaderTest;

TEST_F(ZipGetEntry, DescribesTheArchiveAsAWholeAtMinusOne) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}, {"b/", ""}, {"b/c.txt", "gamma"}});
  ZipEntry entry;
  // Filling the record with 0x5A first exposes any field the call leaves unwritten; only index is
  // set (to the entry count, 3), and every other field is zero.
  std::memset(&entry, 0x5A, sizeof entry);
  ASSERT_EQ(ZipReader::GetEntry(handle, -1, &entry), kZipDone);
  EXPECT_EQ(entry.index, 3);
  EXPECT_EQ(entry.name[0], u'\0');
  EXPECT_EQ(entry.attributes, 0u);
  EXPECT_EQ(Units(entry.modificationTime), 0u);
  EXPECT_EQ(entry.compressedSize, 0u);
  EXPECT_EQ(entry.uncompressedSize, 0u);
}

TEST_F(ZipGetEntry, RefusesIndexesOutOfRange) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}, {"b.txt", "beta"}});
  ZipEntry entry{};
  // -1 is the whole-archive record and is left out here; -2 and every index from the count (2)
  // upward fail, as do the extremes INT32_MIN and INT32_MAX.
  for (std::int32_t index : {-2, 2, 3, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(ZipReader::GetEntry(handle, index, &entry), kZipBadArgument) << index;
  }
}

TEST_F(ZipGetEntry, FillsTheRecordFromTheDirectory) {
  const std::string data = PatternData(5000);
  // The third entry uses method 0, stored, so its compressed and uncompressed sizes are equal.
  ZipHandle* handle = Open({{"first.txt", "1"},
                            {"docs/说明.txt", data, 8, 0x0014, 0x21},
                            {"stored.bin", "stored bytes", 0}});
  // Out of order, to walk forward and back again.
  for (std::int32_t index : {1, 2, 0, 1}) {
    ZipEntry entry{};
    ASSERT_EQ(ZipReader::GetEntry(handle, index, &entry), kZipDone) << index;
    EXPECT_EQ(entry.index, index);
    if (index == 1) {
      EXPECT_EQ(std::u16string(entry.name), u"docs/说明.txt");
      EXPECT_EQ(entry.attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
      EXPECT_EQ(entry.uncompressedSize, data.size());
      // The compressed size lies between zero and the full 5000 bytes, because PatternData
      // deflates only somewhat.
      EXPECT_GT(entry.compressedSize, 0u);
      EXPECT_LT(entry.compressedSize, data.size());
    } else if (index == 2) {
      EXPECT_EQ(std::u16string(entry.name), u"stored.bin");
      // 12 is the length of "stored bytes".
      EXPECT_EQ(entry.compressedSize, 12u);
      EXPECT_EQ(entry.uncompressedSize, 12u);
    } else {
      EXPECT_EQ(std::u16string(entry.name), u"first.txt");
    }
  }
}

TEST_F(ZipGetEntry, MakesStoredNamesSafe) {
  // Drive letters, leading "\\" and ".." steps are removed; a ".." cancels the step before it and
  // is dropped at the top, so "a/../b/../c" leaves "c" and "..\\x" leaves "x".
  const std::vector<std::pair<std::string, std::u16string>> names = {
      {"C:\\a\\..\\b.txt", u"b.txt"},
      {"\\\\server\\x", u"server\\x"},
      {"a/../b/../c", u"c"},
      {"D:x", u"x"},
      {"..\\x", u"x"},
      {"a\\..\\..\\y", u"y"},
  };
  std::vector<ZipBuildEntry> entries;
  for (const auto& [stored, safe] : names) entries.push_back({stored, "data"});
  ZipHandle* handle = Open(entries);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ZipEntry entry{};
    ASSERT_EQ(ZipReader::GetEntry(handle, static_cast<std::int32_t>(i), &entry), kZipDone);
    EXPECT_EQ(std::u16string(entry.name), names[i].second) << names[i].first;
  }
}

TEST_F(ZipGetEntry, ReadsNamesAsUtf8WhateverTheFlagsSay) {
  // Not valid UTF-8: the bad byte becomes U+FFFD rather than failing the entry.
  ZipHandle* handle = Open({{"caf\xC3\xA9.txt", "x"}, {"bad\xFF.txt", "y"}});
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  // "\xC3\xA9" is the UTF-8 form of é.
  EXPECT_EQ(std::u16string(entry.name), u"café.txt");
  ASSERT_EQ(ZipReader::GetEntry(handle, 1, &entry), kZipDone);
  EXPECT_EQ(std::u16string(entry.name), u"bad\uFFFD.txt");
}

TEST_F(ZipGetEntry, CachesTheLastRecordAndReadsTheLocalHeaderOnce) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}, {"b.txt", "beta"}});
  ZipEntry first{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 1, &first), kZipDone);
  // Spoil the entry's local header: the cached record must still be served.
  ZipLayout layout = LayoutOf(archive_);
  // localHeaders[1] is the offset of entry 1's local header; overwriting its first four bytes
  // destroys the header's signature.
  PutLe32(archive_, layout.localHeaders[1], 0xDEADBEEF);
  ZipEntry again{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 1, &again), kZipDone);
  // The two records match byte for byte, so the second call was served from the cache and did not
  // read the spoilt header.
  EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
  // Another index replaces the cache; coming back reads the spoilt header.
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &again), kZipDone);
  // Reading entry 1 again without the cache finds the bad signature and reports
  // kZipHeaderMismatch.
  EXPECT_EQ(ZipReader::GetEntry(handle, 1, &again), kZipHeaderMismatch);
}

TEST_F(ZipGetEntry, TakesDosTimesAsLocalTime) {
  // 2025-01-14 12:00:00, local.
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  FILETIME local{};
  // DOS times carry no time zone and are read as local time, so converting the record's FILETIME
  // back to local time gives the stored clock time.
  ASSERT_TRUE(FileTimeToLocalFileTime(&entry.modificationTime, &local));
  SYSTEMTIME calendar{};
  ASSERT_TRUE(FileTimeToSystemTime(&local, &calendar));
  EXPECT_EQ(calendar.wYear, 2025);
  EXPECT_EQ(calendar.wMonth, 1);
  EXPECT_EQ(calendar.wDay, 14);
  EXPECT_EQ(calendar.wHour, 12);
  EXPECT_EQ(calendar.wMinute, 0);
  // Without an extended timestamp, all three times equal the DOS time.
  EXPECT_EQ(Units(entry.accessTime), Units(entry.modificationTime));
  EXPECT_EQ(Units(entry.creationTime), Units(entry.modificationTime));
}

TEST_F(ZipGetEntry, PrefersTheExtendedTimestamp) {
  ZipBuildEntry all{"all.txt", "x"};
  // The first block supplies all three times; the second block below supplies only the
  // modification time.
  all.localExtra = ExtendedTimestampBlock(7, {1600000000, 1600000100, 1500000000});
  ZipBuildEntry modificationOnly{"m.txt", "y"};
  modificationOnly.localExtra = ExtendedTimestampBlock(1, {1700000000});
  ZipHandle* handle = Open({all, modificationOnly, {"plain.txt", "z"}});

  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  EXPECT_EQ(Units(entry.modificationTime), UnitsOfUnixTime(1600000000));
  EXPECT_EQ(Units(entry.accessTime), UnitsOfUnixTime(1600000100));
  EXPECT_EQ(Units(entry.creationTime), UnitsOfUnixTime(1500000000));

  ZipEntry plain{};
  // plain.txt has no block, so its times come from the DOS fields; the test takes them as the
  // times m.txt keeps where its block is silent.
  ASSERT_EQ(ZipReader::GetEntry(handle, 2, &plain), kZipDone);
  ASSERT_EQ(ZipReader::GetEntry(handle, 1, &entry), kZipDone);
  EXPECT_EQ(Units(entry.modificationTime), UnitsOfUnixTime(1700000000));
  EXPECT_EQ(Units(entry.accessTime), Units(plain.accessTime));  // the DOS time stays
  EXPECT_EQ(Units(entry.creationTime), Units(plain.creationTime));
}

TEST_F(ZipGetEntry, ReadsUnixAttributes) {
  ZipHandle* handle = Open({{"dir/", "", 8, 0x031E, 0x41ED0010},  // drwxr-xr-x: bits 30, 23
                            {"ro.txt", "r", 8, 0x031E, 0x81240000}});
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  // ARCHIVE is added alongside the bits mapped from the Unix mode.
  EXPECT_EQ(entry.attributes, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE);
  ASSERT_EQ(ZipReader::GetEntry(handle, 1, &entry), kZipDone);
  EXPECT_EQ(entry.attributes, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
}

using ZipFindEntry = ZipReaderTest;

TEST_F(ZipFindEntry, IgnoresAsciiCaseOnly) {
  ZipHandle* handle = Open({{"readme.txt", "r"}, {"y1.bmp", "bitmap"}, {"Été.txt", "e"}});
  struct Case {
    const char16_t* name;
    std::int32_t index;
  };
  const Case cases[] = {
      {u"y1.bmp", 1},  {u"Y1.BMP", 1},   {u"y1.Bmp", 1},   {u"README.TXT", 0},
      {u"Été.txt", 2}, {u"ÉTé.TXT", 2},  {u"été.txt", -1},  // only a to z fold: É and é differ
      {u"y1.bm", -1},  {u"y1.bmpx", -1}, {u"", -1},
  };
  for (const Case& c : cases) {
    // index starts at 99, so the test can see FindEntry write -1 on a miss.
    std::int32_t index = 99;
    ZipEntry entry{};
    ZipResult result = ZipReader::FindEntry(handle, c.name, &index, &entry);
    EXPECT_EQ(result, c.index >= 0 ? kZipDone : kZipNotFound) << c.index;
    EXPECT_EQ(index, c.index);
    // The record's index follows too: the found index, or -1 on a miss.
    EXPECT_EQ(entry.index, c.index);
  }
  ZipEntry entry{};
  // The index pointer may be null; the record is still filled in.
  ASSERT_EQ(ZipReader::FindEntry(handle, u"Y1.BMP", nullptr, &entry), kZipDone);
  EXPECT_EQ(std::u16string(entry.name), u"y1.bmp");  // the stored form
}

TEST_F(ZipFindEntry, NotFoundGivesAZeroRecord) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ZipEntry entry;
  // Filling the record with 0x5A first lets the comparison below prove that every byte was
  // written: zero throughout, except index at -1.
  std::memset(&entry, 0x5A, sizeof entry);
  std::int32_t index = 7;
  EXPECT_EQ(ZipReader::FindEntry(handle, u"missing", &index, &entry), kZipNotFound);
  EXPECT_EQ(index, -1);
  ZipEntry zero{};
  zero.index = -1;
  EXPECT_EQ(std::memcmp(&entry, &zero, sizeof entry), 0);
  // Both output pointers may be null on a miss.
  EXPECT_EQ(ZipReader::FindEntry(handle, u"missing", nullptr, nullptr), kZipNotFound);
  // A caller that goes on with index -1 gets a bad argument, and nothing is written.
  char buffer[8];
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, index, buffer, sizeof buffer), kZipBadArgument);
  EXPECT_EQ(ZipReader::ExtractToFile(handle, index, u"c:\\out\\missing"), kZipBadArgument);
  // c:\out never appears, because the bad index is refused before any folder is created.
  EXPECT_EQ(GetFileAttributesW(u"c:\\out"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ZipFindEntry, NeverFindsNamesOf256BytesOrMore) {
  const std::string name255(255, 'n');
  const std::string name256(256, 'm');
  ZipHandle* handle = Open({{name255, "a"}, {name256, "b"}});
  std::int32_t index = 0;
  // The 255-byte name is found with an upper-case query; names of 256 bytes or more never match,
  // even when equal.
  EXPECT_EQ(ZipReader::FindEntry(handle, std::u16string(255, u'N').c_str(), &index, nullptr),
            kZipDone);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ZipReader::FindEntry(handle, std::u16string(256, u'm').c_str(), &index, nullptr),
            kZipNotFound);
  EXPECT_EQ(ZipReader::FindEntry(handle, std::u16string(300, u'm').c_str(), &index, nullptr),
            kZipNotFound);
}

TEST_F(ZipFindEntry, RefusesANullName) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  EXPECT_EQ(ZipReader::FindEntry(handle, nullptr, nullptr, nullptr), kZipBadArgument);
}

using ZipExtractToMemory = ZipReaderTest;

TEST_F(ZipExtractToMemory, DeliversAnEntryInParts) {
  const std::string data = PatternData(2500);
  // The method value 8 deflates and 0 stores; both must give the same parts.
  for (int method : {8, 0}) {
    ZipHandle* handle = Open({{"first", "x"}, {"data.bin", data, method}});
    char buffer[1024];
    std::string received;
    // 2500 bytes in 1024-byte parts: two full parts return kZipMoreData, then the last 2500 − 2048
    // = 452 bytes return kZipDone.
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipMoreData);
    received.append(buffer, sizeof buffer);
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipMoreData);
    received.append(buffer, sizeof buffer);
    // Cleared before the last part, so the bytes past 452 stay zero unless the call writes beyond
    // the entry's end.
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipDone);
    received.append(buffer, 452);
    EXPECT_EQ(received, data) << method;
    EXPECT_EQ(buffer[452], '\0');  // nothing past the entry's end
    // The entry stays open after its last part; the next call reads nothing and ends again.
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipDone);
  }
}

TEST_F(ZipExtractToMemory, ABufferAsLargeAsTheEntryEndsAtOnce) {
  const std::string data = PatternData(2500);
  ZipHandle* handle = Open({{"data.bin", data}});
  std::string buffer(data.size(), '\0');
  // A buffer exactly the entry's size gets kZipDone in a single call.
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer.data(), 2500), kZipDone);
  EXPECT_EQ(buffer, data);
}

TEST_F(ZipExtractToMemory, AnEmptyEntryEndsAtOnce) {
  ZipHandle* handle = Open({{"empty.txt", ""}, {"empty-stored.txt", "", 0}});
  char buffer[16];
  // Zero-length entries, deflated and stored, end at the first call.
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer, sizeof buffer), kZipDone);
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipDone);
}

TEST_F(ZipExtractToMemory, SwitchingEntriesStartsTheNewOneFromItsBeginning) {
  // Different seeds make a and b differ, so reading the wrong entry would show.
  const std::string a = PatternData(3000, 1);
  const std::string b = PatternData(3000, 2);
  ZipHandle* handle = Open({{"a", a}, {"b", b}});
  char buffer[1000];
  ASSERT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer, sizeof buffer), kZipMoreData);
  // Asking for another index drops the entry being read and starts the new one at its first byte.
  ASSERT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipMoreData);
  EXPECT_EQ(std::string(buffer, sizeof buffer), b.substr(0, 1000));
  // GetEntry closes the open entry: reading again starts over.
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  ASSERT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipMoreData);
  EXPECT_EQ(std::string(buffer, sizeof buffer), b.substr(0, 1000));
  // A second call on the same index continues where the previous call stopped.
  ASSERT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipMoreData);
  EXPECT_EQ(std::string(buffer, sizeof buffer), b.substr(1000, 1000));
}

TEST_F(ZipExtractToMemory, RefusesBadArguments) {
  ZipHandle* handle = Open({{"a", "alpha"}});
  char buffer[8];
  // -1 is refused here as well, unlike in GetEntry.
  for (std::int32_t index : {-1, -2, 1, INT32_MAX}) {
    EXPECT_EQ(ZipReader::ExtractToMemory(handle, index, buffer, sizeof buffer), kZipBadArgument);
  }
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, nullptr, 8), kZipBadArgument);
}

TEST_F(ZipExtractToMemory, EncryptedEntriesFailTheirPasswordCheck) {
  ZipBuildEntry secret{"secret.txt", "classified"};
  secret.password = "pw";
  ZipHandle* handle = Open({secret, {"open.txt", "public"}});
  ZipEntry entry{};
  EXPECT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);  // its record is readable
  char buffer[64];
  // No password is supplied, so the encrypted entry fails its check even though its record was
  // readable.
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 0, buffer, sizeof buffer), kZipPasswordFailed);
  // A failed check does not prevent the next entry from extracting.
  EXPECT_EQ(ZipReader::ExtractToMemory(handle, 1, buffer, sizeof buffer), kZipDone);
  EXPECT_EQ(std::string(buffer, 6), "public");
}

}  // namespace
