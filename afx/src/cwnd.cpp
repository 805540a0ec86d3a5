// Binding framework objects to windows, creating windows, and the window procedure that
// routes messages through the message maps.
#include "afx/cwnd.h"

#include <cstdio>

#include "afx/cexception.h"
#include "afx/framework_strings.h"
#include "afx/module_state.h"
#include "afx/msg_crackers.h"
#include "afx/winapp.h"
#include "thread_state.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace afx {

void UnbindWindow(CWnd& wnd) {
  wnd.m_hWnd = nullptr;
}

namespace {

thread_local ThreadState* tState = nullptr;

// Goes with the module's static objects, when the module is unloaded or the program ends,
// and takes the state of the thread that lets the module go with it: the temporary wrappers
// FromHandle made and every record of a window. A library has no idle time of its own in
// which its temporary wrappers would go, and nothing of a module may stay behind it.
struct ModuleDeparture {
  ~ModuleDeparture() {
    if (tState == nullptr) return;
    tState->temporary.Clear();
    delete tState;
    tState = nullptr;
  }
};

}  // namespace

ThreadState& GetThreadState() {
  // Made on first use, and from then on destroyed only when the module goes (see above): a
  // framework object with static lifetime may outlive the thread's other thread-local data
  // and still unbind itself when it goes. One made before the first use goes after the
  // departure and finds a fresh, empty state then.
  if (tState == nullptr) {
    static ModuleDeparture departure;
    tState = new ThreadState;
  }
  return *tState;
}

namespace {

// Installed around CreateWindowExW: binds the window being created to its object before
// the window receives its first message.
LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  ThreadState& state = GetThreadState();
  if (code == HCBT_CREATEWND && state.wndInit != nullptr) {
    CWnd* wnd = state.wndInit;
    state.wndInit = nullptr;
    wnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
  }
  return CallNextHookEx(state.createHook, code, wParam, lParam);
}

}  // namespace

void HookWindowCreate(CWnd* wnd) {
  ThreadState& state = GetThreadState();
  if (state.createHook == nullptr) {
    state.createHook = SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
  }
  state.wndInit = wnd;
}

// True when the hook bound the window; removes the hook.
bool UnhookWindowCreate() {
  ThreadState& state = GetThreadState();
  if (state.createHook != nullptr) {
    UnhookWindowsHookEx(state.createHook);
    state.createHook = nullptr;
  }
  const bool hooked = state.wndInit == nullptr;
  state.wndInit = nullptr;
  return hooked;
}

// What the window procedure needs of CWnd beyond its public face.
struct WndAccess {
  // Cleans up an object whose window is gone: restores the original procedure, unbinds,
  // and lets the object delete itself if it wants.
  static void FinishNcDestroy(CWnd* wnd) {
    HWND hwnd = wnd->m_hWnd;
    if (wnd->m_pfnSuper != nullptr &&
        reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == &AfxWndProc) {
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wnd->m_pfnSuper));
    }
    wnd->m_pfnSuper = nullptr;
    wnd->Detach();
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == wnd) {
      app->m_pMainWnd = nullptr;
      // Closing a program's main window ends its message loop; a library never does that.
      if (AfxGetInstanceHandle() == GetModuleHandleW(nullptr)) PostQuitMessage(0);
    }
    wnd->PostNcDestroy();
  }

  static LRESULT CallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ThreadState& state = GetThreadState();
    const MSG saved = state.lastSentMsg;
    state.lastSentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try {
      result = wnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
      result = ProcessWndProcException(e, state.lastSentMsg);
      e->Delete();
    }
    // The last message of a window whose handler did not reach CWnd::OnNcDestroy. The
    // object may have deleted itself (PostNcDestroy), so only the binding is looked at.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == wnd) FinishNcDestroy(wnd);
    state.lastSentMsg = saved;
    return result;
  }
};

LRESULT ProcessWndProcException(CException* e, const MSG& msg) {
  if (msg.message == WM_CREATE) return -1;
  if (msg.message == WM_PAINT) {
    ValidateRect(msg.hwnd, nullptr);
    return 0;
  }
  if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) {
    e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL,
                   msg.message == WM_COMMAND ? AFX_IDP_COMMAND_FAILURE : AFX_IDP_INTERNAL_FAILURE);
  }
  return 0;
}

}  // namespace afx

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (wnd == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  return afx::WndAccess::CallWndProc(wnd, hwnd, message, wParam, lParam);
}

void CWnd::OnNcDestroy() {
  Default();
  afx::WndAccess::FinishNcDestroy(this);
}

CWnd::~CWnd() {
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
  if (m_hWnd != nullptr) Detach();
}

CWnd* PASCAL CWnd::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hwnd)) return wnd;
  return afx::GetThreadState().temporary.Get(hwnd,
                                             [](HWND h) { return std::make_unique<CWnd>(h); });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hwnd) {
  const auto& map = afx::GetThreadState().permanent;
  const auto it = map.find(hwnd);
  return it == map.end() ? nullptr : it->second;
}

void PASCAL CWnd::DeleteTempMap() {
  afx::GetThreadState().temporary.Clear();
}

BOOL CWnd::Attach(HWND hwnd) {
  if (hwnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hwnd) != nullptr) return FALSE;
  afx::ThreadState& state = afx::GetThreadState();
  state.temporary.Erase(hwnd);
  state.permanent[hwnd] = this;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd != nullptr) {
    auto& map = afx::GetThreadState().permanent;
    const auto it = map.find(hwnd);
    if (it != map.end() && it->second == this) map.erase(it);
  }
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  const auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (old != &AfxWndProc && m_pfnSuper == nullptr) m_pfnSuper = old;
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return nullptr;
  if (m_pfnSuper != nullptr)
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, CCreateContext* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  CREATESTRUCTW cs{};
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  afx::HookWindowCreate(this);
  HWND hwnd =
      CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                      cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  if (!afx::UnhookWindowCreate()) PostNcDestroy();  // failed before the window existed
  return hwnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  HWND hwnd = m_hWnd;
  const bool bound = FromHandlePermanent(hwnd) == this;
  const BOOL result = ::DestroyWindow(hwnd);
  // A routed object was unbound by its WM_NCDESTROY and may be gone (PostNcDestroy may
  // delete it), so only an object that is still bound is touched here: one bound without
  // our window procedure.
  if (CWnd* still = FromHandlePermanent(hwnd)) {
    still->Detach();
  } else if (!bound) {
    m_hWnd = nullptr;
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != nullptr) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT r = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || !OnNotify(wParam, lParam, &r)) return FALSE;
    *result = r;
    return TRUE;
  }
  // One map entry serves every WM_CTLCOLORxxx message.
  const bool ctlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
  const AFX_MSGMAP_ENTRY* entry =
      afx::FindMessageEntry(GetMessageMap(), ctlColor ? WM_CTLCOLOR : message, 0, 0);
  if (entry == nullptr) return FALSE;
  afx::MsgCall call{message, wParam, lParam, 0};
  if (!entry->pfn(this, call)) return FALSE;
  *result = call.result;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  int code = HIWORD(wParam);
  if (control != nullptr) {
    if (afx::GetThreadState().lockoutNotifyWindow == m_hWnd)
      return TRUE;  // exchanging data: ignored
    if (ReflectChildNotify(control, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  } else {
    code = CN_COMMAND;  // a menu or an accelerator
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
  HWND control = header->hwndFrom;
  if (afx::GetThreadState().lockoutNotifyWindow == m_hWnd) return TRUE;  // exchanging data: ignored
  if (control != nullptr && ReflectChildNotify(control, WM_NOTIFY, header->idFrom, lParam, result))
    return TRUE;
  const UINT id = control != nullptr ? static_cast<UINT>(::GetDlgCtrlID(control))
                                     : static_cast<UINT>(header->idFrom);
  AFX_NOTIFY notify{result, header};
  return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

BOOL PASCAL CWnd::ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT* result) {
  CWnd* wnd = FromHandlePermanent(child);
  return wnd != nullptr && wnd->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  UINT code = 0;
  UINT entryMessage = WM_REFLECT_BASE + message;
  if (message == WM_COMMAND) {
    code = HIWORD(wParam);
  } else if (message == WM_NOTIFY) {
    code = reinterpret_cast<const NMHDR*>(lParam)->code;
  } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    entryMessage = WM_REFLECT_BASE + WM_CTLCOLOR;
  }
  const AFX_MSGMAP_ENTRY* entry = afx::FindMessageEntry(GetMessageMap(), entryMessage, code, 0);
  if (entry == nullptr) return FALSE;
  afx::MsgCall call{message, wParam, lParam, 0};
  if (!entry->pfn(this, call)) return FALSE;
  if (result != nullptr) *result = call.result;
  return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

const MSG* PASCAL CWnd::GetCurrentMessage() {
  return &afx::GetThreadState().lastSentMsg;
}

LRESULT CWnd::Default() {
  const MSG& msg = afx::GetThreadState().lastSentMsg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (wnd != nullptr && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) break;
  }
  return FALSE;
}

BOOL CWnd::IsDialogMessage(MSG* msg) {
  return ::IsDialogMessageW(m_hWnd, msg);
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static std::map<std::u16string, std::u16string> registered;  // this module's classes
  HINSTANCE instance = AfxGetInstanceHandle();
  char name[128];
  std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), classStyle,
                static_cast<void*>(cursor), static_cast<void*>(background),
                static_cast<void*>(icon));
  std::u16string& stored =
      registered[std::u16string(name, name + std::char_traits<char>::length(name))];
  if (stored.empty()) stored.assign(name, name + std::char_traits<char>::length(name));
  // Checked every time: a desktop reset forgets the classes that modules registered.
  WNDCLASSW existing{};
  if (!GetClassInfoW(instance, stored.c_str(), &existing)) {
    WNDCLASSW wc{};
    wc.style = classStyle;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = stored.c_str();
    RegisterClassW(&wc);
  }
  return stored.c_str();
}
