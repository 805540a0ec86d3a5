// Path splitting: the parts of each path and the rebuilt full path.
#include <cartulane/path.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

namespace {

// One expected value per part; an empty string means the path has no such part.
struct PathCase {
  const char16_t* path;
  const char16_t* drive;
  const char16_t* directory;
  const char16_t* title;
  const char16_t* extension;
  const char16_t* fullPath;
};

class PathSplitting : public testing::TestWithParam<PathCase> {};

// GetPath returns the text exactly as given, quotes and forward slashes included; only the other
// parts are normalized.
TEST_P(PathSplitting, GivesEveryPartAndRebuildsTheFullPath) {
  const PathCase& c = GetParam();
  const CPath path(c.path);
  EXPECT_EQ(path.GetPath(), CString(c.path));
  EXPECT_EQ(path.GetDrive(), CString(c.drive));
  EXPECT_EQ(path.GetDirectory(), CString(c.directory));
  EXPECT_EQ(path.GetFileTitle(), CString(c.title));
  EXPECT_EQ(path.GetExtension(), CString(c.extension));
  EXPECT_EQ(path.GetFullPath(), CString(c.fullPath));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PathSplitting,
    testing::Values(
        PathCase{u"C:\\pics\\sub/A-100.jpg", u"C:", u"\\pics\\sub\\", u"A-100", u"jpg",
                 u"C:\\pics\\sub\\A-100.jpg"},
        PathCase{u"C:\\pics\\A-100.jpg", u"C:", u"\\pics\\", u"A-100", u"jpg",
                 u"C:\\pics\\A-100.jpg"},
        PathCase{u"D:\\out\\list.xls", u"D:", u"\\out\\", u"list", u"xls", u"D:\\out\\list.xls"},
        PathCase{u"C:\\pics\\x.tar.gz", u"C:", u"\\pics\\", u"x.tar", u"gz", u"C:\\pics\\x.tar.gz"},
        PathCase{u"C:\\pics\\readme", u"C:", u"\\pics\\", u"readme", u"", u"C:\\pics\\readme"},
        PathCase{u"C:\\pics\\.hidden", u"C:", u"\\pics\\", u"", u"", u"C:\\pics\\"},
        PathCase{u"pics/a.png", u"", u"pics\\", u"a", u"png", u"pics\\a.png"},
        // Quotes around the whole path are dropped; the path part keeps them.
        PathCase{u"\"C:\\my pics\\b.png\"", u"C:", u"\\my pics\\", u"b", u"png",
                 u"C:\\my pics\\b.png"},
        // A quote at one end only is part of the name.
        PathCase{u"\"C:\\b.png", u"", u"\"C:\\", u"b", u"png", u"\"C:\\b.png"},
        PathCase{u"", u"", u"", u"", u"", u""}, PathCase{u"C:", u"C:", u"", u"", u"", u"C:"},
        PathCase{u"\\\\server\\share\\f.txt", u"", u"\\\\server\\share\\", u"f", u"txt",
                 u"\\\\server\\share\\f.txt"},
        PathCase{u"a.b\\c", u"", u"a.b\\", u"c", u"", u"a.b\\c"},
        // Chinese names survive the code page whole.
        PathCase{u"C:\\图片\\红色.jpg", u"C:", u"\\图片\\", u"红色", u"jpg",
                 u"C:\\图片\\红色.jpg"}),
    suite_testing::CaseNameFrom(&PathCase::path));

TEST(PathSplitting, CharactersTheCodePageLacksComeBackAsItsDefaultCharacter) {
  const CPath path(u"C:\\pics\\한글.jpg");
  EXPECT_EQ(path.GetFileTitle(), CString(u"??"));
  EXPECT_EQ(path.GetFullPath(), CString(u"C:\\pics\\??.jpg"));
}

// The 400-character folder makes the path longer than MAX_PATH, and the directory must still come
// back whole rather than cut.
TEST(PathSplitting, ALongPathIsSplitWhole) {
  const CString folder(u'x', 400);
  const CPath path(u"C:\\" + folder + u"\\name.ext");
  EXPECT_EQ(path.GetDirectory(), u"\\" + folder + u"\\");
  EXPECT_EQ(path.GetFileTitle(), CString(u"name"));
  EXPECT_EQ(path.GetFileName(), CString(u"name.ext"));
}

}  // namespace
