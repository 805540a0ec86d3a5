// The host command's side of the tool window: created once, then hidden and shown; the
// window and its hook go when the library does.
#include "parvane/plugin/tool_window.h"

#include "parvane/ui/main_form.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "tool_window_lifetime.h"

myform* g_pMainForm = nullptr;

namespace {

// Destroys the tool window when the library is unloaded: its procedures live in this
// library, so the desktop must not keep a window that would call them afterwards.
struct ToolWindowUnloadGuard {
  ~ToolWindowUnloadGuard() { DestroyToolWindow(); }
};

void CreateToolWindow() {
  static ToolWindowUnloadGuard guard;
  auto* form = new myform;
  g_pMainForm = form;
  // The command comes from the host's main window, the active one, which owns the window.
  // A window that cannot be made deletes its object.
  if (!form->Create(IDD_MAIN_FORM, CWnd::GetActiveWindow())) {
    g_pMainForm = nullptr;
    return;
  }
  g_pMainFrame = form->m_pMainFrame;
  form->ShowWindow(SW_SHOW);
}

}  // namespace

void ToggleToolWindow() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (g_pMainForm == nullptr) {
    CreateToolWindow();
  } else {
    g_pMainForm->ShowWindow(g_pMainForm->IsWindowVisible() ? SW_HIDE : SW_SHOW);
  }
}

void RemoveToolWindowHook() {
  if (g_hMsgHook != nullptr) {
    UnhookWindowsHookEx(g_hMsgHook);
    g_hMsgHook = nullptr;
  }
}

int ToolWindowLanguage() {
  if (g_pMainFrame == nullptr || g_pMainFrame->m_pRightView == nullptr) return 0;
  return g_pMainFrame->m_pRightView->m_nUiLanguage;
}

void DestroyToolWindow() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  RemoveToolWindowHook();
  if (g_pMainForm != nullptr) g_pMainForm->DestroyWindow();  // the form deletes itself
}
