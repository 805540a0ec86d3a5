// CFormView: a view made from a dialog template, with the template's controls. The form is
// created as a child dialog (whatever the template's own style), its size kept as the
// view's total size, and OnInitialUpdate writes the members into the controls.
#pragma once

#include "afx/view.h"

class CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)

 public:
  // Creates the form from its template over `rect`, as child `id` of `parent`; visible when
  // `style` says so. FALSE when the template is missing or creation failed.
  BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, CCreateContext* context = nullptr) override;
  // Writes the members into the controls (UpdateData(FALSE)), then the view's update.
  void OnInitialUpdate() override;
  // Dialog keys (Tab, arrows, Enter, Escape) move between the form's controls.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The controls draw themselves.
  void OnDraw(CDC* dc) override;
  // A form that stops being the active view remembers which of its controls had the focus.
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

  LPCWSTR m_lpszTemplateName = nullptr;

 protected:
  explicit CFormView(UINT templateId);
  explicit CFormView(LPCWSTR templateName);

  // Focus goes back to the control that had it, else to the first tab stop.
  afx_msg void OnSetFocus(CWnd* oldWnd);

  HWND m_hWndFocus = nullptr;

  DECLARE_MESSAGE_MAP()
};
