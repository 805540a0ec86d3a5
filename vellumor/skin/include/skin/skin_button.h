// CSkinButton: an owner-drawn push button that paints itself into a memory bitmap: what lies
// under it in its parent's buffer, a picture chosen by its state, and its caption. In strip
// mode the picture holds whole-button frames side by side (normal, hover, pressed, disabled);
// in frame mode it holds three equal thirds (normal, hover, pressed), each drawn as a
// nine-grid with 5-pixel borders stretched to the button.
#pragma once

#include <afxwin.h>

#include <gdiplus.h>

#include "skin/memory_buffer.h"

class CSkinButton : public CButton {
  DECLARE_DYNAMIC(CSkinButton)

 public:
  CSkinButton() = default;
  ~CSkinButton() override;

  // Loads PNG `pictureId`; a picture that is missing or cannot be decoded leaves the button
  // without one, and then it paints nothing at all.
  void SetButtonImage(bool frameMode, UINT pictureId);
  void SetButtonTextColor(COLORREF colour);

  // Makes the memory bitmap for the client size when needed and paints into it.
  void PrepareButton();
  // Paints into the memory bitmap and copies it to the screen.
  void RedrawButton();
  void PaintButton();

  void DrawItem(LPDRAWITEMSTRUCT item) override;

  bool IsHover() const { return hover_; }
  bool IsPressed() const { return pressed_; }

 protected:
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnMouseHover(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  void PaintStripFrame();
  void PaintThird();
  void RefreshSkinnedGrandparent();
  void PaintCaption();
  // The dotted focus rectangle, inside the border, while the button has the focus.
  void PaintFocus();
  void ReleaseResources();

  MemoryBuffer memory_;  // the button's finished image
  int width_ = 0;
  int height_ = 0;
  Gdiplus::Image* picture_ = nullptr;
  bool frameMode_ = false;
  bool hover_ = false;
  bool pressed_ = false;
  bool disabled_ = false;
  bool tracking_ = false;
  COLORREF textColour_ = 0;
};
