/*
 * Builds the fixed-size skinned main window and places its close item and installer page. It
 * answers the non-client messages so the borderless popup takes border hit tests, sizing cursors
 * and sizing drags started through SC_SIZE. Minimum and maximum track sizes are both 500 x 400, so
 * such drags cannot change the size. `sizing_` is set when a drag starts; the next cursor message
 * clears it and refreshes the children.
 */
#include "setup/main_window.h"

#include "setup/resource.h"

BEGIN_MESSAGE_MAP(CMainWindow, CSkinWnd)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_QUERYENDSESSION()
ON_WM_LBUTTONDBLCLK()
ON_WM_NCHITTEST()
ON_WM_SETCURSOR()
ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 400;
constexpr int kCloseWidth = 39;
constexpr int kPageLeft = 2;
constexpr int kPageTop = 240;
constexpr int kCorner = 10;  // reach of the corner zones from each edge
constexpr int kEdge = 5;     // reach of the side zones
// Double-clicks above this many client pixels count as caption clicks.
constexpr int kCaptionBand = 95;

// A sizing zone: its hit code, the SC_SIZE direction and its cursor.
struct Zone {
  int hit;
  WPARAM direction;
  LPCWSTR cursor;
};

const Zone kZones[] = {
    {HTTOPLEFT, WMSZ_TOPLEFT, IDC_SIZENWSE},
    {HTTOPRIGHT, WMSZ_TOPRIGHT, IDC_SIZENESW},
    {HTBOTTOMLEFT, WMSZ_BOTTOMLEFT, IDC_SIZENESW},
    {HTBOTTOMRIGHT, WMSZ_BOTTOMRIGHT, IDC_SIZENWSE},
    {HTLEFT, WMSZ_LEFT, IDC_SIZEWE},
    {HTRIGHT, WMSZ_RIGHT, IDC_SIZEWE},
    {HTTOP, WMSZ_TOP, IDC_SIZENS},
    {HTBOTTOM, WMSZ_BOTTOM, IDC_SIZENS},
};

const Zone* ZoneOf(UINT hit) {
  for (const Zone& zone : kZones) {
    if (static_cast<UINT>(zone.hit) == hit) return &zone;
  }
  return nullptr;
}

// The border zone of a screen point, tested in order with every bound inclusive; 0 for none.
int BorderZone(const CRect& window, CPoint p) {
  const bool nearLeft = p.x <= window.left + kCorner;
  const bool nearRight = p.x >= window.right - kCorner;
  const bool nearTop = p.y <= window.top + kCorner;
  const bool nearBottom = p.y >= window.bottom - kCorner;
  // Corners win over sides. With kCorner 10 and kEdge 5, a point 8 pixels from both the left and
  // top edges is HTTOPLEFT, while one 8 pixels from the left only, at mid-height, is no zone.
  if (nearLeft && nearTop) return HTTOPLEFT;
  if (nearRight && nearTop) return HTTOPRIGHT;
  if (nearLeft && nearBottom) return HTBOTTOMLEFT;
  if (nearRight && nearBottom) return HTBOTTOMRIGHT;
  if (p.x <= window.left + kEdge) return HTLEFT;
  if (p.x >= window.right - kEdge) return HTRIGHT;
  if (p.y <= window.top + kEdge) return HTTOP;
  if (p.y >= window.bottom - kEdge) return HTBOTTOM;
  return 0;
}

}  // namespace

CMainWindow::CMainWindow() = default;
CMainWindow::~CMainWindow() = default;

BOOL CMainWindow::Create() {
  // On failure nothing else is built and `page_` stays null.
  if (!CreateSkinWindow(u"vellumor安装包", kWidth, kHeight)) return FALSE;
  AddSkinItem(IDC_CLOSE_ITEM, u"", IDP_SKIN_CLOSE, 100, 2, kCloseWidth, 30);
  page_ = std::make_unique<PageA2A>();
  // LayOut returns early while the window has no child, so it is called only after the page
  // exists.
  page_->CreatePage(this);
  CRect client;
  GetClientRect(&client);
  LayOut(client.Width(), client.Height());
  SetSkinBackground(160, 100, 10, 60);
  page_->ShowWindow(SW_SHOW);
  ShowWindow(SW_SHOW);
  ShowWindow(SW_RESTORE);
  SetForegroundWindow();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The keyboard starts on the page's first control (install), so Tab and Space work at once.
  if (const HWND first = ::GetNextDlgTabItem(page_->m_hWnd, nullptr, FALSE)) ::SetFocus(first);
  return TRUE;
}

void CMainWindow::OnSkinItemClick(int id) {
  // Posting lets the close take the usual system-command path after the click handler has
  // returned.
  if (id == IDC_CLOSE_ITEM) PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void CMainWindow::LayOut(int cx, int cy) {
  // Guards sizes sent before any child exists, when `page_` may still be null.
  if (GetWindow(GW_CHILD) == nullptr) return;
  MoveItem(IDC_CLOSE_ITEM, cx - kCloseWidth, 0);
  // With a 500 x 400 client area the page lands at x 2, y 240, sized 496 x 158.
  page_->MoveWindow(kPageLeft, kPageTop, cx - 2 * kPageLeft, cy - kPageTop - kPageLeft, TRUE);
}

void CMainWindow::OnSize(UINT type, int cx, int cy) {
  LayOut(cx, cy);
  CWnd::OnSize(type, cx, cy);
  // No back buffer is rebuilt while minimised, when the client size is zero.
  if (!IsIconic()) RebuildBackBuffer();
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INTERNALPAINT | RDW_INVALIDATE);
}

void CMainWindow::OnGetMinMaxInfo(MINMAXINFO* info) {
  CWnd::OnGetMinMaxInfo(info);
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  info->ptMaxSize = POINT{workArea.right - workArea.left, workArea.bottom - workArea.top};
  info->ptMaxPosition = POINT{workArea.left, workArea.top};
  info->ptMinTrackSize = POINT{kWidth, kHeight};
  info->ptMaxTrackSize = POINT{kWidth, kHeight};
}

BOOL CMainWindow::OnQueryEndSession() {
  if (!CWnd::OnQueryEndSession()) return FALSE;
  // Destroying the window ends the program, so the session's end does not wait for the user.
  DestroyWindow();
  return TRUE;
}

void CMainWindow::OnLButtonDblClk(UINT flags, CPoint point) {
  CWnd::OnLButtonDblClk(flags, point);
  // Only double-clicks in the top 95 client pixels release the capture.
  if (point.y < kCaptionBand) ReleaseCapture();
}

LRESULT CMainWindow::OnNcHitTest(CPoint point) {
  CRect window;
  GetWindowRect(&window);
  const int zone = BorderZone(window, point);
  // Border zones override the default answer within 10 pixels of a corner or 5 of a side.
  return zone != 0 ? zone : CWnd::OnNcHitTest(point);
}

BOOL CMainWindow::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  // The first cursor message after a sizing drag clears the flag and refreshes the children once.
  if (sizing_) {
    sizing_ = false;
    RefreshChildren();
  }
  // While maximised, or over a child, the default cursor applies; otherwise a zone's sizing cursor
  // or the arrow.
  if (IsZoomed() || wnd != this) return CWnd::OnSetCursor(wnd, hitTest, message);
  const Zone* zone = ZoneOf(hitTest);
  ::SetCursor(::LoadCursorW(nullptr, zone != nullptr ? zone->cursor : IDC_ARROW));
  return TRUE;
}

void CMainWindow::OnNcLButtonDown(UINT hitTest, CPoint point) {
  const Zone* zone = ZoneOf(hitTest);
  // No drag starts while maximised or outside a zone. SC_SIZE plus the WMSZ direction asks for a
  // sizing loop from that edge: HTBOTTOMRIGHT sends SC_SIZE + WMSZ_BOTTOMRIGHT.
  if (!IsZoomed() && zone != nullptr) {
    sizing_ = true;
    SendMessage(WM_SYSCOMMAND, SC_SIZE + zone->direction, MAKELPARAM(point.x, point.y));
  }
  // SendMessage returns only after the sizing loop, so the default handler runs afterwards.
  CWnd::OnNcLButtonDown(hitTest, point);
}
