/*
 * Runs the business-card page. Data exchange binds the eight contact edits to members. Any change
 * to them rebuilds a MECARD string from the filled fields and writes it into the real-content
 * edit, whose text is what the frame encodes. Editing the real-content edit by hand skips the
 * rebuild and only renders. Labels come from one table in Chinese or English: first by the host's
 * language, later by the options form.
 */
#include "parvane/ui/card_page.h"

#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "ui_language.h"

namespace {

struct Label {
  CString c_card::*member;
  const char16_t* chinese;
  const char16_t* english;
};

// Each entry writes one label member through a pointer to member, so ShowLabels needs no code per
// field.
constexpr Label kLabels[] = {
    {&c_card::m_strNameLabel, u"姓名：", u"Name:"},
    {&c_card::m_strPhoneLabel, u"电话：", u"Phone:"},
    {&c_card::m_strUnitLabel, u"单位：", u"Unit:"},
    {&c_card::m_strRealContentLabel, u"真实内容：", u"Real content:"},
    {&c_card::m_strPositionLabel, u"职务：", u"Position:"},
    {&c_card::m_strQqLabel, u"qq：", u"QQ:"},
    {&c_card::m_strHomePageLabel, u"http://", u"http://"},
    {&c_card::m_strEmailLabel, u"E_mail：", u"E_mail:"},
    {&c_card::m_strAddressLabel, u"地址：", u"Address:"},
};

// The prefix already holds the field tag and its colon; the escaped value and a ";" follow it.
struct CardField {
  CString c_card::*member;
  const char16_t* prefix;
};

// The card's fields in the order readers expect them, whatever their place on the form.
constexpr CardField kCardFields[] = {
    {&c_card::m_strName, u"N:"},       {&c_card::m_strUnit, u"ORG:"},
    {&c_card::m_strPosition, u"TIL:"}, {&c_card::m_strPhone, u"TEL:"},
    {&c_card::m_strHomePage, u"URL:"}, {&c_card::m_strEmail, u"EMAIL:"},
    {&c_card::m_strAddress, u"ADR:"},  {&c_card::m_strQq, u"NOTE:QQ:"},
};

}  // namespace

// Walks the value once and puts a backslash before each special character: "a;b" becomes "a\;b",
// and "C:\x" becomes "C\:\\x".
CString EscapeMecardValue(const CString& value) {
  CString escaped;
  for (int i = 0; i < value.GetLength(); ++i) {
    const WCHAR c = value[i];
    if (c == u'\\' || c == u';' || c == u':' || c == u',') escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

IMPLEMENT_DYNAMIC(c_card, CDialog)

BEGIN_MESSAGE_MAP(c_card, CDialog)
ON_EN_CHANGE(IDC_CARD_NAME, OnContactChange)
ON_EN_CHANGE(IDC_CARD_PHONE, OnContactChange)
ON_EN_CHANGE(IDC_CARD_POSITION, OnContactChange)
ON_EN_CHANGE(IDC_CARD_ADDRESS, OnContactChange)
ON_EN_CHANGE(IDC_CARD_QQ, OnContactChange)
ON_EN_CHANGE(IDC_CARD_EMAIL, OnContactChange)
ON_EN_CHANGE(IDC_CARD_HOME_PAGE, OnContactChange)
ON_EN_CHANGE(IDC_CARD_UNIT, OnContactChange)
ON_EN_CHANGE(IDC_CARD_REAL_CONTENT, OnRealContentChange)
END_MESSAGE_MAP()

c_card::c_card() : CDialog(IDD_CARD_PAGE) {}

void c_card::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_CARD_NAME, m_strName);
  DDX_Text(dx, IDC_CARD_PHONE, m_strPhone);
  DDX_Text(dx, IDC_CARD_POSITION, m_strPosition);
  DDX_Text(dx, IDC_CARD_ADDRESS, m_strAddress);
  DDX_Text(dx, IDC_CARD_QQ, m_strQq);
  DDX_Text(dx, IDC_CARD_EMAIL, m_strEmail);
  DDX_Text(dx, IDC_CARD_HOME_PAGE, m_strHomePage);
  DDX_Text(dx, IDC_CARD_UNIT, m_strUnit);
  DDX_Text(dx, IDC_CARD_REAL_CONTENT, m_strRealContent);
  DDX_Text(dx, IDC_CARD_NAME_LABEL, m_strNameLabel);
  DDX_Text(dx, IDC_CARD_PHONE_LABEL, m_strPhoneLabel);
  DDX_Text(dx, IDC_CARD_UNIT_LABEL, m_strUnitLabel);
  DDX_Text(dx, IDC_CARD_REAL_CONTENT_LABEL, m_strRealContentLabel);
  DDX_Text(dx, IDC_CARD_POSITION_LABEL, m_strPositionLabel);
  DDX_Text(dx, IDC_CARD_QQ_LABEL, m_strQqLabel);
  DDX_Text(dx, IDC_CARD_HOME_PAGE_LABEL, m_strHomePageLabel);
  DDX_Text(dx, IDC_CARD_EMAIL_LABEL, m_strEmailLabel);
  DDX_Text(dx, IDC_CARD_ADDRESS_LABEL, m_strAddressLabel);
}

BOOL c_card::OnInitDialog() {
  CDialog::OnInitDialog();
  InitCardLabels();
  return TRUE;
}

void c_card::InitCardLabels() {
  ShowLabels(!HostUsesChinese());
}

void c_card::RelabelCardFields() {
  CRightView* options = g_pMainFrame ? g_pMainFrame->m_pRightView : nullptr;
  if (options == nullptr) return;
  ShowLabels(FollowUiLanguage(*options) != 0);
}

void c_card::ShowLabels(bool english) {
  for (const Label& label : kLabels) this->*label.member = english ? label.english : label.chinese;
  // UpdateData(FALSE) writes every member back, the edits included, so each edit shows its
  // member's value afterwards.
  UpdateData(FALSE);
  // The labels are child windows: without them the page would show them only once the
  // message loop runs.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

void c_card::BuildMecardText() {
  // Reads every edit first, so the card is built from what is typed now.
  UpdateData(TRUE);
  m_strMecard = u"MECARD:";
  for (const CardField& field : kCardFields) {
    const CString& value = this->*field.member;
    // Blanks count as filled: only a field without any character is left out.
    if (value.IsEmpty()) continue;
    m_strMecard += field.prefix;
    // Unescaped, a ";" or ":" typed into a field would end the field for every reader.
    m_strMecard += EscapeMecardValue(value);
    m_strMecard += u';';
  }
  // The closing ";" after the last field's own ";" ends the card: name Li and phone 123 alone give
  // "MECARD:N:Li;TEL:123;;", and all fields empty give "MECARD:;".
  m_strMecard += u';';
  // The real-content edit is overwritten, so any hand edit there is replaced at the next contact
  // change.
  m_strRealContent = m_strMecard;
  // The exchange ignores the controls' change notifications, so this renders once.
  UpdateData(FALSE);
  // Until the tool window sets m_pMainFrame, the edit is updated but nothing is rendered.
  if (m_pMainFrame) m_pMainFrame->RenderQr();
}

void c_card::OnContactChange() {
  BuildMecardText();
}

void c_card::OnRealContentChange() {
  // Reads the edits without rebuilding the card, so the hand-edited text is what RenderQr encodes.
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->RenderQr();
}
