// CWnd: a framework object bound to a window of the desktop. Messages to a window that the
// framework created, attached or subclassed go through the object's message map; what the
// map does not handle goes to the window's original procedure.
#pragma once

#include <windows.h>

#include "afx/cmdtarget.h"
#include "afx/cstring.h"
#include "afx/geometry.h"

class CDC;
class CFont;
class CRgn;
class CDataExchange;
class CScrollBar;
class CFrameWnd;
struct CCreateContext;
namespace afx {
struct WndAccess;
}

// Flags of CWnd::RunModalLoop.
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

// CWnd::RepositionBars: lay out, only report the space left, or lay out inside a border.
#define reposDefault 0
#define reposQuery 1
#define reposExtra 2

// CWnd::m_nFlags
#define WF_MODALLOOP 0x0008
#define WF_CONTINUEMODAL 0x0010

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  HWND m_hWnd = nullptr;
  UINT m_nFlags = 0;

  CWnd() = default;
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  // A window still bound to the object is destroyed with it.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // ---- Binding objects and windows ----
  // The object bound to `hwnd`; for a window no object owns, a temporary wrapper that lives
  // until the thread is next idle. Null for a null handle.
  static CWnd* PASCAL FromHandle(HWND hwnd);
  // The object bound to `hwnd`, or null when none is.
  static CWnd* PASCAL FromHandlePermanent(HWND hwnd);
  static void PASCAL DeleteTempMap();
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }
  bool operator==(const CWnd& other) const { return m_hWnd == other.m_hWnd; }

  // Binds the object to an existing window without changing the window's procedure.
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Binds and routes the window's messages through this object.
  BOOL SubclassWindow(HWND hwnd);
  HWND UnsubclassWindow();

  // ---- Creation and destruction ----
  virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, CCreateContext* context = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                        int y, int width, int height, HWND parent, HMENU idOrMenu,
                        LPVOID param = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                        const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual void PostNcDestroy();

  // ---- Messages ----
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message the parent reflected back to this control; true when the control handled it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(MSG* msg);
  // The message this thread's innermost window procedure is handling.
  static const MSG* PASCAL GetCurrentMessage();
  // The default processing of the current message.
  LRESULT Default();
  // Offers `msg` to PreTranslateMessage of each framework window from msg->hwnd up to
  // (and including) `stop`; true when one took it.
  static BOOL PASCAL WalkPreTranslateTree(HWND stop, MSG* msg);
  // Offers a notification the parent received from `child` back to the child's object.
  static BOOL PASCAL ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT* result);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL deep = TRUE) const;
  BOOL IsDialogMessage(MSG* msg);

  // Lays out the children with ids `first` to `last` around the client area and gives
  // the rest to the child `leftOver`. This framework has no control bars, so the whole
  // client area (`client`, when given) is left over. With reposQuery the rest goes into
  // `rect` and nothing moves; with reposExtra `rect` holds border widths kept free.
  void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault,
                      LPRECT rect = nullptr, LPCRECT client = nullptr, BOOL stretch = TRUE);

  // ---- Dialog initialisation data ----
  // Runs the initialisation data stored with dialog template `templateName` (list items,
  // the framework controls' settings) against this window's controls; FALSE when the
  // data is malformed. A template without data succeeds.
  BOOL ExecuteDlgInit(LPCWSTR templateName);
  BOOL ExecuteDlgInit(LPVOID data);

  // ---- Data exchange ----
  // Reads the controls into the members (`saveAndValidate`) or writes the members into the
  // controls. While it runs, control notifications sent to this window are ignored. FALSE
  // when a validation failed.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  // ---- Modal loops ----
  int RunModalLoop(DWORD flags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int result);

  // ---- Tree, identity and text ----
  CWnd* GetParent() const;
  // The nearest frame window among the window's parents, or null.
  CFrameWnd* GetParentFrame() const;
  CWnd* GetWindow(UINT cmd) const;
  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* hwnd) const;
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  BOOL IsChild(const CWnd* wnd) const;
  void GetWindowText(CString& text) const;
  int GetWindowText(LPWSTR text, int maxCount) const;
  int GetWindowTextLength() const;
  void SetWindowText(LPCWSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemText(int id, LPCWSTR text);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first, int last, int check);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // ---- Styles ----
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  // Removes then adds style bits; with `swpFlags`, also tells the window its frame changed.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);

  // ---- Geometry ----
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
  void MapWindowPoints(CWnd* to, LPRECT rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  // Centres the window over `alternateOwner`, else its owner or parent, else the screen.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  BOOL ShowWindow(int cmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  void BringWindowToTop();

  // ---- Focus, capture, timers, fonts, icons ----
  static CWnd* PASCAL GetFocus();
  CWnd* SetFocus();
  static CWnd* PASCAL GetCapture();
  CWnd* SetCapture();
  static CWnd* PASCAL GetActiveWindow();
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);
  CFont* GetFont() const;
  HICON SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const;

  // ---- Painting ----
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void InvalidateRgn(CRgn* region, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT update = nullptr, CRgn* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  CDC* GetDC();
  CDC* GetWindowDC();
  int ReleaseDC(CDC* dc);

  // A message box owned by this window; a null caption is the application's name.
  int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

 protected:
  // The default handlers: each does the window's default processing of its message.
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnClose();
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
  afx_msg int OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnRButtonUp(UINT flags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnMButtonDown(UINT flags, CPoint point);
  afx_msg void OnMButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  afx_msg void OnMouseHover(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg void OnSysCommand(UINT id, LPARAM lParam);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
  afx_msg void OnNcPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg BOOL OnQueryEndSession();
  afx_msg void OnWindowPosChanging(WINDOWPOS* pos);
  afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
  afx_msg UINT OnGetDlgCode();
  // These four first offer the message to the control it concerns (reflection).
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
  afx_msg void OnParentNotify(UINT message, LPARAM lParam);
  afx_msg void OnCaptureChanged(CWnd* wnd);

  // The window procedure this object replaced, or null.
  WNDPROC m_pfnSuper = nullptr;
  // The value RunModalLoop returns (set by EndModalLoop).
  int m_nModalResult = 0;

  friend struct afx::WndAccess;

  DECLARE_MESSAGE_MAP()
};

// The procedure of every window the framework routes: hands the message to the object.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Registers (once) a window class with these attributes and the default procedure; returns
// its name, which stays valid for the life of the module.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

// The main window of the current thread (the application's), or null.
CWnd* AfxGetMainWnd();
