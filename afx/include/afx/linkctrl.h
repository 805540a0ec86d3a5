// CMFCLinkCtrl: the framework's link button (window class "MfcLink"). It draws its caption
// as an underlined link and, when clicked, opens its address with the shell: the prefix
// followed by the address, or by the caption when no address is set. A dialog's link
// buttons get their objects and settings from the framework's dialog initialisation data.
#pragma once

#include "afx/controls/button.h"

// The window class of link buttons in dialog templates.
#define AFX_LINK_CLASS u"MfcLink"

// Carries a framework control's settings from dialog initialisation data: wParam the
// length, lParam the bytes (8-bit text in the ANSI code page).
#define WM_MFC_INITCTRL 0x037F

class CMFCLinkCtrl : public CButton {
  DECLARE_DYNAMIC(CMFCLinkCtrl)

 public:
  CMFCLinkCtrl() = default;

  void SetURL(LPCWSTR url) { m_strURL = url; }
  void SetURLPrefix(LPCWSTR prefix) { m_strPrefix = prefix; }
  void SetTooltip(LPCWSTR tooltip) { m_strTooltip = tooltip; }
  const CString& GetURL() const { return m_strURL; }
  const CString& GetURLPrefix() const { return m_strPrefix; }
  const CString& GetTooltip() const { return m_strTooltip; }
  // What a click opens.
  CString GetTarget() const;

  // Reads the settings "<MFCLink_Url>", "<MFCLink_UrlPrefix>" and "<MFCLink_Tooltip>" of
  // dialog initialisation data; settings that are absent stay as they are.
  void ApplyInitData(const CString& data);

  BOOL m_bAlwaysUnderlineText = TRUE;
  // TRUE: a click is an ordinary button click for the parent and opens nothing.
  BOOL m_bDefaultClickProcess = FALSE;
  // The framework made this object for a dialog's control and deletes it with the window.
  BOOL m_bAutoDestroy = FALSE;

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  afx_msg BOOL OnClicked();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg LRESULT OnInitControl(WPARAM length, LPARAM data);

  CString m_strURL;
  CString m_strPrefix;
  CString m_strTooltip;

  DECLARE_MESSAGE_MAP()
};

// Registers the framework's control classes ("MfcLink") for the resource module's dialogs.
void AfxRegisterMFCCtrlClasses();
