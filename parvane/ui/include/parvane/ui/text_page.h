// The free-text page (tab 1): a multi-line edit whose text is encoded at every change, the
// check box that hides the host's main window during a screen capture, the capture button,
// the label of the encodings a recognition found and a link to the maker's web shop.
#pragma once

#include <afxwin.h>

class CMainFrame;

class c_text : public CDialog {
  DECLARE_DYNAMIC(c_text)

 public:
  c_text();

  void DoDataExchange(CDataExchange* dx) override;
  // The check box from c:\pandrel\qr.ini, the capture button's caption by the host's
  // language, and the introductory text (nothing is rendered).
  BOOL OnInitDialog() override;

  // The capture button's caption by the host's user-interface language.
  void InitCaptureButtonCaption();
  // The capture button's caption by the options form's language, which turns English on a
  // host that is not Chinese; the encoding label is shown.
  void RelabelTextPage();
  // Decodes the capture file with the decoding library: the text, version, level and mask of
  // the last symbol found (a failure's message as the text), one line a symbol in
  // m_strEncodingInfo. False when the library could not be loaded or lacks an entry point:
  // then only the text (saying so) is set.
  bool DecodeCapturedQr(CString& text, int& version, int& level, int& mask);

  CString m_strText;                   // edit 3011: the text to encode
  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window
  CButton m_captureButton;             // 1013
  CString m_strEncodingInfo;           // static 32465: the encodings the last recognition found
  CStatic m_encodingInfoLabel;         // 32465
  int m_nHideHostWindow = 0;           // check box 32466

 protected:
  // Takes the controls' values and renders again.
  afx_msg void OnTextChange();
  // Hides the tool window (and the host's, when the check box says so), runs the capture
  // window, shows them again and puts what the capture decodes into the page and the options.
  afx_msg void OnCaptureAndRecognise();

  DECLARE_MESSAGE_MAP()
};
