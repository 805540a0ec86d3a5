// The program's dialog: start-up, the paste commands through the clipboard, settings,
// folder pickers, picture names and export, all through the real controls.
#include <cartulane_app/quillmere_app.h>
#include <desktop/idle.h>
#include <desktop/input.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>
#include <listctrl/in_place_edit.h>
#include <machine/write_failure.h>
#include <suite_testing/file_bytes.h>
#include <shell/records.h>
#include <suite_testing/case_name.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dialog_fixture.h"

namespace {

using cartulane_test::DialogFixture;
using cartulane_test::Headings;
using cartulane_test::Rows;
using cartulane_test::SetClipboardText;
using Texts = std::vector<std::u16string>;
namespace fs = std::filesystem;

// Builds expected texts from counts; the digits are ASCII, so widening each char is exact.
std::u16string Decimal(size_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

TEST(QuillmereDlg, StartsWithTheTableOfTenRowsAndEmptyFields) {
  DialogFixture f;
  EXPECT_EQ(Headings(f.dialog.m_list), (Texts{u"序号", u"内容", u"内容1", u"内容2"}));
  Texts rows;
  // Row numbers as text: digits 1 to 9 from '0' + i, and "10" written out.
  for (int i = 1; i <= 10; ++i)
    rows.push_back(
        std::u16string(i == 10 ? u"10" : std::u16string(1, static_cast<char16_t>(u'0' + i))) +
        u"|||");
  EXPECT_EQ(Rows(f.dialog.m_list), rows);
  EXPECT_EQ(f.dialog.m_list.GetColumnKind(0), ListCtrlEx::Text);
  EXPECT_EQ(f.dialog.m_list.GetColumnKind(1), ListCtrlEx::Edit);
  EXPECT_EQ(f.dialog.m_list.GetColumnKind(3), ListCtrlEx::Edit);
  EXPECT_FALSE(f.dialog.m_list.GetStyle() & LVS_SINGLESEL);
  // The extended style must be exactly these two flags and no others.
  EXPECT_EQ(f.dialog.m_list.GetExtendedStyle(), DWORD{LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES});
  for (int id : {IDC_XLSPATH, IDC_FILENAME, IDC_PICPATH, IDC_REPORT})
    EXPECT_EQ(f.Field(id), u"") << id;
  EXPECT_TRUE(f.dialog.GetExStyle() & WS_EX_TOPMOST);
  // The hidden controls exist but stay invisible.
  for (int id : {IDC_HIDDEN_EXCEL_OPEN, IDC_HIDDEN_DEDUP, IDC_HIDDEN_SORT}) {
    EXPECT_FALSE(f.dialog.GetDlgItem(id)->IsWindowVisible()) << id;
  }
  EXPECT_TRUE(f.dialog.GetDlgItem(IDC_PASTE_AS_IS)->IsWindowVisible());
}

TEST(QuillmereDlg, PastesTheThreeLineExample) {
  DialogFixture f;
  // Splitting happens only at "\n", so each "\r" stays on the last cell, giving the heading
  // "2.数\r" and the cell "1\r".
  SetClipboardText(f.dialog.m_hWnd, u"名称\t数\r\nab\t1\r\nc\t2\r\n");
  f.ClickButton(IDC_PASTE_AS_IS);
  EXPECT_EQ(Headings(f.dialog.m_list), (Texts{u"序", u"1.名称", u"2.数\r"}));
  // A row stays only when its cells hold more characters than the table has columns. "ab" and
  // "1\r" make 4 against 3 columns, "c" and "2\r" make only 3, and the empty piece after the last
  // line feed makes 0.
  EXPECT_EQ(Rows(f.dialog.m_list), (Texts{u"1|ab|1\r"}));
  EXPECT_EQ(f.dialog.m_list.GetColumnKind(0), ListCtrlEx::CheckBox);
  EXPECT_EQ(f.dialog.m_list.GetColumnKind(1), ListCtrlEx::Text);
  // The paste auto-sizes only columns from 1 on, so the number column keeps a width of 40.
  EXPECT_EQ(f.dialog.m_list.GetColumnWidth(0), 40);
}

// One clipboard text for the as-is paste, with the headings and rows the list must show
// afterwards.
struct DialogPasteCase {
  const char* name;
  const char16_t* clipboard;  // null: no text on the clipboard
  Texts headings;
  Texts rows;
};

class DialogPastes : public testing::TestWithParam<DialogPasteCase> {};

TEST_P(DialogPastes, BuildTheList) {
  DialogFixture f;
  SetClipboardText(f.dialog.m_hWnd, GetParam().clipboard);
  f.ClickButton(IDC_PASTE_AS_IS);
  EXPECT_EQ(Headings(f.dialog.m_list), GetParam().headings);
  EXPECT_EQ(Rows(f.dialog.m_list), GetParam().rows);
}

// With no text, splitting gives one empty header cell, hence the heading "1.". Percent signs pass
// into headings unchanged. Extra cells are dropped, and "only one cell" (13 characters against 3
// columns) stays with its second cell empty.
INSTANTIATE_TEST_SUITE_P(Cases, DialogPastes,
                         testing::Values(DialogPasteCase{"NoText", nullptr, {u"序", u"1."}, {}},
                                         DialogPasteCase{"PercentSigns",
                                                         u"%\t%d%%s\nsome value\tother value",
                                                         {u"序", u"1.%", u"2.%d%%s"},
                                                         {u"1|some value|other value"}},
                                         DialogPasteCase{
                                             "MoreAndFewerCells",
                                             u"a\tb\nfirst\tsecond\tlost\nonly one cell",
                                             {u"序", u"1.a", u"2.b"},
                                             {u"1|first|second", u"2|only one cell|"}}),
                         suite_testing::CaseName());

// Long rows between rows with fewer cells than the header, some of them too short to stay:
// every line in its place, numbered without gaps.
TEST(QuillmereDlg, PastesManyRowsShorterThanTheHeaderBetweenLongOnes) {
  // Every four lines hold two full rows, one dropped "xyz" and one short row, so 200000 lines
  // leave 150000 rows.
  constexpr int kLines = 200000;
  std::u16string clipboard = u"编号\t品名\t规格\r\n";
  Texts rows;
  for (int line = 0; line < kLines; ++line) {
    const std::u16string n = Decimal(static_cast<size_t>(line));
    if (line % 2 == 0) {
      clipboard += u"A" + n + u"\t品" + n + u"\t规格" + n + u"\r\n";
      rows.push_back(u"A" + n + u"|品" + n + u"|规格" + n + u"\r");
    } else if (line % 4 == 1) {
      clipboard += u"xyz\r\n";  // 4 characters with 4 columns: no row
    } else {
      clipboard += u"short " + n + u"\r\n";
      // A short line keeps its "\r" on its only cell and leaves the other two columns empty.
      rows.push_back(u"short " + n + u"\r||");
    }
  }
  // Numbers are added afterwards and count only kept rows, so dropped lines leave no gaps.
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = Decimal(row + 1) + u"|" + rows[row];
  DialogFixture f;
  SetClipboardText(f.dialog.m_hWnd, clipboard.c_str());
  f.ClickButton(IDC_PASTE_AS_IS);
  EXPECT_EQ(Headings(f.dialog.m_list), (Texts{u"序", u"1.编号", u"2.品名", u"3.规格\r"}));
  EXPECT_EQ(Rows(f.dialog.m_list), rows);
}

TEST(QuillmereDlg, FillDownAndRepeatByQuantityButtons) {
  DialogFixture f;
  SetClipboardText(f.dialog.m_hWnd, u"品名\t数量\t备注\r\nApple\t2\tred one\r\n\t1\tgreen one\r\n");
  f.ClickButton(IDC_FILL_DOWN);
  // The empty piece after the last line feed takes "Apple", long enough to stay.
  EXPECT_EQ(Rows(f.dialog.m_list),
            (Texts{u"1|Apple|2|red one\r", u"2|Apple|1|green one\r", u"3|Apple||"}));
  // Repeat by quantity works on the clipboard text, not on the filled list. The "Apple" line
  // appears twice, the line with an empty name once, and the header stays once as headings.
  f.ClickButton(IDC_REPEAT_BY_QUANTITY);
  EXPECT_EQ(Rows(f.dialog.m_list),
            (Texts{u"1|Apple|2|red one\r", u"2|Apple|2|red one\r", u"3||1|green one\r"}));
}

// Too many lines, or a long line repeated into too much text: one message naming both
// ceilings, and the table as it was.
TEST(QuillmereDlg, ATooLargeQuantityIsRefusedWithAMessage) {
  // tooMany asks for 2000000000 copies of one line. tooLong repeats a line of 2008 characters a
  // million times, about two billion characters.
  const std::u16string tooMany = u"名\t数量\nmany\t2000000000";
  const std::u16string tooLong = u"名\t数量\n" + std::u16string(2000, u'w') + u"\t1000000";
  for (const std::u16string& clipboard : {tooMany, tooLong}) {
    DialogFixture f;
    desktop::ClearMessageBoxes();
    SetClipboardText(f.dialog.m_hWnd, clipboard.c_str());
    f.ClickButton(IDC_REPEAT_BY_QUANTITY);
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop::MessageBoxes()[0].text,
              u"数量合计超过 1048576 行或 33554432 个字符，无法生成。表格未改变。");
    EXPECT_TRUE(desktop::MessageBoxes()[0].style & MB_ICONEXCLAMATION);
    EXPECT_EQ(Headings(f.dialog.m_list), (Texts{u"序号", u"内容", u"内容1", u"内容2"}));
    EXPECT_EQ(Rows(f.dialog.m_list).size(), 10u);
  }
}

TEST(QuillmereDlg, PictureNamesFromThePictureFolder) {
  DialogFixture f;
  // One file sits in a subfolder, so the search must go down into sub to find it.
  fs::create_directories(f.prefix.DriveC() / "pics" / "sub");
  std::ofstream(f.prefix.DriveC() / "pics" / "red.jpg") << "x";
  std::ofstream(f.prefix.DriveC() / "pics" / "sub" / "red-large.png") << "x";
  desktop::ClearMessageBoxes();
  // "red" occurs in both titles, so the expected first row rests on red's own title being listed
  // first.
  SetClipboardText(f.dialog.m_hWnd, u"\"编号\"\t名称\r\nred\tapple\r\nred-large\tmelon\r\n");

  f.ClickButton(IDC_MATCH_PICTURES);  // no folder yet
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"请先设置好搜索路径");
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, std::u16string(AfxGetAppName()));
  EXPECT_TRUE(desktop::MessageBoxes()[0].style & MB_ICONEXCLAMATION);
  // The refusal leaves the start-up table in place.
  EXPECT_EQ(Headings(f.dialog.m_list)[0], u"序号");

  f.SetField(IDC_PICPATH, u"c:\\pics");
  f.ClickButton(IDC_MATCH_PICTURES);
  // The path takes column 1, so data headings are numbered from 2.
  EXPECT_EQ(Headings(f.dialog.m_list), (Texts{u"序", u"1.path", u"2.编号", u"3.名称\r"}));
  EXPECT_EQ(Rows(f.dialog.m_list), (Texts{u"1|red|red|apple\r", u"2|red-large|red-large|melon\r"}));
}

TEST(QuillmereDlg, FolderPickersFillTheirFieldOrLeaveIt) {
  DialogFixture f;
  f.SetField(IDC_XLSPATH, u"c:\\before");
  // A cancelled picker gives no answer and leaves the field as it was.
  desktop::ScriptFolderAnswer(std::nullopt);
  f.ClickButton(IDC_CHOOSE_EXPORT_FOLDER);
  EXPECT_EQ(f.Field(IDC_XLSPATH), u"c:\\before");

  fs::create_directories(f.prefix.DriveC() / "out");
  desktop::ScriptFolderAnswer(u"c:\\out");
  f.ClickButton(IDC_CHOOSE_EXPORT_FOLDER);
  EXPECT_EQ(f.Field(IDC_XLSPATH), u"c:\\out");
  // The title and owner are checked on the last request the picker received.
  EXPECT_EQ(desktop::FolderRequests().back().title, u"从下面选择文件或文件夹:");
  EXPECT_EQ(desktop::FolderRequests().back().owner, f.dialog.m_hWnd);

  desktop::ScriptFolderAnswer(u"c:\\out");
  // The picture folder button fills its own field from the same kind of answer.
  f.ClickButton(IDC_CHOOSE_PICTURE_FOLDER);
  EXPECT_EQ(f.Field(IDC_PICPATH), u"c:\\out");
}

TEST(QuillmereDlg, ExportsTheStartupTableAndOpensIt) {
  DialogFixture f;
  fs::create_directories(f.prefix.DriveC() / "out");
  f.SetField(IDC_XLSPATH, u"c:\\out");
  f.SetField(IDC_FILENAME, u"表");
  const size_t opened = shell::ShellExecutions().size();
  f.ClickButton(IDC_EXPORT);
  // The file holds a byte-order mark, then headings and cells joined by tabs, with each line ended
  // by "\n" only.
  std::u16string expected = u"\uFEFF序号\t内容\t内容1\t内容2\n";
  for (int i = 1; i <= 10; ++i)
    expected +=
        std::u16string(i == 10 ? u"10" : std::u16string(1, static_cast<char16_t>(u'0' + i))) +
        u"\t\t\t\n";
  const std::string bytes = suite_testing::FileBytes(f.prefix.DriveC() / "out" / "表.xls");
  // The text is UTF-16, two bytes per character, with nothing after the last line.
  ASSERT_EQ(bytes.size(), expected.size() * 2);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2),
            expected);
  // After writing, the shell opens the file exactly once, with the "open" verb, no owner window
  // and SW_SHOWNORMAL.
  ASSERT_EQ(shell::ShellExecutions().size(), opened + 1);
  EXPECT_EQ(shell::ShellExecutions().back().verb, u"open");
  EXPECT_EQ(shell::ShellExecutions().back().file, u"c:\\out\\表.xls");
  EXPECT_EQ(shell::ShellExecutions().back().owner, nullptr);
  EXPECT_EQ(shell::ShellExecutions().back().showCommand, SW_SHOWNORMAL);
}

TEST(QuillmereDlg, AnExportThatCannotBeWrittenReportsTheFileError) {
  DialogFixture f;
  desktop::ClearMessageBoxes();
  // The folder does not exist, so the export cannot be created.
  f.SetField(IDC_XLSPATH, u"c:\\missing");
  f.SetField(IDC_FILENAME, u"list");
  const size_t opened = shell::ShellExecutions().size();
  f.ClickButton(IDC_EXPORT);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  // The message names the full export path, nothing is opened, and the dialog stays up with its
  // table.
  EXPECT_NE(desktop::MessageBoxes()[0].text.find(u"c:\\missing\\list.xls"), std::u16string::npos);
  EXPECT_EQ(shell::ShellExecutions().size(), opened);
  EXPECT_EQ(Rows(f.dialog.m_list).size(), 10u);
  EXPECT_TRUE(::IsWindow(f.dialog.m_hWnd));
}

TEST(QuillmereDlg, AnExportOnAFullDiskSaysSoAndKeepsTheEarlierOne) {
  DialogFixture f;
  fs::create_directories(f.prefix.DriveC() / "out");
  f.SetField(IDC_XLSPATH, u"c:\\out");
  f.SetField(IDC_FILENAME, u"list");
  f.ClickButton(IDC_EXPORT);
  // The first export of the start-up table is the file that must survive.
  const std::string earlier = suite_testing::FileBytes(f.prefix.DriveC() / "out" / "list.xls");
  SetClipboardText(f.dialog.m_hWnd,
                   u"name\tcount\r\nfirst long row\t12\r\nsecond long row\t34\r\n");
  f.ClickButton(IDC_PASTE_AS_IS);
  desktop::ClearMessageBoxes();
  const size_t opened = shell::ShellExecutions().size();
  {
    // Within this scope writes fail with ENOSPC, so the second export cannot finish.
    const machine::ScopedWriteFailure full(ENOSPC, 16);
    f.ClickButton(IDC_EXPORT);
  }
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  // The message names the export, not the part file written beside it. The earlier file is byte
  // for byte unchanged, because the new one replaces it only once whole.
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"Disk full while accessing c:\\out\\list.xls.");
  EXPECT_EQ(suite_testing::FileBytes(f.prefix.DriveC() / "out" / "list.xls"), earlier);
  EXPECT_EQ(shell::ShellExecutions().size(), opened);
}

// Runs the dialog modally; `act` works on it once it is up, then ends it.
void RunModal(CQuillmereDlg& dialog, const std::function<void(HWND)>& act) {
  // The callback acts only once, and only after the dialog has a window; its return value tells
  // whether it acted.
  bool done = false;
  desktop::ScopedIdleDriver driver([&] {
    if (done || dialog.m_hWnd == nullptr) return false;
    done = true;
    act(dialog.m_hWnd);
    return true;
  });
  // DoModal returns only after act has ended the dialog.
  dialog.DoModal();
}

TEST(QuillmereDlg, TheCloseButtonSavesTheExportFieldsAndEscapeDoesNot) {
  machine::ScopedPrefix prefix;
  // The folder of the settings file read at the end must exist before the dialog saves into it.
  fs::create_directories(prefix.DriveC() / "pandrel");
  {
    CQuillmereDlg dialog;
    RunModal(dialog, [](HWND hwnd) {
      SetDlgItemTextW(hwnd, IDC_XLSPATH, u"d:\\导出");
      SetDlgItemTextW(hwnd, IDC_FILENAME, u"清单");
      SetDlgItemTextW(hwnd, IDC_PICPATH, u"d:\\pics");
      // Closing through the system menu saves the export folder and file name.
      PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
  }
  {
    CQuillmereDlg dialog;
    RunModal(dialog, [](HWND hwnd) {
      WCHAR text[64] = {};
      GetDlgItemTextW(hwnd, IDC_XLSPATH, text, 64);
      EXPECT_EQ(std::u16string(text), u"d:\\导出");
      GetDlgItemTextW(hwnd, IDC_FILENAME, text, 64);
      EXPECT_EQ(std::u16string(text), u"清单");
      GetDlgItemTextW(hwnd, IDC_PICPATH, text, 64);
      // The picture folder is not restored, although it was set before closing.
      EXPECT_EQ(std::u16string(text), u"");
      SetDlgItemTextW(hwnd, IDC_FILENAME, u"不保存");
      // Escape ends the dialog without saving, so the changed file name is not stored.
      desktop::InjectKey(VK_ESCAPE);
    });
  }
  WCHAR stored[64] = {};
  // The stored name is still the one the close button saved.
  GetPrivateProfileStringW(u"orvalin", u"m_filename", u"", stored, 64, u"c:\\pandrel\\bg.ini");
  EXPECT_EQ(std::u16string(stored), u"清单");
}

// Inside the running dialog, Enter and Esc end the in-place edit and never reach the dialog,
// which would end on either; it ends only when the test ends it.
TEST(QuillmereDlg, EnterAndEscapeInTheCellEditorEndTheEditNotTheDialog) {
  machine::ScopedPrefix prefix;
  CQuillmereDlg dialog;
  // Screen centre of a cell, the target for injected double clicks.
  const auto cellPoint = [&](int row, int column) {
    CRect cell;
    EXPECT_TRUE(dialog.m_list.GetCellRect(row, column, cell));
    dialog.m_list.ClientToScreen(&cell);
    return cell.CenterPoint();
  };
  const auto editorOpen = [] {
    return ::IsWindow(ListCtrlEx::CInPlaceEdit::GetInstance()->m_hWnd) != FALSE;
  };
  // A result that tells this test's ending apart from the dialog ending itself.
  constexpr int kEndedByTheTest = 77;
  // Each step runs on its own idle call, after the input the step before it injected.
  const std::vector<std::function<void()>> steps = {
      [&] {
        desktop::InjectDoubleClick(cellPoint(1, 1));
        desktop::TypeText(u"新的");
      },
      [&] {
        ASSERT_TRUE(editorOpen());
        desktop::InjectKey(VK_RETURN);
      },
      [&] {
        EXPECT_FALSE(editorOpen());
        // Enter commits the typed text into the cell.
        EXPECT_EQ(dialog.m_list.GetItemText(1, 1), CString(u"新的"));
        desktop::AdvanceTime(1000);
        desktop::InjectDoubleClick(cellPoint(2, 1));
        desktop::TypeText(u"thrown away");
      },
      [&] {
        ASSERT_TRUE(editorOpen());
        desktop::InjectKey(VK_ESCAPE);
      },
      [&] {
        EXPECT_FALSE(editorOpen());
        // Escape discards the typed text, so the cell stays empty.
        EXPECT_EQ(dialog.m_list.GetItemText(2, 1), CString(u""));
        dialog.EndDialog(kEndedByTheTest);
      },
  };
  std::size_t next = 0;
  desktop::ScopedIdleDriver driver([&] {
    if (next == steps.size() || dialog.m_hWnd == nullptr) return false;
    steps[next++]();
    return true;
  });
  EXPECT_EQ(dialog.DoModal(), kEndedByTheTest);
  // All steps ran, so every check inside them was reached.
  EXPECT_EQ(next, steps.size());
}

// The application asks the restart manager for restart support and no other flags.
TEST(QuillmereApp, AsksForRestartSupportOnly) {
  EXPECT_EQ(static_cast<CQuillmereApp*>(AfxGetApp())->m_dwRestartManagerSupportFlags,
            DWORD{AFX_RESTART_MANAGER_SUPPORT_RESTART});
}

}  // namespace
