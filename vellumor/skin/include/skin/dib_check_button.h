// CDibCheckButton: an owner-drawn check box that keeps its own on/off state and paints a
// 15 x 15 box from the bitmap strip 157 (seven frames: on, off, on under the pointer, off
// under the pointer, pressed, on disabled, off disabled) with its caption beside it. Its
// parent hears of clicks through BN_CLICKED and reads the state with BM_GETCHECK.
#pragma once

#include <afxwin.h>

class CDibCheckButton : public CButton {
  DECLARE_DYNAMIC(CDibCheckButton)

 public:
  CDibCheckButton() = default;

  using CButton::Create;  // CWnd's form stays an overload, not hidden
  // Creates the control as an automatic check box.
  BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;

  // The caption's colour without and with the focus; the owner invalidates the control.
  void SetTextColours(COLORREF normal, COLORREF current) {
    normalTextColour_ = normal;
    currentTextColour_ = current;
  }

  // The frame of the strip shown now (0 to 6).
  int GetFrame() const { return frame_; }

 protected:
  void PreSubclassWindow() override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg LRESULT OnSetCheck(WPARAM state, LPARAM);
  afx_msg LRESULT OnGetCheck(WPARAM, LPARAM);
  afx_msg LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnMouseHover(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);

  DECLARE_MESSAGE_MAP()

 private:
  void Toggle();
  void Paint(CDC& dc, UINT itemState);
  void DrawBox(CDC& dc, int y);

  int kind_ = 0;
  int on_ = 0;
  BOOL disabledLook_ = FALSE;
  BOOL hover_ = FALSE;
  BOOL tracking_ = FALSE;
  BOOL pressed_ = FALSE;
  int bitmapId_ = 0;
  int frame_ = 1;
  int frameSet_ = 0;
  int framesPerSet_ = 7;
  int captionGap_ = 4;
  COLORREF normalTextColour_ = 0;
  COLORREF focusTextColour_ = 0xFFFFFF;
  COLORREF currentTextColour_ = 0;
  CString caption_;
};
