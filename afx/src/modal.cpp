// The framework's modal loop: it pumps the thread's messages (with pre-translation) until
// EndModalLoop, and shows the window once the loop first goes idle.
#include "afx/cwnd.h"
#include "afx/winapp.h"

namespace {

constexpr UINT kKickIdle = 0x036A;  // the framework's idle notice to a modal window

bool IsIdleMessage(const MSG& msg) {
  return msg.message != WM_TIMER && msg.message != WM_PAINT && msg.message != WM_MOUSEMOVE &&
         msg.message != WM_NCMOUSEMOVE;
}

}  // namespace

int CWnd::RunModalLoop(DWORD flags) {
  m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
  bool idle = true;
  LONG idleCount = 0;
  bool showOnIdle = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  HWND parent = ::GetParent(m_hWnd);
  MSG msg{};
  while (ContinueModal()) {
    while (idle && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (showOnIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        showOnIdle = false;
      }
      if (!(flags & MLF_NOIDLEMSG) && parent != nullptr && idleCount == 0) {
        ::SendMessageW(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
      }
      if ((flags & MLF_NOKICKIDLE) || !SendMessage(kKickIdle, MSGF_DIALOGBOX, idleCount++))
        idle = false;
    }
    if (!AfxPumpMessage()) {
      PostQuitMessage(0);  // leave WM_QUIT for the outer loop
      m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
      return -1;
    }
    if (showOnIdle && msg.message == WM_SYSKEYDOWN) {
      ShowWindow(SW_SHOWNORMAL);
      UpdateWindow();
      showOnIdle = false;
    }
    if (IsIdleMessage(msg)) {
      idle = true;
      idleCount = 0;
    }
  }
  m_nFlags &= ~WF_MODALLOOP;
  return m_nModalResult;
}

BOOL CWnd::ContinueModal() {
  return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int result) {
  m_nModalResult = result;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    PostMessage(WM_NULL);  // wake the loop
  }
}
