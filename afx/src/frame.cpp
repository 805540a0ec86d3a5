/*
 * Creates and runs a frame window that hosts an active view. Create turns the rectangle into a
 * position and size and calls CreateEx. The resulting create message runs OnCreate, which builds
 * the first view from the CCreateContext passed as the create parameter and then lays out the
 * client area. Commands go first to the active view, then to the frame's own map, then to the
 * application object. PostNcDestroy deletes the frame, so a frame must be allocated with new and
 * not used after its window is gone.
 */
#include "afx/frame.h"

#include "afx/module_state.h"
#include "afx/msg_crackers.h"
#include "afx/view.h"
#include "afx/winapp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, LPCWSTR menuName, DWORD exStyle, CCreateContext* context) {
  // No window exists yet, so PostNcDestroy is called directly to free the frame, just as it would
  // be after a real window is destroyed; the caller must not touch the frame after this FALSE.
  if (menuName != nullptr) {  // frames have no menus here
    PostNcDestroy();
    return FALSE;
  }
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  // CW_USEDEFAULT in the left edge asks the system to choose, so the size must be CW_USEDEFAULT
  // too; for rectDefault the subtraction would give 0 - CW_USEDEFAULT, a meaningless width.
  if (rect.left == CW_USEDEFAULT) width = height = CW_USEDEFAULT;
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, width, height,
                  parent != nullptr ? parent->m_hWnd : nullptr, nullptr, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // A class the caller already chose is kept; otherwise a class with double-click messages, the
  // arrow cursor and the window colour as background is registered.
  if (cs.lpszClass == nullptr) {
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
  }
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // CreateEx carries the context through as lpCreateParams, so it is null when the frame was
  // created without one.
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (!OnCreateClient(cs, context)) return -1;
  // Runs after the view exists, so the pane is placed in whatever the bars leave.
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  // With no context or no view class the frame is created empty, and creation still succeeds.
  if (context == nullptr || context->m_pNewViewClass == nullptr) return TRUE;
  return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (context == nullptr || context->m_pNewViewClass == nullptr) return nullptr;
  // The class may not describe a window; the object is then deleted here because nothing else owns
  // it.
  CObject* object = context->m_pNewViewClass->CreateObject();
  auto* view = DYNAMIC_DOWNCAST(CWnd, object);
  if (view == nullptr) {
    delete object;
    return nullptr;
  }
  // A view that fails deletes itself as its window goes (or was never made).
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context))
    return nullptr;
  return view;
}

void CFrameWnd::RecalcLayout(BOOL) {
  // Bars are placed through RepositionBars, and the child with ID AFX_IDW_PANE_FIRST, the view
  // OnCreateClient made, gets the remaining area.
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // The first target that returns TRUE ends the search, so the active view can override a command
  // the frame or application also handles.
  if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo))
    return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(id, code, extra, handlerInfo);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = m_pViewActive;
  // Setting the same view again does nothing and sends no notifications.
  if (view == previous) return;
  m_pViewActive = view;
  // With notify, the old view is told first that it lost activation, then the new one that it
  // gained it; both receive the same (new, old) pair.
  if (!notify) return;
  if (previous != nullptr) previous->OnActivateView(FALSE, view, previous);
  if (view != nullptr) view->OnActivateView(TRUE, view, previous);
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
  // TRUE sends to every descendant, not only direct children, so views nested inside splitters
  // also get their initial update.
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  if (makeVisible) ShowWindow(SW_SHOW);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized frame has no usable client area, so layout waits for the size message of the
  // restore.
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd) {
  // Focus is handed on to the active view while its window still exists; otherwise the default
  // handling applies.
  if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr) {
    m_pViewActive->SetFocus();
  } else {
    CWnd::OnSetFocus(oldWnd);
  }
}

void CFrameWnd::OnDestroy() {
  // Cleared before the base handler runs, so any later OnSetFocus or OnCmdMsg skips the view.
  m_pViewActive = nullptr;  // the views go with the frame's window
  CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
  // The last call the frame receives; the object is gone when it returns.
  delete this;
}
