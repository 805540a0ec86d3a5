/*
 * Runs dialog windows from dialog templates, modeless through Create and CreateIndirect and modal
 * through DoModal. Each of those goes through CreateFromTemplate, which hooks window creation so
 * the new window is attached to this object. It hands the dialog manager AfxDlgProc, which only
 * forwards WM_INITDIALOG to OnInitDialog. OnInitDialog runs the template's initialisation data and
 * loads member variables into the controls; OnOK saves them back and closes only when that
 * succeeds. CDialogEx adds a solid background colour behind the dialog and its static controls.
 */
#include "afx/dialog.h"

#include "afx/cdc.h"
#include "afx/linkctrl.h"
#include "afx/module_state.h"
#include "afx/msg_crackers.h"
#include "afx/winapp.h"
#include "thread_state.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The owner a modal dialog or message box gets: the given parent, else the main window,
// always a top-level window, and without a given parent its last active popup.
HWND SafeOwner(HWND parent) {
  HWND owner = parent;
  if (owner == nullptr) {
    CWnd* main = AfxGetMainWnd();
    owner = main ? main->m_hWnd : nullptr;
  }
  // Climbs from a child to its top-level ancestor, so a button passed as parent yields the window
  // holding it.
  while (owner != nullptr && (GetWindowLongW(owner, GWL_STYLE) & WS_CHILD))
    owner = GetParent(owner);
  // Applies only without a given parent: it takes the main window's last active popup, so a dialog
  // opened while another is showing is owned by that one.
  if (parent == nullptr && owner != nullptr) owner = GetLastActivePopup(owner);
  return owner;
}

}  // namespace

// Returns FALSE for every message except WM_INITDIALOG, which leaves those to the dialog manager's
// default handling. For WM_INITDIALOG the result of OnInitDialog decides whether the system sets
// the default focus, and a window with no CDialog attached gets TRUE.
INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hwnd));
  return dialog ? dialog->OnInitDialog() : TRUE;
}

// Only this constructor sets m_nIDHelp, using the template id.
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)),
      m_nIDHelp(templateId),
      m_pParentWnd(parent) {}

CDialog::CDialog(LPCWSTR templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

// Creates from the in-memory template when one is set, and otherwise from the named resource. When
// UnhookWindowCreate returns false, PostNcDestroy runs. Succeeds only if a window was made and it
// is the window this object holds.
BOOL CDialog::CreateFromTemplate(HWND parent) {
  AfxRegisterMFCCtrlClasses();
  afx::HookWindowCreate(this);
  HINSTANCE resources = AfxGetResourceHandle();
  HWND hwnd = m_lpDialogTemplate
                  ? CreateDialogIndirectParamW(resources, m_lpDialogTemplate, parent, AfxDlgProc, 0)
                  : CreateDialogParamW(resources, m_lpszTemplateName, parent, AfxDlgProc, 0);
  if (!afx::UnhookWindowCreate()) PostNcDestroy();
  return hwnd != nullptr && m_hWnd == hwnd;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  return Create(MAKEINTRESOURCEW(templateId), parent);
}

// A null parent keeps any parent set earlier; if there is none, the main window owns the dialog.
// Clearing m_lpDialogTemplate makes CreateFromTemplate use the name.
BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  m_lpDialogTemplate = nullptr;
  if (parent != nullptr) m_pParentWnd = parent;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  return CreateFromTemplate(owner ? owner->m_hWnd : nullptr);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = dialogTemplate;
  if (parent != nullptr) m_pParentWnd = parent;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  const BOOL created = CreateFromTemplate(owner ? owner->m_hWnd : nullptr);
  // Cleared after creation so a later creation goes back to the template name.
  m_lpDialogTemplate = nullptr;
  return created;
}

// Only records the template and parent for a later DoModal; returns FALSE for a null template.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = dialogTemplate;
  if (parent != nullptr) m_pParentWnd = parent;
  return dialogTemplate != nullptr;
}

// Returns the result recorded by EndDialog, or -1 when the dialog could not be created. The owner
// is disabled only if it was enabled and is not the desktop, and it is re-enabled before the
// window is destroyed so activation can return to it.
INT_PTR CDialog::DoModal() {
  HWND owner = SafeOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
  const bool enableOwner =
      owner != nullptr && owner != ::GetDesktopWindow() && ::IsWindowEnabled(owner);
  if (enableOwner) ::EnableWindow(owner, FALSE);

  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;
  if (CreateFromTemplate(owner)) {
    if (m_nFlags & WF_CONTINUEMODAL) {
      DWORD flags = MLF_SHOWONIDLE;
      if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
      RunModalLoop(flags);
    }
    // The dialog is hidden before the owner is re-enabled and activated, so the owner comes
    // forward without the closed dialog showing over it.
    if (m_hWnd != nullptr) {
      SetWindowPos(nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
  }
  m_nFlags &= ~WF_CONTINUEMODAL;
  if (enableOwner) ::EnableWindow(owner, TRUE);
  // Hands activation back to the owner only when the dialog still holds it.
  if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  DestroyWindow();
  return m_nModalResult;
}

// A failure of either step ends the dialog with -1, which DoModal returns.
BOOL CDialog::OnInitDialog() {
  if (!ExecuteDlgInit(m_lpszTemplateName) || !UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  // A failed validation leaves the dialog open, with focus on the bad control.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

// Ends the modal loop only when one is running or about to start, then ends the dialog through the
// system. A modeless dialog gets only the second step.
void CDialog::EndDialog(int result) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(result);
  ::EndDialog(m_hWnd, result);
}

// Only keyboard and mouse messages of a live dialog go through dialog navigation; everything else
// returns FALSE for normal dispatch.
BOOL CDialog::PreTranslateMessage(MSG* msg) {
  const bool keyOrMouse = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                          (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!keyOrMouse || m_hWnd == nullptr) return FALSE;
  // Escape in a multi-line edit still cancels the dialog when it can be cancelled.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE &&
      (GetWindowLongW(msg->hwnd, GWL_STYLE) & ES_MULTILINE)) {
    // Eight characters hold "Edit" and its terminator, so a longer class name is cut off and does
    // not match.
    WCHAR className[8] = {};
    GetClassNameW(msg->hwnd, className, 8);
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (CString(className).CompareNoCase(u"Edit") == 0 &&
        (cancel == nullptr || ::IsWindowEnabled(cancel))) {
      SendMessage(WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    }
  }
  return IsDialogMessage(msg);
}

CDialogEx::~CDialogEx() {
  if (backgroundBrush_ != nullptr) DeleteObject(backgroundBrush_);
}

// The dialog owns the brush: the old one is deleted before the new colour's brush replaces it, and
// the destructor deletes the last one.
void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint) {
  if (backgroundBrush_ != nullptr) DeleteObject(backgroundBrush_);
  background_ = color;
  backgroundBrush_ = CreateSolidBrush(color);
  if (repaint && m_hWnd != nullptr) Invalidate();
}

// Only the dialog background and static controls get the colour. Other controls, and every control
// before a colour is set, get the base class brush.
HBRUSH CDialogEx::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (backgroundBrush_ != nullptr && (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC)) {
    dc->SetBkColor(background_);
    return backgroundBrush_;
  }
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}
