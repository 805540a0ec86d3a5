// The export text, its file and whether it is opened.
#include <cartulane/export_text.h>
#include <cartulane/paste.h>
#include <gtest/gtest.h>
#include <suite_testing/file_bytes.h>
#include <machine/scoped_prefix.h>
#include <machine/write_failure.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>

#include "plain_table.h"

namespace {

using cartulane_test::PlainTable;
namespace fs = std::filesystem;

// The table the dialog shows before the first paste.
PlainTable StartupTable() {
  PlainTable table;
  // Column 0 is a Text column for the row number; the other three are Edit columns, so their data
  // cells start empty.
  table.InsertColumn(0, u"序号", ListCtrlEx::Text);
  table.InsertColumn(1, u"内容", ListCtrlEx::Edit);
  table.InsertColumn(2, u"内容1", ListCtrlEx::Edit);
  table.InsertColumn(3, u"内容2", ListCtrlEx::Edit);
  // Ten rows numbered 1 to 10 in column 0; TheStartupTable expects exactly these numbers.
  for (int row = 0; row < 10; ++row) {
    table.InsertItem(row);
    CString number;
    number.Format(u"%d", row + 1);
    table.SetItemText(row, 0, number);
  }
  return table;
}

// The names in `folder`, sorted.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator yields entries in no specified order, so sorting makes the comparison with
  // an expected list stable.
  std::sort(names.begin(), names.end());
  return names;
}

// UTF-16LE bytes with the byte-order mark.
std::string Utf16File(std::u16string_view text) {
  // FF FE is the UTF-16 little-endian byte-order mark.
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    // Each UTF-16 code unit is written low byte first, e.g. u'A' (0x0041) gives 0x41 then 0x00.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(BuildExportText, TheStartupTable) {
  std::u16string expected = u"序号\t内容\t内容1\t内容2\n";
  // Each data row is its number, three tabs for the empty Edit cells and a line feed; one char16_t
  // digit covers only 1 to 9, so row 10 is spelled out as u"10".
  for (int row = 1; row <= 10; ++row)
    expected +=
        std::u16string(row == 10 ? u"10" : std::u16string(1, static_cast<char16_t>(u'0' + row))) +
        u"\t\t\t\n";
  EXPECT_EQ(cartulane::BuildExportText(StartupTable()).Str(), expected);
}

TEST(BuildExportText, KeepsCarriageReturnsAndWritesAnEmptyTableAsItsHeader) {
  PlainTable pasted;
  cartulane::PasteAsIs(pasted, u"a\tb\r\nlong\tvalue\r\n");
  // A number column comes first and headings are prefixed by their position; each line's last cell
  // keeps its "\r" before the added "\n".
  EXPECT_EQ(cartulane::BuildExportText(pasted).Str(), u"序\t1.a\t2.b\r\n1\tlong\tvalue\r\n");
  PlainTable empty;
  cartulane::PasteAsIs(empty, u"");
  // An empty paste still yields one numbered heading, so the export is that header line alone.
  EXPECT_EQ(cartulane::BuildExportText(empty).Str(), u"序\t1.\n");
}

TEST(ExportFileName, JoinsWithoutChecks) {
  // Folder, backslash, name and ".xls" are joined as given: an empty folder gives a rooted path
  // and an empty name leaves ".xls" alone.
  EXPECT_EQ(cartulane::ExportFileName(u"c:\\out", u"list"), CString(u"c:\\out\\list.xls"));
  EXPECT_EQ(cartulane::ExportFileName(u"", u"list"), CString(u"\\list.xls"));
  EXPECT_EQ(cartulane::ExportFileName(u"c:\\out", u""), CString(u"c:\\out\\.xls"));
}

// The cause of the file exception that writing `fileName` raises, or -1 for none.
int WriteFailure(const CString& fileName) {
  try {
    cartulane::WriteUnicodeText(fileName, u"new\n");
  } catch (CFileException* e) {
    // The cause is copied before Delete, which frees the exception object; MFC throws file
    // exceptions as heap pointers that the catcher must delete.
    const int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

class ExportFile : public testing::Test {
 protected:
  // Each test gets a fresh prefix whose drive C already holds an out folder, so c:\out\list.xls
  // resolves under prefix_.DriveC().
  void SetUp() override { fs::create_directories(prefix_.DriveC() / "out"); }
  machine::ScopedPrefix prefix_;
};

TEST_F(ExportFile, WritesTheStartupTableByteForByte) {
  const CString text = cartulane::BuildExportText(StartupTable());
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(u"c:\\out\\list.xls", text));
  const std::string bytes = suite_testing::FileBytes(prefix_.DriveC() / "out" / "list.xls");
  // The file holds exactly the byte-order mark followed by each UTF-16 unit of the text.
  EXPECT_EQ(bytes, Utf16File(text.Str()));
  // Two bytes of mark plus two per character, so nothing such as a terminator is added.
  EXPECT_EQ(bytes.size(), 2u + 2u * static_cast<size_t>(text.GetLength()));
  // An existing regular file is one the export would open.
  EXPECT_TRUE(cartulane::ShouldOpenExport(u"c:\\out\\list.xls"));
}

TEST_F(ExportFile, OverwritesAnEarlierExport) {
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(u"c:\\out\\list.xls", u"a much longer first text\n"));
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(u"c:\\out\\list.xls", u"b\n"));
  // The shorter second text replaces the whole file, so no tail of the longer first text remains.
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "out" / "list.xls"), Utf16File(u"b\n"));
  // Overwriting leaves no other file beside list.xls.
  EXPECT_EQ(FileNames(prefix_.DriveC() / "out"), (std::vector<std::string>{"list.xls"}));
}

// The disk fills up halfway through the new export: the earlier one is kept whole, nothing
// is left beside it, and the error names the export and says the disk is full.
TEST_F(ExportFile, AFullDiskKeepsTheEarlierExport) {
  const std::u16string earlier(20000, u'e');
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(u"c:\\out\\list.xls", earlier.c_str()));
  const std::u16string larger(32768, u'n');
  // Both ENOSPC and EDQUOT must surface as diskFull, with the export's path in the message.
  for (int error : {ENOSPC, EDQUOT}) {
    const machine::ScopedWriteFailure full(error, 30000);
    try {
      cartulane::WriteUnicodeText(u"c:\\out\\list.xls", larger.c_str());
      ADD_FAILURE() << "the export did not fail";
    } catch (CFileException* e) {
      EXPECT_EQ(e->m_cause, CFileException::diskFull);
      WCHAR message[256] = {};
      e->GetErrorMessage(message, 256);
      EXPECT_EQ(std::u16string(message), u"Disk full while accessing c:\\out\\list.xls.");
      e->Delete();
    }
    // After each failed attempt the file still holds the earlier export byte for byte.
    EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "out" / "list.xls"), Utf16File(earlier));
    // No partial or temporary file remains beside it.
    EXPECT_EQ(FileNames(prefix_.DriveC() / "out"), (std::vector<std::string>{"list.xls"}));
  }
}

TEST_F(ExportFile, AFailedFirstExportLeavesNoFile) {
  const machine::ScopedWriteFailure full(ENOSPC, 4);
  EXPECT_EQ(WriteFailure(u"c:\\out\\list.xls"), CFileException::diskFull);
  // A failed first export leaves the folder empty rather than holding a truncated list.xls.
  EXPECT_TRUE(FileNames(prefix_.DriveC() / "out").empty());
}

TEST_F(ExportFile, AnEmptyFolderWritesToTheRootOfTheCurrentDrive) {
  // Making c:\out current shows that a leading backslash resolves against the drive root, not the
  // current folder.
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\out"));
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(cartulane::ExportFileName(u"", u"rooted"), u"x\n"));
  EXPECT_TRUE(fs::exists(prefix_.DriveC() / "rooted.xls"));
  EXPECT_TRUE(cartulane::ShouldOpenExport(u"\\rooted.xls"));
}

TEST_F(ExportFile, AnEmptyNameIsWrittenButNotOpened) {
  const CString name = cartulane::ExportFileName(u"c:\\out", u"");
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(name, u"x\n"));
  EXPECT_TRUE(fs::exists(prefix_.DriveC() / "out" / ".xls"));
  // The file named just ".xls" exists, but ShouldOpenExport still refuses it.
  EXPECT_FALSE(cartulane::ShouldOpenExport(name));
}

TEST_F(ExportFile, AFolderOfTheExportsNameIsNotOpened) {
  fs::create_directories(prefix_.DriveC() / "out" / "folder.xls");
  // A directory bearing the export's name is not opened as an export.
  EXPECT_FALSE(cartulane::ShouldOpenExport(u"c:\\out\\folder.xls"));
}

TEST_F(ExportFile, FailuresLeaveTheOldFileAndSayWhy) {
  ASSERT_NO_THROW(cartulane::WriteUnicodeText(u"c:\\out\\held.xls", u"old\n"));
  // Share mode 0 holds the file exclusively, so the next write fails with a sharing violation.
  const HANDLE held =
      CreateFileW(u"c:\\out\\held.xls", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteFailure(u"c:\\out\\held.xls"), CFileException::sharingViolation);
  CloseHandle(held);
  // The refused write left the old content intact.
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "out" / "held.xls"), Utf16File(u"old\n"));
  // A folder that does not exist is reported as badPath, and no export there is opened.
  EXPECT_EQ(WriteFailure(u"c:\\missing\\list.xls"), CFileException::badPath);
  EXPECT_FALSE(cartulane::ShouldOpenExport(u"c:\\missing\\list.xls"));
}

}  // namespace
