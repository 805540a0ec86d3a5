// Extraction to files below the base folder: folders, contents, attributes, times, and
// names that try to leave the base folder.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "zip_test_support.h"

namespace {

// Its helpers run on top of ZipReaderTest's machine prefix, so a path such as c:\out exists only
// once a test or the reader creates it.
class ZipExtractToFile : public ZipReaderTest {
 protected:
  // Extracts every entry under its own safe name, as the installer does.
  void ExtractAll(ZipHandle* handle) {
    // GetEntry at index -1 returns the whole-archive record, whose index field holds the entry
    // count; the loop below runs from 0 up to that count.
    ZipEntry whole{};
    ASSERT_EQ(ZipReader::GetEntry(handle, -1, &whole), kZipDone);
    for (std::int32_t i = 0; i < whole.index; ++i) {
      ZipEntry entry{};
      ASSERT_EQ(ZipReader::GetEntry(handle, i, &entry), kZipDone);
      // Passing the record's name gives a relative target, which ExtractToFile resolves against
      // the base folder set earlier; a failure message names the entry, narrowed by NameOf.
      EXPECT_EQ(ZipReader::ExtractToFile(handle, i, entry.name), kZipDone) << NameOf(entry);
    }
  }

  // Returns only the last-write time; GetFileTime fills all three times, so creation and access
  // are fetched and then dropped.
  FILETIME WriteTime(std::u16string_view path) {
    HANDLE file = CreateFileW(std::u16string(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME creation{}, access{}, write{};
    EXPECT_TRUE(GetFileTime(file, &creation, &access, &write));
    CloseHandle(file);
    return write;
  }

  // An old file in c:\out, as an earlier extraction left it.
  void PlaceOldFile(const char16_t* path) {
    // The result is ignored because the folder may already exist; SetBaseFolder alone does not
    // create it, as TakesAbsoluteTargetsAsTheyAre checks.
    CreateDirectoryW(u"c:\\out", nullptr);
    // CREATE_ALWAYS truncates any earlier file, so afterwards the file holds exactly the three
    // bytes "old" that ExpectOldFileAlone compares against.
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "old", 3, &written, nullptr);
    CloseHandle(file);
  }

  // What a failed extraction leaves: the old file under its name, and nothing beside it.
  void ExpectOldFileAlone(std::u16string_view path) {
    EXPECT_EQ(Contents(path), "old");
    // Asserts that no side file with the ".part" suffix is left; GetFileAttributesW returns
    // INVALID_FILE_ATTRIBUTES when no such path exists.
    EXPECT_EQ(GetFileAttributesW((std::u16string(path) + u".part").c_str()),
              INVALID_FILE_ATTRIBUTES);
  }
};

TEST_F(ZipExtractToFile, WritesFilesAndFoldersBelowTheBaseFolder) {
  // Two pieces cover 2 × 16384 = 32768 bytes, less than 40000, so at least three pieces must be
  // written and joined in order.
  const std::string big = PatternData(40000);  // several 16 KB pieces
  // Covers a folder entry ending in "/", nested folders that have no entries of their own, a
  // zero-length file and non-ASCII names, which must reach the disk intact.
  ZipHandle* handle = Open({{"readme.txt", "hello"},
                            {"docs/", ""},
                            {"docs/big.bin", big},
                            {"deep/er/still/file.txt", "deep"},
                            {"empty.txt", ""},
                            {"中文/名字.txt", "汉字"}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  ExtractAll(handle);
  EXPECT_EQ(Contents(u"c:\\out\\readme.txt"), "hello");
  EXPECT_EQ(Contents(u"c:\\out\\docs\\big.bin"), big);
  EXPECT_EQ(Contents(u"c:\\out\\deep\\er\\still\\file.txt"), "deep");
  EXPECT_EQ(Contents(u"c:\\out\\empty.txt"), "");
  EXPECT_EQ(Contents(u"c:\\out\\中文\\名字.txt"), "汉字");
  // The "docs/" entry must become a directory, not an empty file.
  EXPECT_NE(GetFileAttributesW(u"c:\\out\\docs") & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// FindEntry matches regardless of ASCII case but returns the name in its stored form, so
// extracting under entry.name writes "y1.bmp", not the upper-case query.
TEST_F(ZipExtractToFile, KeepsTheStoredFormOfAFoundName) {
  ZipHandle* handle = Open({{"y1.bmp", "bitmap"}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  std::int32_t index = -1;
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::FindEntry(handle, u"Y1.BMP", &index, &entry), kZipDone);
  ASSERT_EQ(ZipReader::ExtractToFile(handle, index, entry.name), kZipDone);
  // Checks the drive listing rather than opening the file, because the listing shows the name's
  // case exactly as written on disk.
  const std::vector<std::string> contents = DriveContents();
  EXPECT_NE(std::find(contents.begin(), contents.end(), "out/y1.bmp"), contents.end());
}

// With no SetBaseFolder call, a relative target resolves against the process's current directory,
// here c:\work.
TEST_F(ZipExtractToFile, StartsFromTheCurrentDirectory) {
  ASSERT_TRUE(CreateDirectoryW(u"c:\\work", nullptr));
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\work"));
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ASSERT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipDone);
  EXPECT_EQ(Contents(u"c:\\work\\a.txt"), "alpha");
}

// The first extraction creates c:\base, which is one missing level. With two missing levels the
// extraction fails, and c:\missing is not created.
TEST_F(ZipExtractToFile, CreatesAMissingBaseButOnlyItsLastLevel) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\base"), kZipDone);
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipDone);
  EXPECT_EQ(Contents(u"c:\\base\\a.txt"), "alpha");

  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\missing\\base"), kZipDone);
  // This failure comes back as kZipCannotOpen, the same code that a target which cannot be created
  // gives.
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipCannotOpen);
  EXPECT_EQ(GetFileAttributesW(u"c:\\missing"), INVALID_FILE_ATTRIBUTES);
}

// An absolute target ignores the base folder. The target's missing parent folders are created
// (c:\abs\sub here), while the base c:\out is never created.
TEST_F(ZipExtractToFile, TakesAbsoluteTargetsAsTheyAre) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}, {"folder/", ""}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  ASSERT_TRUE(CreateDirectoryW(u"c:\\abs", nullptr));
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"c:\\abs\\sub\\x.txt"), kZipDone);
  EXPECT_EQ(Contents(u"c:\\abs\\sub\\x.txt"), "alpha");
  // Index 1 is the folder entry "folder/", so c:\abs\made is created as a folder; this check only
  // tests that it exists.
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 1, u"c:\\abs\\made"), kZipDone);
  EXPECT_NE(GetFileAttributesW(u"c:\\abs\\made"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(u"c:\\out"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ZipExtractToFile, AddsASeparatorToTheBaseOnlyWhenItLacksOne) {
  // Both bases come to "c:\data" plus one separator, 8 units: with a 246-unit name the path
  // is 254 units, the longest whose ".part" file still fits in 259. A second separator would
  // make it too long.
  std::u16string name;
  // 24 pieces of nine letters plus a separator give 240 units, and "ffffff" brings the name to
  // 246.
  for (int i = 0; i < 24; ++i) name += u"ddddddddd\\";
  name += u"ffffff";
  ASSERT_EQ(name.size(), 246u);
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  // The first base ends in "/", which must count as its separator; the second base gets one added.
  // Both lead to the same folder, so the second pass overwrites the first pass's file.
  for (const char16_t* base : {u"c:\\data/", u"c:\\data"}) {
    ASSERT_EQ(ZipReader::SetBaseFolder(handle, base), kZipDone);
    EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, name.c_str()), kZipDone);
    // One more unit makes the path 8 + 247 = 255 units and its ".part" name 260, past 259, so the
    // target cannot be opened.
    EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, (name + u"g").c_str()), kZipCannotOpen);
  }
  // The file is found under c:\data with a backslash, which shows that the "/" ending the first
  // base was taken as the separator.
  EXPECT_EQ(Contents(u"c:\\data\\" + name), "alpha");
}

TEST_F(ZipExtractToFile, RefusesBaseFoldersTooLongToHold) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  const std::u16string longest = u"c:\\" + std::u16string(255, u'x');  // 258 units
  // A 258-unit base is accepted. One more unit is refused by SetBaseFolder itself, before any
  // entry name is added, and a null base is refused too.
  EXPECT_EQ(ZipReader::SetBaseFolder(handle, longest.c_str()), kZipDone);
  EXPECT_EQ(ZipReader::SetBaseFolder(handle, (longest + u"x").c_str()), kZipBadArgument);
  EXPECT_EQ(ZipReader::SetBaseFolder(handle, nullptr), kZipBadArgument);
}

TEST_F(ZipExtractToFile, GivesFilesTheEntryAttributesAndTimes) {
  ZipBuildEntry stamped{"stamped.txt", "s"};
  // The three Unix times are expected back below as the write, access and creation times, in that
  // order.
  stamped.localExtra = ExtendedTimestampBlock(7, {1600000000, 1600000100, 1500000000});
  // The extra fields of the other entries set their stored attributes; the table below lists which
  // Windows attributes each must produce.
  ZipHandle* handle = Open({stamped,
                            {"readonly.txt", "r", 8, 0x0014, 0x21},
                            {"hidden.txt", "h", 8, 0x0014, 0x22},
                            {"unix-ro.txt", "u", 8, 0x031E, 0x81240000},
                            {"unixdir/", "", 8, 0x031E, 0x41ED0010}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  ExtractAll(handle);

  HANDLE file = CreateFileW(u"c:\\out\\stamped.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME creation{}, access{}, write{};
  ASSERT_TRUE(GetFileTime(file, &creation, &access, &write));
  CloseHandle(file);
  // UnitsOfUnixTime turns Unix seconds into FILETIME units, so that all three applied times can be
  // compared as plain integers.
  EXPECT_EQ(Units(write), UnitsOfUnixTime(1600000000));
  EXPECT_EQ(Units(access), UnitsOfUnixTime(1600000100));
  EXPECT_EQ(Units(creation), UnitsOfUnixTime(1500000000));

  // Each row names the bits that must be set and the bits that must be clear, so a file that
  // wrongly became a folder, or wrongly gained read-only, fails.
  struct Expected {
    const char16_t* path;
    DWORD set;
    DWORD clear;
  };
  const Expected expected[] = {
      {u"c:\\out\\readonly.txt", FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_DIRECTORY},
      {u"c:\\out\\hidden.txt", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_READONLY},
      {u"c:\\out\\unix-ro.txt", FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_DIRECTORY},
      {u"c:\\out\\unixdir", FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY},
      {u"c:\\out\\stamped.txt", 0, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY},
  };
  for (const Expected& e : expected) {
    DWORD attributes = GetFileAttributesW(e.path);
    // Stops at a missing path, because INVALID_FILE_ATTRIBUTES has every bit set and would pass
    // any "set" check.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attributes & e.set, e.set) << std::hex << attributes;
    EXPECT_EQ(attributes & e.clear, 0u) << std::hex << attributes;
  }
}

TEST_F(ZipExtractToFile, SetsTheDosTimeWhenNoTimestampIsStored) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  ASSERT_EQ(ZipReader::ExtractToFile(handle, 0, entry.name), kZipDone);
  // With no extended timestamp, the file's last-write time equals the record's modificationTime,
  // which is derived from the DOS date and time.
  EXPECT_EQ(Units(WriteTime(u"c:\\out\\a.txt")), Units(entry.modificationTime));
}

TEST_F(ZipExtractToFile, LeavesTheTimeOfAFileWhoseDosDateIsNoDate) {
  ZipBuildEntry undated{"undated.txt", "u"};
  // The DOS date sits in the high 16 bits, and the shifts place 13 in its month bits, a date that
  // cannot be converted.
  undated.dosDate = std::uint32_t{(45 << 9) | (13 << 5) | 1} << 16;  // month 13
  ZipHandle* handle = Open({undated});
  ZipEntry entry{};
  ASSERT_EQ(ZipReader::GetEntry(handle, 0, &entry), kZipDone);
  // A zero modification time marks the date as unusable; the rest of the test checks that the
  // reader then leaves the file's time alone.
  EXPECT_EQ(Units(entry.modificationTime), 0u);
  FILETIME before{};
  // Taken before extraction, so the file's write time must not fall before it; the 20000000 units
  // below allow two seconds of rounding.
  GetSystemTimeAsFileTime(&before);
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  ASSERT_EQ(ZipReader::ExtractToFile(handle, 0, entry.name), kZipDone);
  // Written just now, not set to the zero time of 1601. File systems may round down a little.
  EXPECT_GE(Units(WriteTime(u"c:\\out\\undated.txt")) + 20000000, Units(before));
}

// Names that climb out of the base folder land inside it, with their parent steps dropped.
TEST_F(ZipExtractToFile, NeverWritesOutsideTheBaseFolder) {
  // c:\base exists but c:\base\sub does not; the listing taken next records what the drive already
  // holds, so only new paths are checked.
  ASSERT_TRUE(CreateDirectoryW(u"c:\\base", nullptr));
  const std::vector<std::string> before = DriveContents();
  // These names climb with "..", mix both separators, carry a drive letter or a leading slash, or
  // consist only of parent steps. The "... " segment is expected to vanish too, leaving up5.txt
  // directly under the base.
  ZipHandle* handle = Open({{"..\\up1.txt", "1"},
                            {"a\\..\\..\\up2.txt", "2"},
                            {"../../../up3.txt", "3"},
                            {"sub/../../up4.txt", "4"},
                            {"... /up5.txt", "5"},
                            {"../", ""},
                            {"..", "6"},
                            {"c:/windows/up7.txt", "7"},
                            {"/abs/up8.txt", "8"}});
  // The base is one level below c:\base, so an escape by a single ".." would land in c:\base and
  // fail the prefix check below.
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\base\\sub"), kZipDone);
  ZipEntry whole{};
  ASSERT_EQ(ZipReader::GetEntry(handle, -1, &whole), kZipDone);
  for (std::int32_t i = 0; i < whole.index; ++i) {
    ZipEntry entry{};
    ASSERT_EQ(ZipReader::GetEntry(handle, i, &entry), kZipDone);
    // The result is ignored because some of these names are not expected to produce a file; only
    // where files do land is checked.
    ZipReader::ExtractToFile(handle, i, entry.name);  // some cannot be written: no matter
  }
  // Every path that is new since the first listing must start with "base/sub"; rfind with position
  // 0 returns 0 only for a prefix match.
  for (const std::string& path : DriveContents()) {
    if (std::find(before.begin(), before.end(), path) != before.end()) continue;
    EXPECT_EQ(path.rfind("base/sub", 0), 0u) << path;
  }
  // Each climbing name lands under the base once its parent steps and its drive or root are
  // removed: "c:/windows/up7.txt" keeps "windows", and "/abs/up8.txt" keeps "abs".
  for (const char16_t* path :
       {u"c:\\base\\sub\\up1.txt", u"c:\\base\\sub\\up2.txt", u"c:\\base\\sub\\up3.txt",
        u"c:\\base\\sub\\up4.txt", u"c:\\base\\sub\\up5.txt", u"c:\\base\\sub\\windows\\up7.txt",
        u"c:\\base\\sub\\abs\\up8.txt"}) {
    // The failure message narrows the path one code unit at a time, which is enough for these
    // ASCII paths.
    EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES)
        << std::string(path, path + std::char_traits<char16_t>::length(path));
  }
}

TEST_F(ZipExtractToFile, ReportsTargetsThatCannotBeCreated) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  // c:\out is created by hand because SetBaseFolder does not create it; the folder "taken"
  // occupies the name where a file would go.
  ASSERT_TRUE(CreateDirectoryW(u"c:\\out", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"c:\\out\\taken", nullptr));
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"taken"), kZipCannotOpen);
  // "|" is not allowed in Windows file names, so creating the file fails.
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"bad|name.txt"), kZipCannotOpen);
  // An empty target fails to open, while a null target is refused as a bad argument.
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u""), kZipCannotOpen);
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, nullptr), kZipBadArgument);
  // -1 names the whole archive rather than an entry, and 1 is past the only entry, so each of
  // these is refused before anything is written.
  for (std::int32_t index : {-1, -2, 1}) {
    EXPECT_EQ(ZipReader::ExtractToFile(handle, index, u"a.txt"), kZipBadArgument);
  }
  // None of the failures above left a.txt behind.
  EXPECT_EQ(GetFileAttributesW(u"c:\\out\\a.txt"), INVALID_FILE_ATTRIBUTES);
}

// Files may not grow past 1,000 bytes while it runs: the file opens, the first write fails.
class FileSizeLimit {
 public:
  // Lowers only the soft limit and keeps the hard limit read into previous_. Ignoring SIGXFSZ
  // makes a write past the limit fail with an error instead of ending the process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored first, so the old SIGXFSZ handling returns only after the small limit is
  // gone.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  // Holds both the soft and the hard limit as they were read at construction.
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST_F(ZipExtractToFile, AWriteThatFailsLeavesTheOldFile) {
  // 100000 bytes go far past the 1000-byte limit, so a write fails partway through the extraction.
  ZipHandle* handle = Open({{"big.bin", PatternData(100000)}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  PlaceOldFile(u"c:\\out\\big.bin");
  ZipResult result;
  {
    // The block scope ends the limit right after the call, so nothing else in the test runs under
    // it.
    FileSizeLimit limit(1000);
    result = ZipReader::ExtractToFile(handle, 0, u"big.bin");
  }
  // kZipWriteFailed rather than kZipCannotOpen, because opening the file succeeded and a later
  // write failed.
  EXPECT_EQ(result, kZipWriteFailed);
  ExpectOldFileAlone(u"c:\\out\\big.bin");
}

TEST_F(ZipExtractToFile, ATargetThatCannotBeReplacedStays) {
  ZipHandle* handle = Open({{"a.txt", "alpha"}});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  PlaceOldFile(u"c:\\out\\a.txt");

  // This handle shares only reading, so while it is held no one can open the file for writing or
  // replacement.
  const HANDLE held = CreateFileW(u"c:\\out\\a.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipCannotOpen);
  CloseHandle(held);
  ExpectOldFileAlone(u"c:\\out\\a.txt");

  // A read-only old file cannot be replaced either, and the old contents stay.
  ASSERT_TRUE(SetFileAttributesW(u"c:\\out\\a.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipCannotOpen);
  ExpectOldFileAlone(u"c:\\out\\a.txt");

  // With the attributes back to normal, the same call succeeds and overwrites "old".
  ASSERT_TRUE(SetFileAttributesW(u"c:\\out\\a.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"a.txt"), kZipDone);
  EXPECT_EQ(Contents(u"c:\\out\\a.txt"), "alpha");
}

TEST_F(ZipExtractToFile, EncryptedEntriesWriteNothing) {
  ZipBuildEntry secret{"secret.txt", "classified"};
  secret.password = "pw";
  ZipHandle* handle = Open({secret});
  ASSERT_EQ(ZipReader::SetBaseFolder(handle, u"c:\\out"), kZipDone);
  // No password is supplied, so the encrypted entry fails its check, and neither the target nor
  // its ".part" file is created.
  EXPECT_EQ(ZipReader::ExtractToFile(handle, 0, u"secret.txt"), kZipPasswordFailed);
  EXPECT_EQ(GetFileAttributesW(u"c:\\out\\secret.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(u"c:\\out\\secret.txt.part"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
