/*
 * Makes a form view: a scrolling view whose window is a child dialog built from a template
 * resource. Create loads a copy of the template and replaces its top-level styles with child
 * styles, keeping only the border and client edge the view asked for in PreCreateWindow. It
 * creates the dialog through the creation hook that attaches this object, sizes the scroll area to
 * the dialog, runs the template's initialisation data and then moves the window into place.
 * PreTranslateMessage provides dialog keyboard navigation, and the focused control is remembered
 * on deactivation and restored on focus.
 */
#include "afx/formview.h"

#include "afx/dialog.h"
#include "afx/linkctrl.h"
#include "afx/module_state.h"
#include "afx/msg_crackers.h"
#include "dialog_resource.h"
#include "thread_state.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// The styles of a form: a child dialog with the border its view asked for.
constexpr DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                  WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE | WS_BORDER;

}  // namespace

CFormView::CFormView(UINT templateId) : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)) {}

CFormView::CFormView(LPCWSTR templateName) : m_lpszTemplateName(templateName) {}

// The class name, window name and context are ignored. Of the style after PreCreateWindow, only
// WS_BORDER, plus the client edge of the extended style, reaches the template; WS_VISIBLE of the
// passed style decides whether the form is shown at the end.
BOOL CFormView::Create(LPCWSTR, LPCWSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext*) {
  CREATESTRUCT cs{};
  cs.style = static_cast<LONG>(style | WS_CHILD);
  std::vector<DWORD> form = afx::LoadDialogTemplate(m_lpszTemplateName);
  // A view that cannot be made is gone, as one whose window is destroyed.
  if (!PreCreateWindow(cs) || parent == nullptr || form.empty()) {
    PostNcDestroy();
    return FALSE;
  }
  // A template with WS_POPUP | WS_CAPTION becomes WS_CHILD, with WS_BORDER only when cs.style has
  // it. WS_VISIBLE is stripped as well, so the form is hidden until it is shown at the end.
  afx::TemplateStyle(form) = (afx::TemplateStyle(form) & ~kTopLevelStyles) | WS_CHILD |
                             (static_cast<DWORD>(cs.style) & WS_BORDER);
  afx::TemplateExStyle(form) =
      (afx::TemplateExStyle(form) & ~WS_EX_CLIENTEDGE) | (cs.dwExStyle & WS_EX_CLIENTEDGE);

  AfxRegisterMFCCtrlClasses();
  afx::HookWindowCreate(this);
  HWND hwnd = CreateDialogIndirectParamW(AfxGetResourceHandle(),
                                         reinterpret_cast<LPCDLGTEMPLATEW>(form.data()),
                                         parent->m_hWnd, AfxDlgProc, 0);
  if (!afx::UnhookWindowCreate()) {
    PostNcDestroy();
    return FALSE;
  }
  if (hwnd == nullptr) return FALSE;  // its destruction deleted the view

  SetDlgCtrlID(static_cast<int>(id));
  CRect made;
  GetWindowRect(&made);
  // The scroll size is the dialog's size as created from the template, before it is moved to rect.
  SetScrollSizes(MM_TEXT, made.Size());
  // Once the window exists, a failure destroys it instead of calling PostNcDestroy directly.
  if (!ExecuteDlgInit(m_lpszTemplateName)) {
    DestroyWindow();
    return FALSE;
  }
  SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}

// Only input aimed at the form or one of its descendants goes through dialog navigation, and only
// once the form has controls.
BOOL CFormView::PreTranslateMessage(MSG* msg) {
  const bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                     (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!input || m_hWnd == nullptr || ::GetWindow(m_hWnd, GW_CHILD) == nullptr) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  return IsDialogMessage(msg);
}

void CFormView::OnDraw(CDC*) {}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  // On deactivation, remembers the focused control if it lies inside the form.
  if (!activate) {
    HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(m_hWnd, focus)) m_hWndFocus = focus;
  }
  CScrollView::OnActivateView(activate, activateView, deactiveView);
}

// Gives focus to the remembered control while it is still inside the form, otherwise to the first
// tab stop. Only a form with neither falls back to the base class.
void CFormView::OnSetFocus(CWnd* oldWnd) {
  HWND target = m_hWndFocus != nullptr && ::IsChild(m_hWnd, m_hWndFocus)
                    ? m_hWndFocus
                    : ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
  if (target != nullptr) {
    ::SetFocus(target);
    return;
  }
  CScrollView::OnSetFocus(oldWnd);
}
