/*
 * Creates and runs the tool window. OnCreate builds the CMainFrame child and links each view and
 * page, and g_pMainFrame, to it. OnInitDialog restores position and tool settings, sizes the frame
 * to the client and installs a thread message hook. Closing only hides and saves; destruction
 * clears g_pMainForm, removes the hook and deletes the object. The hook passes dialog keys through
 * the framework's pre-translation, so the controls get them while the host runs the loop.
 */
#include "parvane/ui/main_form.h"

#include "parvane/plugin/tool_window.h"
#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/ui/bottom_view.h"
#include "parvane/ui/image_view.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"

HHOOK g_hMsgHook = nullptr;

namespace {

constexpr int kFrameMargin = 10;
// A stored x below this leaves the window centred: nothing was saved yet.
constexpr int kPlacedFrom = 250;

}  // namespace

IMPLEMENT_DYNAMIC(myform, CDialog)

BEGIN_MESSAGE_MAP(myform, CDialog)
ON_WM_CREATE()
ON_WM_CLOSE()
END_MESSAGE_MAP()

myform::myform() : CDialog(IDD_MAIN_FORM) {}

int myform::OnCreate(LPCREATESTRUCT cs) {
  if (CDialog::OnCreate(cs) == -1) return -1;
  try {
    LPCWSTR frameClass = AfxRegisterWndClass(
        CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
        static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), ::LoadIconW(nullptr, IDI_APPLICATION));
    CRect client;
    GetClientRect(&client);
    auto* frame = new CMainFrame;
    // The frame's OnCreateClient makes the views and their pages inside this call.
    if (!frame->Create(frameClass, u"", WS_CHILD,
                       CRect(kFrameMargin, kFrameMargin, client.Width() - 2 * kFrameMargin,
                             client.Height() - 2 * kFrameMargin),
                       this)) {
      return 0;  // the frame deleted itself
    }
    // The pointers are set only after Create has made the views; before that the pages render
    // nothing.
    m_pMainFrame = frame;
    frame->m_pBottomView->m_textPage.m_pMainFrame = frame;
    frame->m_pBottomView->m_cardPage.m_pMainFrame = frame;
    frame->m_pRightView->m_pMainFrame = frame;
    frame->m_pImageView->m_pMainFrame = frame;
    g_pMainFrame = frame;
  } catch (...) {
    // A window without its frame is still a window; the command shows what there is.
  }
  return 0;
}

BOOL myform::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  Restore();
  ModifyStyleEx(WS_EX_APPWINDOW, 0);
  if (m_pMainFrame != nullptr) {
    CRect client;
    GetClientRect(&client);
    // Replaces the margined rectangle of OnCreate: the frame now fills the whole client area.
    m_pMainFrame->MoveWindow(0, 0, client.Width(), client.Height());
    m_pMainFrame->ShowWindow(SW_SHOW);
  }
  SetIcon(AfxGetApp()->LoadIcon(IDI_TOOL_WINDOW), FALSE);
  // WH_GETMESSAGE on this thread sees every message the host's loop takes from the queue, before
  // it is dispatched.
  g_hMsgHook =
      ::SetWindowsHookExW(WH_GETMESSAGE, KeyboardHookProc, nullptr, ::GetCurrentThreadId());
  return TRUE;
}

void myform::OnClose() {
  ShowWindow(SW_HIDE);
  Save();
}

void myform::PostNcDestroy() {
  // Only the current tool window clears the global and removes the hook, so destroying an older
  // window leaves a newer one's hook in place.
  if (g_pMainForm == this) {
    g_pMainForm = nullptr;
    RemoveToolWindowHook();
  }
  delete this;
}

void myform::Restore() {
  const POINT position = g_pPlugin->LoadWindowPosition();
  // A stored (100, 80) keeps the centred position; (300, 80) moves the window there, keeping its
  // size.
  if (position.x >= kPlacedFrom)
    SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (m_pMainFrame == nullptr) return;
  m_pMainFrame->m_pBottomView->m_toolsPage.Restore(g_pPlugin->LoadToolSettings());
}

void myform::Save() {
  CRect window;
  GetWindowRect(&window);
  g_pPlugin->SaveWindowPosition(window.left, window.top);
  if (m_pMainFrame == nullptr) return;
  g_pPlugin->SaveToolSettings(m_pMainFrame->m_pBottomView->m_toolsPage.Collect());
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM removal, LPARAM message) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  auto* msg = reinterpret_cast<MSG*>(message);
  const auto dialogKey = [](WPARAM key) {
    return key == VK_BACK || key == VK_TAB || key == VK_ESCAPE ||
           (key >= VK_SPACE && key <= VK_DELETE) || (key >= '0' && key <= 'Z');
  };
  // Only messages removed from the queue are translated, so a peek that leaves a key queued cannot
  // act on it twice.
  if (code >= 0 && removal == PM_REMOVE && msg != nullptr && msg->message >= WM_KEYFIRST &&
      msg->message <= WM_KEYLAST && dialogKey(msg->wParam) && AfxPreTranslateMessage(msg)) {
    // The tool window took the key: the host must not act on it as well.
    msg->message = 0;
    msg->wParam = 0;
    msg->lParam = 0;
  }
  return ::CallNextHookEx(g_hMsgHook, code, removal, message);
}
