// CFrameWnd: a window that holds views (directly or in splitters) and routes commands to
// the active view first. Its client area goes to the child with id AFX_IDW_PANE_FIRST.
// A frame made with new deletes itself when its window is destroyed, as views do.
#pragma once

#include "afx/cwnd.h"

class CView;
class CDocument;  // documents are not part of this framework; the calls that take one take null

// The ids of a frame's panes (a splitter's pane (row, col) is AFX_IDW_PANE_FIRST + row * 16 + col).
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

// The style of a view in a frame.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Sent to each view once it is placed (CView::OnInitialUpdate).
#define WM_INITIALUPDATE 0x0364

// What a new frame or splitter pane is to hold.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;  // the view to make
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  // The default place of a new frame: wherever the desktop puts it.
  static const CRect rectDefault;

  CFrameWnd() = default;

  using CWnd::Create;  // CWnd's form stays an overload, not hidden
  // Creates the frame window; its OnCreateClient runs inside. `menuName` must be null: this
  // framework's frames have no menus. FALSE when creation failed (the object is deleted
  // then, as after any destruction of its window).
  BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
              const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCWSTR menuName = nullptr,
              DWORD exStyle = 0, CCreateContext* context = nullptr);

  // Makes the client area's windows. The default makes the context's view, if it names one.
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  // Gives the client area (less m_rectBorder) to the pane AFX_IDW_PANE_FIRST.
  virtual void RecalcLayout(BOOL notify = TRUE);
  // Commands go to the active view, then the frame, then the application.
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  // The framework's frame class when none is given, and a sunken client edge.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // Makes the view of `context` as child `id` of the frame; null on failure.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  CView* GetActiveView() const { return m_pViewActive; }
  // Makes `view` the active view (null: none), telling both views when `notify`.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  // Sends WM_INITIALUPDATE to every view of the frame and shows the frame if asked.
  void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

  CRect m_rectBorder;  // space RecalcLayout keeps free around the panes

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnDestroy();
  void PostNcDestroy() override;

  CView* m_pViewActive = nullptr;

  DECLARE_MESSAGE_MAP()
};
