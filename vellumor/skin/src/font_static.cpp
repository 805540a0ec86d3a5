/*
 * A static control that paints its own text. On each paint it fills the background according to
 * its settings, makes a font from its fields, draws the word-wrapped text and deletes the font
 * again.
 */
#include "skin/font_static.h"

IMPLEMENT_DYNAMIC(CFontStatic, CStatic)

BEGIN_MESSAGE_MAP(CFontStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CFontStatic::CFontStatic() : faceName_(u"MS Sans Serif") {}

void CFontStatic::PreSubclassWindow() {
  // SS_NOTIFY lets the static send its click notifications to the parent.
  ModifyStyle(0, SS_NOTIFY, SWP_NOSIZE);
  CStatic::PreSubclassWindow();
}

UINT CFontStatic::Format() const {
  // Centred wins over right-aligned; with neither set, the text is left-aligned.
  const UINT alignment = centred_ ? DT_CENTER : rightAligned_ ? DT_RIGHT : DT_LEFT;
  return alignment | DT_WORDBREAK | DT_NOPREFIX;
}

void CFontStatic::OnPaint() {
  CPaintDC dc(this);
  CString text;
  GetWindowText(text);
  CRect client;
  GetClientRect(&client);

  if (hasBackgroundColour_) {
    dc.FillSolidRect(&client, backgroundColour_);
  } else if (!transparent_) {
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  }
  dc.SetTextColor(textColour_);
  dc.SetBkMode(TRANSPARENT);

  // Bold here means FW_HEAVY.
  const HFONT font =
      CreateFontW(fontHeight_, 0, 0, 0, bold_ ? FW_HEAVY : FW_NORMAL, italic_, underline_,
                  strikeOut_, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                  antialiased_ ? ANTIALIASED_QUALITY : DEFAULT_QUALITY, 0, faceName_);
  if (font == nullptr) {
    // When the font cannot be made, only the background is drawn.
    AfxMessageBox(u"Font could not be created!", MB_OK);
    return;
  }
  const HGDIOBJ previous = dc.SelectObject(font);
  dc.DrawText(text, &client, Format());
  dc.SelectObject(previous);
  DeleteObject(font);
}
