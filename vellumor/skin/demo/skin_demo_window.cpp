/*
 * Builds a skinned demo window: a skinned frame with a close item, and a child page of skinned
 * buttons, check boxes and a static line. Create makes the frame, adds the close item, builds the
 * page and only then places the items and shows everything. A click on the close item posts a
 * system close.
 */
#include "skin_demo_window.h"

#include "skin/skin_pictures.h"
#include "skin/skin_toolkit.h"

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_NOTIFY;
constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr COLORREF kWhite = RGB(255, 255, 255);

void Skin(CSkinButton& button, bool frameMode, UINT picture) {
  button.SetButtonImage(frameMode, picture);
  // After the image is set, a mouse move at (1,1) is sent to the button.
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
}

void WhiteCaption(CDibCheckButton& box) {
  box.SetTextColours(kWhite, kWhite);
  // The colours are only stored, so the box is invalidated here to repaint with them.
  box.Invalidate();
}

}  // namespace

BOOL CSkinDemoPage::CreatePage(CWnd* parent) {
  // The page is made hidden from the dialog class; Create shows it once it has been placed.
  if (!CreateEx(0, u"#32770", u"", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 500, 300), parent, 0))
    return FALSE;
  strip.Create(u"", kButtonStyle, CRect(170, 0, 330, 40), this, IDC_DEMO_STRIP);
  Skin(strip, false, IDP_SKIN_INSTALL);
  link.Create(u"作者博客", kButtonStyle, CRect(170, 65, 250, 85), this, IDC_DEMO_LINK);
  link.SetButtonTextColor(kWhite);
  Skin(link, true, IDP_SKIN_SMALL_BUTTON);
  other.Create(u"卸载插件", kButtonStyle, CRect(250, 65, 330, 85), this, IDC_DEMO_OTHER);
  other.SetButtonTextColor(kWhite);
  Skin(other, true, IDP_SKIN_SMALL_BUTTON);

  firstBox.Create(u"X8", kBoxStyle, CRect(150, 105, 210, 125), this, IDC_DEMO_FIRST_BOX);
  secondBox.Create(u"X8 64位", kBoxStyle, CRect(210, 105, 290, 125), this, IDC_DEMO_SECOND_BOX);
  firstBox.SendMessage(BM_SETCHECK, 1);
  WhiteCaption(firstBox);
  WhiteCaption(secondBox);

  line.Create(u"支持CorelDRAW版本X4以上所有，本机未检测到　X4　X5",
              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_CENTERIMAGE | SS_EDITCONTROL,
              CRect(2, 135, 508, 165), this, IDC_DEMO_LINE);
  line.SetTextColour(kWhite);
  line.SetTransparent(true);
  line.SetCentred(true);
  // Applied after all controls exist so each child gets the stock font.
  SetFontRecursive(m_hWnd, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return TRUE;
}

BOOL CSkinDemoWindow::Create() {
  if (!CreateSkinWindow(u"vellumor skin", 500, 400)) return FALSE;
  AddSkinItem(IDC_DEMO_CLOSE, u"", IDP_SKIN_CLOSE, 100, 2, 39, 30);
  if (!page.CreatePage(this)) return FALSE;
  // 500 - 39 = 461 puts the 39-wide close item flush with the window's right edge.
  MoveItem(IDC_DEMO_CLOSE, 500 - 39, 0);
  page.MoveWindow(2, 240, 496, 158);
  SetSkinBackground(160, 100, 10, 60);
  page.ShowWindow(SW_SHOW);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CSkinDemoWindow::OnSkinItemClick(int id) {
  // Posted, so the close is handled after this click's handling returns.
  if (id == IDC_DEMO_CLOSE) PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}
