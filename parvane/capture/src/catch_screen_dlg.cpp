/*
 * Runs a full-screen capture window. The constructor copies the live screen into m_pScreenPicture.
 * OnEraseBkgnd then paints that frozen copy, and OnPaint draws the information box and tracker
 * over it. The mouse handlers move through m_bButtonDown, m_bDragging and m_bHasSelection.
 * Pressing and moving with no rectangle draws a new one in m_tracker.m_rect, and pressing on an
 * existing rectangle hands control to the tracker. Right-click or Esc clears the rectangle, or
 * closes the window when there is none. A double-click inside copies the area from the frozen
 * picture to the clipboard, writes the clipboard bitmap to the capture file and ends the dialog.
 */
#include "parvane/capture/catch_screen_dlg.h"

#include <algorithm>

#include "parvane/capture/bitmap_file.h"
#include "parvane/capture/resource.h"

namespace {

constexpr COLORREF kInfoColour = RGB(0x93, 0x93, 0x93);
constexpr int kInfoFontSize = 90;  // tenths of a point
constexpr char16_t kInfoFont[] = u"宋体";
constexpr int kInfoLines = 6;
constexpr int kHintMargin = 10;
constexpr int kLanguages = 3;
const CRect kNoSelection(-1, -1, -1, -1);

// The cursor resources by tracker hit code + 1 (-1 nothing, 0 to 7 handles, 8 middle).
constexpr UINT kCursorIds[] = {IDC_CURSOR_SELECT,    IDC_CURSOR_SIZE_NWSE, IDC_CURSOR_SIZE_NESW,
                               IDC_CURSOR_SIZE_NWSE, IDC_CURSOR_SIZE_NESW, IDC_CURSOR_SIZE_NS,
                               IDC_CURSOR_SIZE_WE,   IDC_CURSOR_SIZE_NS,   IDC_CURSOR_SIZE_WE,
                               IDC_CURSOR_MOVE};

// Indexed by recognition language minus one.
constexpr char16_t kLanguageLines[kLanguages][64] = {
    u"\r\n\r\n ◆当前识别语种为中文简体\r\n　单击空格键切换识别语种",
    u"\r\n\r\n ◆当前识别语种为台湾繁体\r\n　单击空格键切换识别语种",
    u"\r\n\r\n ◆当前识别语种为日语\r\n　单击空格键切换识别语种"};

}  // namespace

// Even entries are labels and odd entries values. For example, rectangle (10, 20, 110, 70) at
// cursor (5, 6) gives " (10,20)", " (100,50)" and " (5,6)".
std::array<CString, 6> InfoBoxLines(const CRect& trueRect, CPoint cursor) {
  std::array<CString, kInfoLines> lines = {u" 顶点位置 ", u"",           u" 矩形大小 ",
                                           u"",           u" 光标坐标 ", u""};
  lines[1].Format(u" (%d,%d)", trueRect.left, trueRect.top);
  lines[3].Format(u" (%d,%d)", trueRect.Width(), trueRect.Height());
  lines[5].Format(u" (%d,%d)", cursor.x, cursor.y);
  return lines;
}

// Example: cursor (500, 300), width 80, line height 15 gives height 90 and box (503, 207, 583,
// 297). The two flips are independent, so near the top-right corner the box goes below and to the
// left.
CRect InfoBoxRect(CPoint cursor, int width, int lineHeight, int displayWidth) {
  const int height = kInfoLines * lineHeight;
  CRect box(cursor.x + 3, cursor.y - height - 3, cursor.x + 3 + width, cursor.y - 3);
  if (cursor.x + width >= displayWidth) {
    box.left = cursor.x - width - 3;
    box.right = cursor.x - 3;
  }
  if (cursor.y - height <= 0) {
    box.top = cursor.y + 3;
    box.bottom = cursor.y + height + 3;
  }
  return box;
}

// Pressing the button without a rectangle yet (dragging but no selection) matches no branch, so
// only the pixel line shows.
CString HintText(COLORREF colour, BOOL dragging, BOOL hasSelection, int recognitionLanguage) {
  CString text;
  text.Format(u"\r\n\r\n\r\n ◆当前像素RGB (%d,%d,%d)\r\n", GetRValue(colour), GetGValue(colour),
              GetBValue(colour));
  if (dragging && hasSelection) {
    text += u"\r\n ◆松开鼠标左键确定截取范围\r\n ◆按ESC键退出";
  } else if (hasSelection) {
    text +=
        u"\r\n ◆用鼠标左键调整截取范围的\r\n 大小和位置\r\n "
        u"◆截取范围内双击鼠标左键保存图像，结束操作\r\n "
        u"◆点击鼠标右键重新选择";
  } else if (!dragging) {
    text += u"\r\n ◆按下鼠标左键拖选截取范围\r\n\r\n ◆按ESC键或鼠标右键退出";
    // Clamped so that any stored value picks a line: 0 gives the first line and 5 the third.
    const int line = std::clamp(recognitionLanguage, 1, kLanguages) - 1;
    text += kLanguageLines[line];
  }
  return text;
}

IMPLEMENT_DYNAMIC(CCatchScreenDlg, CDialog)

BEGIN_MESSAGE_MAP(CCatchScreenDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CCatchScreenDlg::CCatchScreenDlg() : CDialog(IDD_CATCH_SCREEN) {
  m_tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
  m_tracker.m_rect = kNoSelection;
  const HINSTANCE resources = AfxGetResourceHandle();
  for (size_t i = 0; i < m_hCursors.size(); ++i)
    m_hCursors[i] = LoadCursorW(resources, MAKEINTRESOURCEW(kCursorIds[i]));
  m_nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  m_nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Made once so that InvalidateOutsideHint can reuse it with SetRectRgn, which needs an existing
  // region.
  m_updateRegion.CreateRectRgn(0, 0, 50, 50);
  m_pScreenPicture = std::make_unique<CBitmap>();
  // Must come after the screen size is read, since CaptureScreenArea clips against it. With FALSE
  // it neither reads the frozen picture nor touches the clipboard, so it works before the window
  // exists.
  m_pScreenPicture->Attach(CaptureScreenArea(CRect(0, 0, m_nScreenWidth, m_nScreenHeight), FALSE));
  m_hintBox.m_bGoLeft = TRUE;  // the box starts on the left
}

CCatchScreenDlg::~CCatchScreenDlg() = default;

void CCatchScreenDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CAPTURE_HINT, m_hintBox);
}

BOOL CCatchScreenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Covers the whole screen and stays above other windows, so the frozen picture stands in for the
  // desktop.
  ModifyStyleEx(WS_EX_APPWINDOW, 0);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, m_nScreenWidth, m_nScreenHeight, SWP_SHOWWINDOW);
  m_hintBox.SetWindowPos(nullptr, kHintMargin, kHintMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  UpdateHint();
  return TRUE;
}

BOOL CCatchScreenDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_SPACE) {
    // Cycles 1, 2, 3, 1.
    m_nRecognitionLanguage = m_nRecognitionLanguage % kLanguages + 1;
    UpdateHint();
  }
  return CDialog::PreTranslateMessage(msg);
}

// Keeps Enter from closing the dialog through the default CDialog handling.
void CCatchScreenDlg::OnOK() {}

void CCatchScreenDlg::OnCancel() {
  if (!m_bHasSelection) {
    EndDialog(IDCANCEL);
    return;
  }
  // Esc in the middle of a drag also stops the drag, so the next mouse move does not rebuild the
  // rectangle.
  m_bDragging = FALSE;
  ClearSelection();
  InvalidateOutsideHint();
}

void CCatchScreenDlg::ClearSelection() {
  m_bHasSelection = FALSE;
  m_tracker.m_rect = kNoSelection;
}

// The rectangle is clipped to the screen. For example, (-10, 5, 200, 100) copies from (0, 5) with
// width 200 and height 95. The frozen picture is screen-sized at the origin, so the same x and y
// index it.
HBITMAP CCatchScreenDlg::CaptureScreenArea(const CRect& rect, BOOL fromFrozenPicture) {
  HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(display);
  const int x = std::max<int>(rect.left, 0);
  const int y = std::max<int>(rect.top, 0);
  const int width = std::min<int>(m_nScreenWidth, rect.right) - x;
  const int height = std::min<int>(m_nScreenHeight, rect.bottom) - y;
  HBITMAP bitmap = CreateCompatibleBitmap(display, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  if (fromFrozenPicture) {
    HDC frozen = CreateCompatibleDC(display);
    HGDIOBJ held = SelectObject(frozen, m_pScreenPicture->GetSafeHandle());
    BitBlt(memory, 0, 0, width, height, frozen, x, y, SRCCOPY);
    SelectObject(frozen, held);
    DeleteDC(frozen);
  } else {
    BitBlt(memory, 0, 0, width, height, display, x, y, SRCCOPY);
  }
  // The bitmap is selected out before it goes to the clipboard or back to the caller.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteDC(display);
  // Only frozen-picture captures go to the clipboard; the constructor's live capture stays with
  // its CBitmap.
  if (fromFrozenPicture && ::OpenClipboard(m_hWnd)) {
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
  }
  return bitmap;
}

void CCatchScreenDlg::SaveClipboardBitmap() {
  if (!::OpenClipboard(m_hWnd)) return;
  m_hClipboardBitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  CloseClipboard();
  if (m_hClipboardBitmap == nullptr) return;
  BITMAP description{};
  // GetObjectW supplies the size, planes and depth that MakeBitmapInfo turns into the file's
  // header.
  if (GetObjectW(m_hClipboardBitmap, sizeof description, &description) == 0) return;
  std::vector<BYTE> info = MakeBitmapInfo(description);
  CClientDC dc(this);
  WriteBitmapFile(kCaptureFile, info, m_hClipboardBitmap, dc.GetSafeHdc());
}

void CCatchScreenDlg::DrawInfoBox(const CRect& trueRect) {
  CClientDC dc(this);
  dc.SetTextColor(kInfoColour);
  dc.SetBkMode(TRANSPARENT);
  CFont font;
  // The font and pen are created per call and selected back out below, before they are destroyed
  // at scope end.
  font.CreatePointFont(kInfoFontSize, kInfoFont, &dc);
  CFont* oldFont = dc.SelectObject(&font);
  CPen pen(PS_SOLID, 1, kInfoColour);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);

  TEXTMETRICW metrics{};
  dc.GetTextMetrics(&metrics);
  // The line height includes external leading, so the six lines and the box height agree.
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  // The box width comes from the label text with its padding, not from the values.
  const int width = dc.GetTextExtent(CString(u"顶点位置  ")).cx;
  CPoint cursor;
  GetCursorPos(&cursor);
  const CRect box = InfoBoxRect(cursor, width, lineHeight, dc.GetDeviceCaps(HORZRES));
  dc.Rectangle(&box);
  const std::array<CString, kInfoLines> lines = InfoBoxLines(trueRect, cursor);
  for (int k = 0; k < kInfoLines; ++k)
    dc.TextOut(box.left, box.top + 2 + k * lineHeight, lines[static_cast<size_t>(k)]);

  dc.SelectObject(oldPen);
  dc.SelectObject(oldFont);
}

void CCatchScreenDlg::InvalidateOutsideHint() {
  CRect window, hint;
  GetWindowRect(&window);
  m_hintBox.GetWindowRect(&hint);
  CRgn hintRegion;
  hintRegion.CreateRectRgnIndirect(&hint);
  m_updateRegion.SetRectRgn(&window);
  // The hint box's area is cut out of the invalidated area, so that it is not erased and redrawn
  // with the window.
  m_updateRegion.CombineRgn(&m_updateRegion, &hintRegion, RGN_DIFF);
  // Erasing is requested, so OnEraseBkgnd repaints the frozen picture over the previous tracker
  // and information box.
  InvalidateRgn(&m_updateRegion, TRUE);
}

void CCatchScreenDlg::UpdateHint() {
  CPoint cursor;
  GetCursorPos(&cursor);
  CClientDC dc(this);
  m_hintBox.SetWindowText(
      HintText(dc.GetPixel(cursor), m_bDragging, m_bHasSelection, m_nRecognitionLanguage));
}

// Returns TRUE so that no default erase paints over the frozen picture.
BOOL CCatchScreenDlg::OnEraseBkgnd(CDC* dc) {
  CDC frozen;
  frozen.CreateCompatibleDC(dc);
  CBitmap* previous = frozen.SelectObject(m_pScreenPicture.get());
  CRect client;
  GetClientRect(&client);
  dc->BitBlt(0, 0, client.Width(), client.Height(), &frozen, 0, 0, SRCCOPY);
  frozen.SelectObject(previous);
  return TRUE;
}

void CCatchScreenDlg::OnPaint() {
  // The frozen picture is drawn first, so that the box and the tracker lie over it.
  CPaintDC paint(this);
  // The information box shows only while the button is held over an existing rectangle.
  if (m_bButtonDown && m_bHasSelection) {
    CRect trueRect;
    m_tracker.GetTrueRect(&trueRect);
    DrawInfoBox(trueRect);
  }
  if (m_bHasSelection) {
    CClientDC dc(this);
    m_tracker.Draw(&dc);
  }
}

BOOL CCatchScreenDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT) {
  if (wnd == this && m_tracker.SetCursor(this, hitTest)) {
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    // HitTest gives -1 to 8; adding one indexes m_hCursors, and the clamp keeps any other value
    // within the array.
    const int hit = m_tracker.HitTest(point);
    ::SetCursor(m_hCursors[static_cast<size_t>(std::clamp(hit + 1, 0, 9))]);
    return TRUE;
  }
  ::SetCursor(m_hCursors[0]);
  return TRUE;
}

void CCatchScreenDlg::OnLButtonDown(UINT, CPoint point) {
  const int hit = m_tracker.HitTest(point);
  m_bButtonDown = TRUE;
  InvalidateOutsideHint();
  // A press outside the rectangle starts a new drag only when there is none. With a rectangle, it
  // just marks the button down.
  if (hit < 0) {
    if (!m_bHasSelection) {
      m_bDragging = TRUE;
      m_ptStart = point;
      InvalidateOutsideHint();
    }
    return;
  }
  if (m_bHasSelection) {
    // Track runs its own mouse loop until the button is released and consumes that release. The
    // WM_LBUTTONUP sent next lets OnLButtonUp reset the flags anyway.
    m_tracker.Track(this, point, TRUE, nullptr);
    SendMessage(WM_LBUTTONUP);
    InvalidateOutsideHint();
  }
}

void CCatchScreenDlg::OnMouseMove(UINT flags, CPoint point) {
  if (m_bDragging) {
    // The first move after a press is what creates the selection; each later move redraws it from
    // the start point.
    m_tracker.m_rect.SetRect(m_ptStart.x + 1, m_ptStart.y + 1, point.x, point.y);
    m_bHasSelection = TRUE;
    InvalidateOutsideHint();
  }
  // Called on every move, so the pixel colour in the hint follows the cursor.
  UpdateHint();
  CDialog::OnMouseMove(flags, point);
}

void CCatchScreenDlg::OnLButtonUp(UINT, CPoint) {
  m_bButtonDown = FALSE;
  m_bDragging = FALSE;
  InvalidateOutsideHint();
}

void CCatchScreenDlg::OnLButtonDblClk(UINT flags, CPoint point) {
  if (m_tracker.HitTest(point) == CRectTracker::hitMiddle) {
    // An empty rectangle skips the capture, but whatever bitmap the clipboard holds is still saved
    // and the window still closes.
    if (!m_tracker.m_rect.IsRectEmpty()) CaptureScreenArea(m_tracker.m_rect, TRUE);
    SaveClipboardBitmap();
    EndDialog(IDOK);
  }
  CDialog::OnLButtonDblClk(flags, point);
}

void CCatchScreenDlg::OnRButtonDown(UINT, CPoint) {
  if (!m_bHasSelection) {
    EndDialog(IDCANCEL);
    return;
  }
  ClearSelection();
  InvalidateOutsideHint();
}
