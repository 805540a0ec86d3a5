/*
 * A button subclass that draws itself as a hyperlink and opens its target through the shell when
 * clicked. The target is the stored URL or, when that is empty, the caption, with an optional
 * prefix in front. URL, prefix and tooltip can arrive as tagged text in WM_MFC_INITCTRL.
 * PreSubclassWindow makes the button owner-drawn so DrawItem paints it, and
 * AfxRegisterMFCCtrlClasses registers AFX_LINK_CLASS as a module copy of the system button class.
 */
#include "afx/linkctrl.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "afx/cdc.h"
#include "afx/module_state.h"
#include "afx/msg_crackers.h"

IMPLEMENT_DYNAMIC(CMFCLinkCtrl, CButton)

BEGIN_MESSAGE_MAP(CMFCLinkCtrl, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_SETCURSOR()
ON_MESSAGE(WM_MFC_INITCTRL, OnInitControl)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

// The text between "<tag>" and "</tag>" in `data`, or nullopt.
std::optional<CString> Setting(const CString& data, const char16_t* tag) {
  // For the tag MFCLink_Url the markers are <MFCLink_Url> and </MFCLink_Url>; only the first
  // opening marker counts, and the closing one is searched after it.
  const CString open = CString(u"<") + tag + u">";
  const CString close = CString(u"</") + tag + u">";
  const int start = data.Find(open);
  if (start < 0) return std::nullopt;
  const int from = start + open.GetLength();
  const int end = data.Find(close, from);
  // An opening marker with no closing one counts as absent.
  if (end < 0) return std::nullopt;
  return data.Mid(from, end - from);
}

}  // namespace

CString CMFCLinkCtrl::GetTarget() const {
  CString target = m_strURL;
  if (target.IsEmpty()) GetWindowText(target);
  // For example an empty URL, caption "docs" and prefix "x:" give "x:docs".
  return m_strPrefix + target;
}

void CMFCLinkCtrl::ApplyInitData(const CString& data) {
  // Settings are independent: a missing tag keeps that field's current value.
  if (auto url = Setting(data, u"MFCLink_Url")) m_strURL = *url;
  if (auto prefix = Setting(data, u"MFCLink_UrlPrefix")) m_strPrefix = *prefix;
  if (auto tooltip = Setting(data, u"MFCLink_Tooltip")) m_strTooltip = *tooltip;
}

void CMFCLinkCtrl::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // Clearing BS_TYPEMASK first leaves BS_OWNERDRAW as the only button type, which routes all
  // painting to DrawItem.
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CMFCLinkCtrl::PostNcDestroy() {
  // Deletes itself only when m_bAutoDestroy is set; otherwise whoever created the object keeps
  // ownership.
  if (m_bAutoDestroy) delete this;
}

BOOL CMFCLinkCtrl::OnClicked() {
  // FALSE lets the reflected click go on to the parent as usual instead of opening the target.
  if (m_bDefaultClickProcess) return FALSE;
  const CString target = GetTarget();
  ::ShellExecuteW(nullptr, nullptr, target, nullptr, nullptr, SW_SHOWNORMAL);
  return TRUE;
}

BOOL CMFCLinkCtrl::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
  // TRUE stops default processing, which would otherwise put the class cursor back.
  return TRUE;
}

LRESULT CMFCLinkCtrl::OnInitControl(WPARAM length, LPARAM data) {
  // A null pointer is refused; otherwise length bytes are read from data.
  if (data == 0) return FALSE;
  const auto* bytes = reinterpret_cast<const char*>(data);
  std::string text(bytes, length);
  // The buffer may hold a zero before length bytes; for example "abc\0junk" with length 8 becomes
  // "abc".
  text.resize(std::char_traits<char>::length(text.c_str()));  // up to the first zero
  ApplyInitData(CString(text.c_str()));
  return TRUE;
}

// The caption in the link colour, underlined, on the parent's background.
void CMFCLinkCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect rect = item->rcItem;
  HWND parent = ::GetParent(m_hWnd);
  // Asks the parent for its button background brush, as a plain button would; a null reply falls
  // back to the button face colour.
  HBRUSH background = reinterpret_cast<HBRUSH>(::SendMessageW(parent, WM_CTLCOLORBTN,
                                                              reinterpret_cast<WPARAM>(item->hDC),
                                                              reinterpret_cast<LPARAM>(m_hWnd)));
  ::FillRect(item->hDC, &rect,
             background != nullptr ? background : ::GetSysColorBrush(COLOR_BTNFACE));

  LOGFONTW logFont{};
  CFont* current = GetFont();
  // With no font set, or one whose LOGFONT can't be read, the stock GUI font's description is
  // used.
  if (current == nullptr || !current->GetLogFont(&logFont))
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
  // Underlining depends on m_bAlwaysUnderlineText alone.
  logFont.lfUnderline = m_bAlwaysUnderlineText ? TRUE : FALSE;
  CFont font;
  font.CreateFontIndirect(&logFont);
  CFont* old = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  // A disabled link is drawn in the system gray text colour.
  dc->SetTextColor((item->itemState & ODS_DISABLED) ? ::GetSysColor(COLOR_GRAYTEXT) : kLinkColour);
  CString caption;
  GetWindowText(caption);
  // DT_NOPREFIX shows an ampersand as itself rather than as an underline marker.
  dc->DrawText(caption, &rect, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  // The previous font goes back before the local font is destroyed at return, so the DC is never
  // left holding a deleted font.
  dc->SelectObject(old);
}

void AfxRegisterMFCCtrlClasses() {
  HINSTANCE module = AfxGetResourceHandle();
  WNDCLASSW link{};
  // Checked every time: a desktop reset forgets the classes that modules registered.
  if (GetClassInfoW(module, AFX_LINK_CLASS, &link)) return;
  // The link class starts as a copy of the system button class, so it keeps button behaviour.
  if (!GetClassInfoW(nullptr, u"Button", &link)) return;
  link.hInstance = module;
  link.lpszClassName = AFX_LINK_CLASS;
  // Without CS_GLOBALCLASS the copy belongs to this module only and cannot clash with a class of
  // the same name in another module.
  link.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  RegisterClassW(&link);
}
