// CFontStatic: a static text that draws itself with a font, colours and alignment of its own;
// the font is made afresh for every painting, whatever WM_SETFONT says.
#pragma once

#include <afxwin.h>

class CFontStatic : public CStatic {
  DECLARE_DYNAMIC(CFontStatic)

 public:
  CFontStatic();

  // Without a background colour a transparent control paints only its letters; an opaque
  // one is first filled with COLOR_BTNFACE.
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  void SetBold(bool bold) { bold_ = bold; }
  void SetItalic(bool italic) { italic_ = italic; }
  void SetUnderline(bool underline) { underline_ = underline; }
  void SetStrikeOut(bool strikeOut) { strikeOut_ = strikeOut; }
  void SetAntialiased(bool antialiased) { antialiased_ = antialiased; }
  void SetBackgroundColour(COLORREF colour) {
    backgroundColour_ = colour;
    hasBackgroundColour_ = true;
  }
  // Centred wins over right-aligned; neither is left-aligned.
  void SetCentred(bool centred) { centred_ = centred; }
  void SetRightAligned(bool rightAligned) { rightAligned_ = rightAligned; }
  void SetFaceName(LPCWSTR faceName) { faceName_ = faceName; }
  void SetTextColour(COLORREF colour) { textColour_ = colour; }
  // Cell height in logical units, as CreateFontW takes a positive height.
  void SetFontHeight(int height) { fontHeight_ = height; }

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  UINT Format() const;

  bool transparent_ = false;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  bool antialiased_ = false;
  bool hasBackgroundColour_ = false;
  bool centred_ = false;
  bool rightAligned_ = false;
  CString faceName_;
  COLORREF textColour_ = 0;
  COLORREF backgroundColour_ = 0;
  int fontHeight_ = 8;
};
