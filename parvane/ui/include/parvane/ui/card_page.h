// The business-card page (tab 0): eight contact fields whose every change rebuilds a MECARD
// text into the real-content field and encodes it; the real-content field can be edited by
// hand, and its text is what the render encodes.
#pragma once

#include <afxwin.h>

class CMainFrame;

class c_card : public CDialog {
  DECLARE_DYNAMIC(c_card)

 public:
  c_card();

  void DoDataExchange(CDataExchange* dx) override;
  // The controls get the members, then the labels of the host's language.
  BOOL OnInitDialog() override;

  // Labels by the host's user-interface language: Chinese on 2052, else English.
  void InitCardLabels();
  // Labels by the options form's language, which turns English on a host that is not Chinese.
  void RelabelCardFields();
  // The filled contact fields as a MECARD text into the real-content field, then one render.
  void BuildMecardText();

  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window
  CString m_strName;                   // edit 7001
  CString m_strPhone;                  // edit 7002
  CString m_strPosition;               // edit 7003
  CString m_strAddress;                // edit 7004
  CString m_strQq;                     // edit 7005
  CString m_strEmail;                  // edit 7006
  CString m_strHomePage;               // edit 7007
  CString m_strUnit;                   // edit 7009
  CString m_strMecard;                 // the card while it is built
  CString m_strRealContent;            // edit 7010: the text to encode
  CString m_strNameLabel;              // static 32441
  CString m_strPhoneLabel;             // static 32442
  CString m_strUnitLabel;              // static 32443
  CString m_strRealContentLabel;       // static 32444
  CString m_strPositionLabel;          // static 32445
  CString m_strQqLabel;                // static 32446
  CString m_strHomePageLabel;          // static 32447
  CString m_strEmailLabel;             // static 32448
  CString m_strAddressLabel;           // static 32449

 protected:
  afx_msg void OnContactChange();
  afx_msg void OnRealContentChange();

  DECLARE_MESSAGE_MAP()

 private:
  // Every label in English or Chinese, written into the controls; the page is redrawn.
  void ShowLabels(bool english);
};

// `value` as a MECARD field value: "\", ";", ":" and "," escaped with a backslash.
CString EscapeMecardValue(const CString& value);
