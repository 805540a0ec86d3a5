// CDialog: a window made from a dialog template of the module's resources, modal (DoModal
// runs the framework's modal loop) or modeless (Create). OnInitDialog writes the members
// into the controls; OnOK reads them back and ends the dialog.
#pragma once

#include "afx/cwnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);

  using CWnd::Create;  // CWnd's form stays an overload, not hidden
  // Modeless: creates the dialog as a window of its own (or a child, by its template's
  // style) of `parent`. FALSE when the template is missing or creation failed.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
  // Modeless, from a template in memory (which must stay valid while the call runs).
  virtual BOOL CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);
  // Makes DoModal use a template in memory, which must stay valid until DoModal returns.
  BOOL InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);
  // Modal: creates the dialog, disables its owner, runs the modal loop until EndDialog and
  // destroys the window. Returns the EndDialog value, or -1 when the dialog could not be made.
  virtual INT_PTR DoModal();
  // Runs the template's initialisation data, then writes the members into the controls;
  // on failure the dialog ends with -1.
  virtual BOOL OnInitDialog();
  void EndDialog(int result);

  BOOL PreTranslateMessage(MSG* msg) override;

  LPCWSTR m_lpszTemplateName = nullptr;
  LPCDLGTEMPLATEW m_lpDialogTemplate = nullptr;  // used instead of the named template when set
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  virtual void OnOK();
  virtual void OnCancel();
  // Creates the window from the template in memory or else the named one, bound to this
  // object. Null parent: no owner.
  BOOL CreateFromTemplate(HWND parent);

  DECLARE_MESSAGE_MAP()
};

// The dialog procedure of the framework's dialogs: sends WM_INITDIALOG to OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// CDialogEx: a dialog with the framework's extended look: an optional background colour
// for the dialog and its static texts.
class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  explicit CDialogEx(LPCWSTR templateName, CWnd* parent = nullptr)
      : CDialog(templateName, parent) {}

  ~CDialogEx() override;
  void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);

 protected:
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

  DECLARE_MESSAGE_MAP()

 private:
  COLORREF background_ = 0;
  HBRUSH backgroundBrush_ = nullptr;  // null: the usual look
};
