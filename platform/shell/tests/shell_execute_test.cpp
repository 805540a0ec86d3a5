// ShellExecuteW: what it answers for addresses, documents and folders, and what it records.
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <shell/records.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>

namespace {

class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the records before each test so that counts start at zero.
    shell::ResetShellRecords();
    std::filesystem::create_directories(prefix_.DriveC() / "data");
    // c:\data\table.xls exists for the cases that open; c:\nowhere is left absent so that one case
    // gets SE_ERR_PNF.
    std::ofstream(prefix_.DriveC() / "data" / "table.xls") << "x";
  }
  machine::ScopedPrefix prefix_;
};

// ShellExecuteW returns its number in a handle type; this turns it back into a number.
INT_PTR Execute(LPCWSTR file, LPCWSTR directory = nullptr) {
  return reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, u"open", file, nullptr, directory, SW_SHOWNORMAL));
}

TEST_F(ShellExecuteTest, AnswersAsTheShellDoes) {
  struct Case {
    const char16_t* file;
    const char16_t* directory;
    bool opens;
    INT_PTR error;  // when it does not open
  };
  // Traced through Outcome: "c:table.xls" has its colon at index 1, so it is not an address, and
  // because it starts with a drive it is not joined to any folder; the file is not found.
  // "c:\nowhere\table.xls" fails on its folder, which gives SE_ERR_PNF.
  const Case cases[] = {
      {u"http://shop.example.com/", nullptr, true, 0},
      {u"mailto:someone@example.com", nullptr, true, 0},
      {u"c:\\data\\table.xls", nullptr, true, 0},
      {u"C:\\DATA\\TABLE.XLS", nullptr, true, 0},  // names ignore case
      {u"c:\\data", nullptr, true, 0},             // a folder opens too
      {u"table.xls", u"c:\\data", true, 0},        // relative to the folder given
      {u"table.xls", u"c:\\data\\", true, 0},
      {u"c:\\data\\missing.xls", nullptr, false, SE_ERR_FNF},
      {u"c:\\nowhere\\table.xls", nullptr, false, SE_ERR_PNF},
      {u"c:table.xls", nullptr, false, SE_ERR_FNF},  // one letter is a drive, not a scheme
      {u"", nullptr, false, SE_ERR_FNF},
  };
  for (const Case& c : cases) {
    const INT_PTR result = Execute(c.file, c.directory);
    if (c.opens) {
      // The failure message narrows each UTF-16 unit to a char, which reads correctly for these
      // ASCII names.
      EXPECT_GT(result, 32) << std::string(c.file,
                                           c.file + std::char_traits<char16_t>::length(c.file));
    } else {
      EXPECT_EQ(result, c.error) << std::string(
          c.file, c.file + std::char_traits<char16_t>::length(c.file));
    }
  }
  // Every call is recorded, failures included: one record per case, eleven in all.
  EXPECT_EQ(shell::ShellExecutions().size(), std::size(cases));
}

TEST_F(ShellExecuteTest, RecordsEveryRequestAsMade) {
  HWND owner = reinterpret_cast<HWND>(0x1234);
  // The null verb is recorded as an empty string.
  ShellExecuteW(owner, nullptr, u"http://a.example/", u"-x", u"c:\\data", SW_SHOWMAXIMIZED);
  // A null file is recorded as empty and fails with SE_ERR_FNF.
  ShellExecuteW(nullptr, u"open", nullptr, nullptr, nullptr, SW_SHOWNORMAL);
  ASSERT_EQ(shell::ShellExecutions().size(), 2u);
  const shell::ShellExecuteRecord& first = shell::ShellExecutions()[0];
  EXPECT_EQ(first.owner, owner);
  EXPECT_EQ(first.verb, u"");
  EXPECT_EQ(first.file, u"http://a.example/");
  EXPECT_EQ(first.parameters, u"-x");
  EXPECT_EQ(first.directory, u"c:\\data");
  EXPECT_EQ(first.showCommand, SW_SHOWMAXIMIZED);
  EXPECT_GT(first.result, 32);
  const shell::ShellExecuteRecord& second = shell::ShellExecutions()[1];
  EXPECT_EQ(second.verb, u"open");
  EXPECT_EQ(second.file, u"");
  EXPECT_EQ(second.result, SE_ERR_FNF);

  shell::ResetShellRecords();
  EXPECT_TRUE(shell::ShellExecutions().empty());
}

}  // namespace
