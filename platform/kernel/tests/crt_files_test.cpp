/*
 * Checks the CRT file calls against drive c:, which the fixture's prefix backs with a host folder.
 * The calls covered are _mkdir/_wmkdir, the _findfirst/_findnext/_findclose walk, fopen/_wfopen
 * and _access. Each result is compared with what lands on the host under prefix_.DriveC(). Tests
 * write host files directly and reach them through Windows-style paths, so the checks show how
 * case, separators and wide names map onto host names.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "direct.h"
#include "io.h"
#include "machine/scoped_prefix.h"
#include "machine/settings.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::WriteHostFile;

class CrtFilesTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each test gets its own prefix_.
  machine::ScopedPrefix prefix_;
};

TEST_F(CrtFilesTest, MkdirMakesOneLevel) {
  EXPECT_EQ(_mkdir("c:\\pandrel"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(prefix_.DriveC() / "pandrel"));
  // A second call on the same folder fails with EEXIST, and a missing parent gives ENOENT because
  // only the last level is made.
  EXPECT_EQ(_mkdir("c:\\pandrel"), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(_mkdir("c:\\a\\b"), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(_wmkdir(u"c:\\图片"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(prefix_.DriveC() / "图片"));
}

TEST_F(CrtFilesTest, FindFirstWalksAFolderWithAnsiNames) {
  WriteHostFile(prefix_.DriveC() / "pics" / "红.jpg", "12");
  WriteHostFile(prefix_.DriveC() / "pics" / "sub" / "x.png", "1");
  std::vector<std::string> names;
  std::vector<unsigned> attributes;
  _finddata_t data;
  const intptr_t handle = _findfirst("c:\\pics\\*", &data);
  ASSERT_NE(handle, -1);
  do {
    names.emplace_back(data.name);
    attributes.push_back(data.attrib);
  } while (_findnext(handle, &data) == 0);
  // The walk ends once _findnext stops returning 0, and the handle still has to be closed.
  EXPECT_EQ(_findclose(handle), 0);
  // The expected order is the two dot entries, then the folder, then the file; "sub" carries only
  // _A_SUBDIR and the file only _A_ARCH.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], ".");
  EXPECT_EQ(names[1], "..");
  EXPECT_EQ(names[2], "sub");
  EXPECT_EQ(names[3], "\xBA\xEC.jpg");  // 红 in GBK
  EXPECT_EQ(attributes[2], _A_SUBDIR);
  EXPECT_EQ(attributes[3], _A_ARCH);

  // A pattern that matches nothing fails at once with ENOENT rather than starting an empty walk.
  EXPECT_EQ(_findfirst("c:\\pics\\*.bmp", &data), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(CrtFilesTest, FopenMapsWindowsPaths) {
  std::filesystem::create_directories(prefix_.DriveC() / "Pandrel" / "bmp");
  // The host folder is spelled "Pandrel", so the lower-case path must still reach it, and the file
  // keeps the spelling it was given.
  FILE* out = std::fopen("c:\\pandrel\\bmp\\cap1.bmp", "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("BM", out);
  std::fclose(out);
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "Pandrel" / "bmp" / "cap1.bmp"), "BM");

  // Upper case and forward slashes must find the same file, and asking for 3 bytes returns the 2
  // written.
  FILE* in = std::fopen("C:/PANDREL/BMP/CAP1.BMP", "rt");
  ASSERT_NE(in, nullptr);
  char text[4] = {};
  EXPECT_EQ(std::fread(text, 1, 3, in), 2u);
  std::fclose(in);
  EXPECT_STREQ(text, "BM");

  EXPECT_EQ(std::fopen("c:\\pandrel\\missing.bmp", "rb"), nullptr);

  FILE* wide = _wfopen(u"c:\\pandrel\\宽.txt", u"w");
  ASSERT_NE(wide, nullptr);
  std::fclose(wide);
  EXPECT_TRUE(std::filesystem::exists(prefix_.DriveC() / "Pandrel" / "宽.txt"));
}

struct AccessCase {
  const char* path;
  int mode;
  int result;
};

TEST_F(CrtFilesTest, AccessTellsWhatExists) {
  WriteHostFile(prefix_.DriveC() / "Plugins64" / "vellumor_2.cpg", "x");
  std::filesystem::create_directories(prefix_.DriveC() / "pandrel");
  ASSERT_TRUE(SetFileAttributesW(u"c:\\plugins64\\vellumor_2.cpg", FILE_ATTRIBUTE_READONLY));
  // Modes are 0 for existence, 4 for read, 2 for write and 6 for both. The read-only file passes 0
  // and 4 but fails 2, and the folder passes 6 even with a trailing backslash.
  const AccessCase cases[] = {
      {"C:\\Plugins64\\vellumor_2.cpg", 0, 0},
      {"c:\\plugins64\\VELLUMOR_2.CPG", 4, 0},
      {"c:\\plugins64\\vellumor_2.cpg", 2, -1},
      {"c:\\Plugins\\vellumor_2.cpg", 0, -1},
      {"c:\\pandrel", 0, 0},
      {"c:\\pandrel\\", 6, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(_access(c.path, c.mode), c.result) << c.path << " " << c.mode;
  // Puts the attribute back to normal so the file is not left read-only.
  SetFileAttributesW(u"c:\\plugins64\\vellumor_2.cpg", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(CrtFilesTest, FopenLeavesHostPathsAlone) {
  // A host path under the prefix root goes to fopen as it is, not as a drive path.
  const auto host = prefix_.Root() / "host-file.txt";
  FILE* out = std::fopen(host.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::fputs("host", out);
  std::fclose(out);
  EXPECT_EQ(suite_testing::FileBytes(host), "host");
}

}  // namespace
