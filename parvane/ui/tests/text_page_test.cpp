// The free-text page: the check box from qr.ini, the capture button's captions by language,
// the encoding label, the introductory text, one full re-encoding per typed character, and
// the link to the maker's shop.
#include <afxlinkctrl.h>
#include <desktop/input.h>
#include <desktop/responder.h>
#include <shell/records.h>

#include <optional>
#include <string>

#include "parvane/ui/resource.h"
#include "symbol_reader.h"
#include "tool_window_fixture.h"

namespace {

// Every test that writes this file does so before Open, which reads it when the page starts.
constexpr char16_t kSettingsFile[] = u"c:\\pandrel\\qr.ini";

class TextPage : public ToolWindowFixture {
 protected:
  c_text& Text() const { return Bottom().m_textPage; }
  // Hides the fixture's TextOf: this one reads controls of the free-text page instead of the
  // options form.
  CString TextOf(int id) const {
    CString text;
    Text().GetDlgItemText(id, text);
    return text;
  }
  CString CaptureCaption() const { return TextOf(IDC_TEXT_CAPTURE); }
};

TEST_F(TextPage, TheCheckBoxStartsFromQrIni) {
  // The no-file case comes first, ahead of the cases that write the file. A leading blank is
  // skipped and only leading digits count, so " 1" and "1x" read as 1 and "abc" as 0. The value 7
  // is neither state and leaves the box clear.
  struct {
    std::optional<std::string> file;
    UINT checked;
  } cases[] = {
      {std::nullopt, BST_CHECKED},                   // no file
      {"[other]\r\nm_showmain=0\r\n", BST_CHECKED},  // no key in the section
      {"[main]\r\nm_showmain=0\r\n", BST_UNCHECKED},
      {"[main]\r\nm_showmain=abc\r\n", BST_UNCHECKED},  // no digits read as 0
      {"[main]\r\nm_showmain= 1\r\n", BST_CHECKED},
      {"[main]\r\nm_showmain=1x\r\n", BST_CHECKED},   // the leading digits count
      {"[main]\r\nm_showmain=7\r\n", BST_UNCHECKED},  // no check state: clear
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.value_or("(no file)"));
    if (c.file) WriteHostFile(kSettingsFile, *c.file);
    Open();
    EXPECT_EQ(Text().IsDlgButtonChecked(IDC_TEXT_HIDE_HOST), c.checked);
    // UpdateData(TRUE) copies the box into m_nHideHostWindow, which must follow its state: 1 when
    // checked, 0 otherwise.
    Text().UpdateData(TRUE);
    EXPECT_EQ(Text().m_nHideHostWindow, c.checked == BST_CHECKED ? 1 : 0);
    Close();
  }
}

TEST_F(TextPage, CaptureButtonCaptionsByHostAndOptionsLanguage) {
  // A host language of 0 gets the same English captions as 1033.
  struct {
    LONG host;
    const char16_t* atStart;
    const char16_t* afterTabChange;
  } cases[] = {{kChineseHost, u"从文本对象中读取", u"截屏识别 文本"},
               {kEnglishHost, u"Read from textshape", u"ScreenShot to TEXT"},
               {0, u"Read from textshape", u"ScreenShot to TEXT"}};  // a host that cannot tell
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    Open(c.host);
    EXPECT_EQ(CaptureCaption(), CString(c.atStart));
    // The tab change relabels the capture button from its start caption to the screenshot caption.
    ClickTab(1);
    EXPECT_EQ(CaptureCaption(), CString(c.afterTabChange));
    // Chinese on the options form gives Chinese only on a Chinese host.
    Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
    EXPECT_EQ(CaptureCaption(), CString(c.afterTabChange));
    Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
    EXPECT_EQ(CaptureCaption(), CString(u"ScreenShot to TEXT"));
    // None of the clicks may raise a message box.
    EXPECT_TRUE(desktop::MessageBoxes().empty());
    Close();
  }
}

TEST_F(TextPage, StartsWithTheIntroductionAnEmptyEncodingLabelAndNoRender) {
  // m_showmain=0 leaves the hide-host box clear.
  WriteHostFile(kSettingsFile, "[main]\r\nm_showmain=0\r\n");
  Open();
  EXPECT_EQ(TextOf(IDC_TEXT_EDIT),
            CString(u"本识别程序具有自动匹配原二维码参数功能，完美仿制新浪、微信、UC等二维码"));
  EXPECT_EQ(Text().m_strText, TextOf(IDC_TEXT_EDIT));
  EXPECT_EQ(TextOf(IDC_TEXT_ENCODING_INFO), CString()) << "the template's caption is gone";
  EXPECT_FALSE(Frame().m_bHaveSymbol) << "setting the text renders nothing";
  EXPECT_EQ(TextOf(IDC_TEXT_HIDE_HOST), CString(u"隐藏\r\nCDR"));
  ClickTab(1);
  EXPECT_TRUE(Text().GetDlgItem(IDC_TEXT_ENCODING_INFO)->IsWindowVisible());
  EXPECT_EQ(Frame().SelectedText(false), Text().m_strText);
}

TEST_F(TextPage, EveryTypedCharacterReEncodesOnce) {
  Open();
  ClickTab(1);
  Click(*Text().GetDlgItem(IDC_TEXT_EDIT));
  desktop::InjectKey('A', false, true);
  const std::u16string typed = u"QR 二维码\nok";  // "\n": the Enter key
  std::u16string expected;
  for (char16_t c : typed) {
    const int renders = RendersOf([&] {
      desktop::TypeText(std::u16string(1, c));
      desktop::PumpMessages();
    });
    // The edit stores Enter as "\r\n", so the expected text grows by two units there and by one
    // for any other character. The count in the failure message is in UTF-16 units.
    expected += c == u'\n' ? u"\r\n" : std::u16string(1, c);
    EXPECT_EQ(renders, 1) << "after " << expected.size() << " characters";
    EXPECT_EQ(Text().m_strText, CString(expected));
    EXPECT_EQ(Frame().SelectedText(false), CString(expected));
  }
  // The preview, decoded back, carries the whole typed text.
  EXPECT_EQ(DecodePreview(Frame().m_preview), std::optional<std::string>("QR 二维码\r\nok"));
  // Deleting re-encodes too.
  EXPECT_EQ(RendersOf([] {
              desktop::InjectKey(VK_BACK);
              desktop::PumpMessages();
            }),
            1);
  // Backspace removed only the last character.
  EXPECT_EQ(Text().m_strText, CString(u"QR 二维码\r\no"));
}

TEST_F(TextPage, TheTemplatePlacesEveryControl) {
  Open();
  ExpectTemplateLayout(Text(), {{IDC_TEXT_HIDE_HOST, 10, 6, 30, 16},
                                {IDC_TEXT_CAPTURE, 39, 4, 39, 23},
                                {IDC_TEXT_SHOP_LINK, 85, 3, 202, 11},
                                {IDC_TEXT_ENCODING_INFO, 188, 16, 100, 11},
                                {IDC_TEXT_EDIT, 9, 29, 285, 57}});
}

TEST_F(TextPage, TheLinkOpensTheMakersShop) {
  Open();
  // FromHandlePermanent finds an object only if MFC holds one for this handle, and
  // DYNAMIC_DOWNCAST yields null unless that object is a CMFCLinkCtrl. The assert therefore checks
  // that the control is subclassed as a link.
  auto* link = DYNAMIC_DOWNCAST(
      CMFCLinkCtrl, CWnd::FromHandlePermanent(Text().GetDlgItem(IDC_TEXT_SHOP_LINK)->m_hWnd));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetTarget(), CString(u"http://shop.pandrel.example/"));
  // The link must be showing for the injected click to land on it.
  ClickTab(CBottomView::kTextTab);
  // Clears earlier records, so the count below holds only this click's requests.
  shell::ResetShellRecords();
  Click(*link);
  ASSERT_EQ(shell::ShellExecutions().size(), 1u) << "one click, one request";
  const shell::ShellExecuteRecord& opened = shell::ShellExecutions()[0];
  EXPECT_EQ(opened.verb, u"") << "the default verb: the browser";
  EXPECT_EQ(opened.file, u"http://shop.pandrel.example/");
  EXPECT_EQ(opened.showCommand, SW_SHOWNORMAL);
}

}  // namespace
