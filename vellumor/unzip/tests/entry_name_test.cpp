#include <gtest/gtest.h>

#include <string>

#include "entry_name.h"

namespace {

struct NameCase {
  std::u16string stored;
  std::u16string safe;
};

TEST(MakeSafeEntryName, KeepsOrdinaryNames) {
  const NameCase cases[] = {
      {u"y1.bmp", u"y1.bmp"},
      {u"Plugins/vellumor_2.cpg", u"Plugins/vellumor_2.cpg"},
      {u"a\\b\\c.txt", u"a\\b\\c.txt"},
      {u"dir/", u"dir/"},
      {u"名字/文件.txt", u"名字/文件.txt"},
      {u"a..b/c...d", u"a..b/c...d"},  // dots inside a name are no parent step
      {u".hidden", u".hidden"},
      {u"", u""},
  };
  for (const NameCase& c : cases) EXPECT_EQ(MakeSafeEntryName(c.stored), c.safe);
}

TEST(MakeSafeEntryName, StripsDrivesLeadingSeparatorsAndParentSteps) {
  const NameCase cases[] = {
      {u"C:\\a\\..\\b.txt", u"b.txt"},
      {u"\\\\server\\x", u"server\\x"},
      {u"a/../b/../c", u"c"},
      {u"D:x", u"x"},
      {u"/etc/passwd", u"etc/passwd"},
      {u"C:/D:/x", u"x"},
      {u"a\\../b", u"b"},
      {u"a/..\\b", u"b"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(MakeSafeEntryName(c.stored), c.safe);
}

// Names the rules above leave able to climb out of the base folder.
TEST(MakeSafeEntryName, DropsEveryRemainingParentStep) {
  const NameCase cases[] = {
      {u"..\\x", u"x"},
      {u"../x", u"x"},
      {u"a\\..\\..\\x", u"x"},
      {u"../../../etc/x", u"etc/x"},
      {u"..", u""},
      {u"a/..", u"a/"},
      {u"./x", u"x"},
      {u"... /x", u"x"},  // Windows drops trailing dots and blanks: ". .." is ".."
      {u".. \\x", u"x"},
      {u"../C:/x", u"x"},  // a drive uncovered by a dropped step is stripped too
      {u"..//x", u"x"},
      {u"a/b/../../../x", u"x"},
  };
  for (const NameCase& c : cases) {
    std::u16string safe = MakeSafeEntryName(c.stored);
    EXPECT_EQ(safe, c.safe) << std::string(c.stored.begin(), c.stored.end());
  }
}

}  // namespace
