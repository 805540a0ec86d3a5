// The options form: start values, the handlers of its lists, check box and module size, the
// readouts the render writes, the output buttons and the two radio groups.
#include <desktop/input.h>

#include "parvane/qr/text_conversions.h"
#include "parvane/ui/resource.h"
#include "symbol_reader.h"
#include "tool_window_fixture.h"

namespace {

constexpr int kTextTab = CBottomView::kTextTab;

// The fixture opens the tool window for each test; as StartValues checks, the form starts on
// UTF-8, the second error level, index 0 of the version list and index 0 of the mask list.
class OptionsForm : public ToolWindowFixture {
 protected:
  // Opens the window and selects the free-text tab with `text`.
  void OpenWithText(const CString& text, LONG uiLanguage = kChineseHost) {
    Open(uiLanguage);
    ClickTab(kTextTab);
    SetFreeText(text);
  }
  // Reads the entry through the combo box itself, so expected strings keep the list's leading
  // padding, e.g. " L (7%)" or "   1".
  CString ListItem(int listId, int index) const {
    CString text;
    static_cast<CComboBox*>(Options().GetDlgItem(listId))->GetLBText(index, text);
    return text;
  }
  int ListCount(int listId) const {
    return static_cast<int>(Options().SendDlgItemMessage(listId, CB_GETCOUNT));
  }
  int Selection(int listId) const {
    return static_cast<int>(Options().SendDlgItemMessage(listId, CB_GETCURSEL));
  }
  // Types into the module-size edit and moves the focus away.
  void EnterModuleSize(const CString& text) {
    CWnd* edit = Options().GetDlgItem(IDC_MODULE_SIZE);
    edit->SetFocus();
    edit->SetWindowText(text);
    // Moving the focus to the level list is what makes the form correct the field; the pump runs
    // the focus messages before the test reads the text back.
    Options().GetDlgItem(IDC_LEVEL)->SetFocus();
    desktop::PumpMessages();
  }
};

TEST_F(OptionsForm, StartValues) {
  Open();
  EXPECT_EQ(ListCount(IDC_LEVEL), 4);
  EXPECT_EQ(ListItem(IDC_LEVEL, 0), CString(u" L (7%)"));
  EXPECT_EQ(ListItem(IDC_LEVEL, 3), CString(u" H (30%)"));
  // Index 1 is the second of the four levels, the level M that the readout test below relies on.
  EXPECT_EQ(Selection(IDC_LEVEL), 1);
  // 41 entries: AUTO at index 0, then versions 1 to 40 at indices 1 to 40, so an index equals its
  // version.
  EXPECT_EQ(ListCount(IDC_VERSION), 41);
  EXPECT_EQ(ListItem(IDC_VERSION, 0), CString(u"AUTO"));
  EXPECT_EQ(ListItem(IDC_VERSION, 1), CString(u"   1"));
  EXPECT_EQ(ListItem(IDC_VERSION, 40), CString(u"  40"));
  EXPECT_EQ(Selection(IDC_VERSION), 0);
  // Nine entries with mask n at index n + 1: index 1 shows "   0" and index 8 shows "   7".
  EXPECT_EQ(ListCount(IDC_MASK), 9);
  EXPECT_EQ(ListItem(IDC_MASK, 1), CString(u"   0"));
  EXPECT_EQ(ListItem(IDC_MASK, 8), CString(u"   7"));
  EXPECT_EQ(Selection(IDC_MASK), 0);
  EXPECT_EQ(Options().IsDlgButtonChecked(IDC_AUTO_EXTEND), BST_CHECKED);
  // Checked but disabled at the start, because index 0 of the version list is selected.
  EXPECT_FALSE(Enabled(IDC_AUTO_EXTEND));
  EXPECT_EQ(TextOf(IDC_MODULE_SIZE), CString(u"4"));
  int lower = 0, upper = 0;
  Options().m_moduleSizeSpin.GetRange(lower, upper);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 20);
  for (int id : {IDC_VERSION_READOUT, IDC_MASK_READOUT, IDC_RESOLUTION})
    EXPECT_EQ(TextOf(id), CString()) << id;
  for (int id : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Options().m_nTextEncoding, 1);
  EXPECT_EQ(Options().IsDlgButtonChecked(IDC_ENCODING_UTF8), BST_CHECKED);
  EXPECT_EQ(Options().m_bInitialised, 1);
}

TEST_F(OptionsForm, OnAnEnglishHostTheFormOpensInChineseWithEnglishSelected) {
  Open(kEnglishHost);
  EXPECT_EQ(Options().m_nUiLanguage, 1);
  EXPECT_EQ(Options().IsDlgButtonChecked(IDC_LANGUAGE_ENGLISH), BST_CHECKED);
  // The captions are still the Chinese ones although m_nUiLanguage already says English; only the
  // click below relabels them.
  EXPECT_EQ(TextOf(IDC_LEVEL_GROUP), CString(u"错误修正(L)"));
  EXPECT_EQ(TextOf(IDC_MAKE_VECTOR), CString(u"生成矢量"));

  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  const struct {
    int id;
    const char16_t* english;
  } captions[] = {{IDC_LEVEL_GROUP, u"Correction lever(L)"},
                  {IDC_VERSION_GROUP, u"Model(V)"},
                  {IDC_MASK_GROUP, u"Mask(P)"},
                  {IDC_MODULE_GROUP, u"Module Size(M)"},
                  {IDC_RESOLUTION_LABEL, u"DPI:"},
                  {IDC_COMMAND_GROUP, u"Command"},
                  {IDC_AUTO_EXTEND, u"Auto Zoom"},
                  {IDC_COPY_BITMAP, u"Copy to bmp"},
                  {IDC_PLACE_BITMAP, u"Make bmp"},
                  {IDC_MAKE_VECTOR, u"Make Vector"}};
  for (const auto& c : captions) EXPECT_EQ(TextOf(c.id), CString(c.english)) << c.id;
  EXPECT_EQ(TextOf(IDC_LANGUAGE_CHINESE), CString(u"中文简体"))
      << "the radio buttons keep their captions";
}

TEST_F(OptionsForm, ChoosingChineseOnAChineseHostRelabelsBack) {
  Open(kChineseHost);
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  EXPECT_EQ(TextOf(IDC_MASK_GROUP), CString(u"Mask(P)"));
  Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
  EXPECT_EQ(Options().m_nUiLanguage, 0);
  EXPECT_EQ(TextOf(IDC_MASK_GROUP), CString(u"掩码方式(P)"));
}

TEST_F(OptionsForm, AutoExtendIsEnabledExactlyForVersionsOneTo39) {
  Open();
  struct {
    int index;
    bool enabled;
  } cases[] = {{1, true}, {39, true}, {40, false}, {0, false}, {20, true}};
  for (const auto& c : cases) {
    Choose(IDC_VERSION, c.index);
    EXPECT_EQ(Enabled(IDC_AUTO_EXTEND), c.enabled) << c.index;
  }
}

TEST_F(OptionsForm, ModuleSizeIsBroughtIntoOneToTwentyWhenTheFieldIsLeft) {
  Open();
  struct {
    const char16_t* typed;
    const char16_t* kept;
  } cases[] = {{u"0", u"1"},  {u"25", u"20"}, {u"abc", u"1"},
               {u"-3", u"1"}, {u"7", u"7"},   {u"20", u"20"}};
  // All cases run on one form, so each typed value replaces the value the previous case kept.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EnterModuleSize(cases[i].typed);
    EXPECT_EQ(TextOf(IDC_MODULE_SIZE), CString(cases[i].kept)) << "case " << i;
  }
}

TEST_F(OptionsForm, ReadoutsShowWhatTheEncoderChose) {
  OpenWithText(u"parvane");
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString(u"(1)")) << "AUTO shows the version chosen";
  // With the mask left on AUTO, the readout is the mask the encoder chose in parentheses, three
  // characters in all.
  EXPECT_TRUE(TextOf(IDC_MASK_READOUT).GetLength() == 3 && TextOf(IDC_MASK_READOUT)[0] == u'(');
  EXPECT_EQ(Frame().m_preview.Side(), 29);
  // "parvane" fits version 1: its 21 modules plus a four-module margin on each side give 29, and
  // at the default module size 4 that is 29 * 4 = 116 pixels.
  EXPECT_EQ(TextOf(IDC_RESOLUTION), CString(u"116 * 116"));
  for (int id : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_TRUE(Enabled(id)) << id;

  // Index 3 + 1 selects mask 3, since index 0 is AUTO.
  Choose(IDC_MASK, 3 + 1);
  EXPECT_EQ(TextOf(IDC_MASK_READOUT), CString()) << "a chosen mask shows nothing";
  Choose(IDC_VERSION, 1);
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString()) << "the requested version was used";

  // Version 1 cannot hold 30 bytes at level M: auto-extend raises it to 3, or the symbol fails.
  SetFreeText(u"parvane QR code generator 2013");
  // Auto-extend is checked, so the requested version 1 is raised and the readout names the version
  // actually used.
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString(u"(3)"));
  Click(*Options().GetDlgItem(IDC_AUTO_EXTEND));
  EXPECT_EQ(Options().IsDlgButtonChecked(IDC_AUTO_EXTEND), BST_UNCHECKED);
  // Unchecking rebuilds at version 1, which cannot hold the text, so all readouts empty and all
  // three outputs are disabled.
  EXPECT_FALSE(Frame().m_bHaveSymbol);
  for (int id : {IDC_VERSION_READOUT, IDC_MASK_READOUT, IDC_RESOLUTION})
    EXPECT_EQ(TextOf(id), CString()) << id;
  for (int id : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(OptionsForm, ModuleSizeChangesTheOutputSizeReadout) {
  OpenWithText(u"parvane");
  struct {
    const char16_t* size;
    const char16_t* readout;
  } cases[] = {{u"1", u"29 * 29"}, {u"20", u"580 * 580"}, {u"21", u""},
               {u"0", u""},        {u"x", u""},           {u"10", u"290 * 290"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // No focus change here, so the value is not clamped as in the test above; the pump delivers
    // the edit's change notification that updates the readout.
    Options().GetDlgItem(IDC_MODULE_SIZE)->SetWindowText(cases[i].size);
    desktop::PumpMessages();
    EXPECT_EQ(TextOf(IDC_RESOLUTION), CString(cases[i].readout)) << "case " << i;
  }
}

// The symbol's bytes follow the radio buttons at once: code-page bytes, then UTF-8 again.
TEST_F(OptionsForm, TheEncodingRadioButtonsReEncode) {
  OpenWithText(u"二维码 parvane");
  const std::string utf8 = ToUtf8Bytes(u"二维码 parvane");
  const std::string ansi = ToAnsiBytes(u"二维码 parvane");
  // The text must give different bytes in the two encodings, otherwise the checks below could not
  // tell which one the symbol holds.
  ASSERT_NE(utf8, ansi);
  EXPECT_EQ(DecodePreviewBytes(Frame().m_preview), utf8);
  // The kanji button sets m_nTextEncoding to 0 and re-encodes at once, without another edit of the
  // text.
  Click(*Options().GetDlgItem(IDC_ENCODING_KANJI));
  EXPECT_EQ(Options().m_nTextEncoding, 0);
  EXPECT_TRUE(Frame().m_bHaveSymbol);
  EXPECT_EQ(DecodePreviewBytes(Frame().m_preview), ansi);
  Click(*Options().GetDlgItem(IDC_ENCODING_UTF8));
  EXPECT_EQ(Options().m_nTextEncoding, 1);
  EXPECT_EQ(DecodePreviewBytes(Frame().m_preview), utf8);
}

}  // namespace
