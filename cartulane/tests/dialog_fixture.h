// The program's dialog, made modeless on the desktop and driven with injected input.
#pragma once

#include <cartulane_app/quillmere_dlg.h>
#include <machine/scoped_prefix.h>

#include <string>
#include <vector>

namespace cartulane_test {

// Puts `text` on the clipboard as CF_TEXT in the ANSI code page, or empties it (nullptr),
// with `owner` as the clipboard's owner.
void SetClipboardText(HWND owner, const char16_t* text);

std::vector<std::u16string> Headings(ListCtrlEx::CListCtrlEx& list);
// Every row's cells, joined by "|".
std::vector<std::u16string> Rows(ListCtrlEx::CListCtrlEx& list);

class DialogFixture {
 public:
  DialogFixture();
  ~DialogFixture();

  // Clicks the dialog's control `id` and runs the messages it causes.
  void ClickButton(int id);
  void SetField(int id, const char16_t* text);
  std::u16string Field(int id) const;

  machine::ScopedPrefix prefix;
  CQuillmereDlg dialog;
};

}  // namespace cartulane_test
