// The round trip: a vector symbol of version 7, level Q, mask 5 placed in the host's
// document shows on its main window; the capture window, driven by the mouse, saves it; the
// decoding library reads it; the free-text page and the options come back as they were made,
// and the symbol encoded again equals the first one module for module. For a UTF-8 text and
// for a text in the code page, each with its encoding line.
#include <desktop/input.h>
#include <suite_testing/case_name.h>

#include "capture_fixture.h"
#include "parvane/qr/text_conversions.h"
#include "parvane/ui/resource.h"

namespace {

struct RoundTripCase {
  const char* name;
  const char16_t* text;
  int encoding;  // 0 code page (the Kanji radio button), 1 UTF-8
  const char16_t* encodingLine;
};

class RoundTrip : public CaptureFixture, public testing::WithParamInterface<RoundTripCase> {
 protected:
  std::vector<bool> PreviewModules() const {
    std::vector<bool> modules;
    const CQrPreview& preview = Frame().m_preview;
    for (int y = 0; y < preview.Side(); ++y)
      for (int x = 0; x < preview.Side(); ++x) modules.push_back(preview.IsDark(x, y));
    return modules;
  }
  // The box of the black pixels on the host's page: the symbol as the host shows it.
  CRect SymbolOnScreen() const {
    CRect client;
    GetClientRect(hostWindow_->Handle(), &client);
    MapWindowPoints(hostWindow_->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    HDC screen = GetDC(nullptr);
    for (int y = client.top; y < client.bottom; ++y) {
      for (int x = client.left; x < client.right; ++x) {
        if (GetPixel(screen, x, y) != RGB(0, 0, 0)) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    ReleaseDC(nullptr, screen);
    return box;
  }
};

TEST_P(RoundTrip, TheCapturedSymbolComesBackModuleForModule) {
  const RoundTripCase& c = GetParam();
  OpenTextPage(false);  // the host's window stays, with the symbol on it
  InstallDecoder(PARVANE_DECODER_PATH);
  // The user puts the tool window beside the host's, off its page.
  Form().SetWindowPos(nullptr, 1000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (c.encoding == 0) Click(*Options().GetDlgItem(IDC_ENCODING_KANJI));
  SetFreeText(c.text);
  Choose(IDC_VERSION, 7);
  Choose(IDC_LEVEL, 2);
  Choose(IDC_MASK, 5 + 1);
  ASSERT_TRUE(Frame().m_bHaveSymbol);
  EXPECT_EQ(TextOf(IDC_MASK_READOUT), CString()) << "mask 5 as asked";
  const std::vector<bool> made = PreviewModules();
  Options().GetDlgItem(IDC_MODULE_SIZE)->SetWindowText(u"10");
  Click(*Options().GetDlgItem(IDC_MAKE_VECTOR));
  hostWindow_->Refresh();

  // Everything changed before the capture: the decoding must bring it back.
  SetFreeText(u"something else");
  Choose(IDC_VERSION, 0);
  Choose(IDC_LEVEL, 1);
  Choose(IDC_MASK, 0);

  const CRect symbol = SymbolOnScreen();
  ASSERT_GT(symbol.Width(), 150) << "the symbol is on the host's window";
  ASSERT_NEAR(symbol.Width(), symbol.Height(), 1);
  CRect area = symbol;
  area.InflateRect(15, 15);
  ClickCapture({
      [&] {
        ASSERT_NE(RunningCaptureWindow(), nullptr);
        desktop::InjectDrag(area.TopLeft(), area.BottomRight());
      },
      [&] { desktop::InjectDoubleClick(area.CenterPoint()); },
  });

  EXPECT_EQ(EditText(), CString(c.text));
  EXPECT_EQ(Selection(IDC_VERSION), 7);
  EXPECT_EQ(Selection(IDC_LEVEL), 2);
  EXPECT_EQ(Selection(IDC_MASK), 5 + 1);
  CString info;
  Text().GetDlgItemText(IDC_TEXT_ENCODING_INFO, info);
  EXPECT_EQ(info, CString(c.encodingLine));
  EXPECT_TRUE(Frame().m_bHaveSymbol);
  EXPECT_EQ(PreviewModules(), made) << "the symbol encoded again equals the captured one";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RoundTrip,
    testing::Values(RoundTripCase{"Utf8", u"https://www.pandrel.example/ 二维码往返", 1,
                                  u"编码：国际通用\r\n"},
                    RoundTripCase{"CodePage", u"二维码 测试", 0, u"编码：日文kanji\r\n"}),
    suite_testing::CaseName());

}  // namespace
