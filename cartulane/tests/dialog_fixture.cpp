/*
 * Provides test helpers that put text on the clipboard and read a list control's headings and rows
 * back as UTF-16 strings. It also holds a fixture that creates the program's dialog modeless,
 * clicks its controls through injected input and runs the resulting messages after each step. The
 * fixture's prefix member is declared before the dialog, so it is built first and destroyed last.
 */
#include "dialog_fixture.h"

#include <cartulane/ansi_text.h>
#include <desktop/input.h>
#include <gtest/gtest.h>

#include <cstring>

namespace cartulane_test {

void SetClipboardText(HWND owner, const char16_t* text) {
  ASSERT_TRUE(::OpenClipboard(owner));
  ::EmptyClipboard();
  if (text != nullptr) {
    const std::string ansi = cartulane::ToAnsi(text);
    // The extra byte holds the terminating zero that CF_TEXT text needs.
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, ansi.size() + 1);
    std::memcpy(::GlobalLock(block), ansi.c_str(), ansi.size() + 1);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
  }
  ::CloseClipboard();
}

std::vector<std::u16string> Headings(ListCtrlEx::CListCtrlEx& list) {
  std::vector<std::u16string> out;
  for (int column = 0; column < list.GetColumnCount(); ++column) {
    // Headings longer than 255 characters come back cut to fit this buffer.
    WCHAR buffer[256] = {};
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT;
    info.pszText = buffer;
    info.cchTextMax = 256;
    list.GetColumn(column, &info);
    out.emplace_back(buffer);
  }
  return out;
}

std::vector<std::u16string> Rows(ListCtrlEx::CListCtrlEx& list) {
  std::vector<std::u16string> out;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::u16string joined;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
      // Unlike PlainTable::DataRows, column 0 is included here, so a row reads "1|ab|1\r".
      joined += (column > 0 ? u"|" : u"") + list.GetItemText(row, column).Str();
    }
    out.push_back(joined);
  }
  return out;
}

DialogFixture::DialogFixture() {
  // The desktop registers its predefined classes ("Button", which the framework's link class
  // copies) only when it is first used; until it does so by itself, use it first.
  ::GetDesktopWindow();
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The dialog is created from its resource without a modal loop; the pump then runs its start-up
  // messages.
  EXPECT_TRUE(dialog.Create(IDD_CARTULANE_DIALOG));
  desktop::PumpMessages();
}

DialogFixture::~DialogFixture() {
  if (::IsWindow(dialog.m_hWnd)) dialog.DestroyWindow();
  desktop::PumpMessages();
}

void DialogFixture::ClickButton(int id) {
  desktop::AdvanceTime(1000);
  CRect rect;
  dialog.GetDlgItem(id)->GetWindowRect(&rect);
  // The click lands on the control's screen centre, so the control must be showing and uncovered.
  desktop::InjectClick(rect.CenterPoint());
  desktop::PumpMessages();
}

void DialogFixture::SetField(int id, const char16_t* text) {
  dialog.SetDlgItemText(id, text);
}

std::u16string DialogFixture::Field(int id) const {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text.Str();
}

}  // namespace cartulane_test
