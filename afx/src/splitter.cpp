/*
 * A static splitter window that divides its client area into a grid of panes, up to 16 by 16, each
 * a child window whose control ID encodes its row and column. For each row and column it keeps an
 * ideal size, a minimum and a current size; RecalcLayout derives the current sizes from the ideals
 * and the client size, then moves each pane into its cell between borders and gaps. Dragging a gap
 * bar sets new ideals: the mouse handlers track the bar under mouse capture and lay out again on
 * every move. CreateStatic must build the window before CreateView fills its cells.
 */
#include "afx/splitter.h"

#include <algorithm>

#include "afx/msg_crackers.h"
#include "afx/view.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// Matches the base 16 that IsChildPane uses to decode pane IDs into row and column.
constexpr int kMaxPanes = 16;

// Where row or column `index` starts.
int StartOf(const std::vector<int>& sizes, int index) {
  // For example sizes {100, 50} with index 2 give kBorder + 100 + kGap + 50 + kGap.
  int at = CSplitterWnd::kBorder;
  for (int i = 0; i < index; ++i) at += sizes[static_cast<size_t>(i)] + CSplitterWnd::kGap;
  return at;
}

}  // namespace

std::vector<int> CSplitterWnd::Sizes(const std::vector<RowColInfo>& infos) {
  std::vector<int> sizes;
  // A negative current, which GetRowInfo treats as not yet laid out, counts as 0.
  for (const RowColInfo& info : infos) sizes.push_back(std::max(info.current, 0));
  return sizes;
}

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
  // Refuses a missing parent, a second create, or a count outside 1 to kMaxPanes.
  if (parent == nullptr || m_hWnd != nullptr || rows < 1 || cols < 1 || rows > kMaxPanes ||
      cols > kMaxPanes) {
    return FALSE;
  }
  // Every row and column starts from a default RowColInfo.
  rows_.assign(static_cast<size_t>(rows), RowColInfo{});
  cols_.assign(static_cast<size_t>(cols), RowColInfo{});
  LPCWSTR cls =
      AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                          reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  // WS_CLIPCHILDREN keeps the splitter's own painting of gaps and edges off the panes.
  return CreateEx(0, cls, nullptr, style | WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent,
                  id);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* viewClass, SIZE size,
                              CCreateContext* context) {
  // The cell must exist and still be empty; a pane already holding that cell's ID makes it fail.
  if (m_hWnd == nullptr || viewClass == nullptr || row < 0 || col < 0 || row >= GetRowCount() ||
      col >= GetColumnCount() || GetPane(row, col) != nullptr) {
    return FALSE;
  }
  // The requested size becomes the ideal for the whole column and row, so a later view in the same
  // column overrides an earlier width.
  cols_[static_cast<size_t>(col)].ideal = size.cx;
  rows_[static_cast<size_t>(row)].ideal = size.cy;

  CObject* object = viewClass->CreateObject();
  auto* pane = DYNAMIC_DOWNCAST(CWnd, object);
  if (pane == nullptr) {
    delete object;
    return FALSE;
  }
  CCreateContext made;
  // Without a caller context the splitter makes one naming the parent frame and sends
  // WM_INITIALUPDATE itself; with one, the initial update is left to the caller.
  const bool initialUpdateNow = context == nullptr;
  if (initialUpdateNow) {
    made.m_pCurrentFrame = GetParentFrame();
    context = &made;
  }
  // The splitter draws the panes' borders itself. A pane that fails is gone with its window.
  if (!pane->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, CRect(CPoint(0, 0), size),
                    this, static_cast<UINT>(IdFromRowCol(row, col)), context)) {
    return FALSE;
  }
  if (initialUpdateNow) pane->SendMessage(WM_INITIALUPDATE);
  return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
  // An index out of range leaves the outputs untouched, so callers should initialize them.
  if (row < 0 || row >= GetRowCount()) return;
  const RowColInfo& info = rows_[static_cast<size_t>(row)];
  // Before the first layout current is negative, so the ideal is reported instead.
  current = info.current >= 0 ? info.current : info.ideal;
  minimum = info.minimum;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
  if (row < 0 || row >= GetRowCount()) return;
  // Negative values become 0; they take effect at the next RecalcLayout, which this does not call.
  rows_[static_cast<size_t>(row)].ideal = std::max(ideal, 0);
  rows_[static_cast<size_t>(row)].minimum = std::max(minimum, 0);
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& minimum) const {
  if (col < 0 || col >= GetColumnCount()) return;
  const RowColInfo& info = cols_[static_cast<size_t>(col)];
  current = info.current >= 0 ? info.current : info.ideal;
  minimum = info.minimum;
}

void CSplitterWnd::SetColumnInfo(int col, int ideal, int minimum) {
  if (col < 0 || col >= GetColumnCount()) return;
  cols_[static_cast<size_t>(col)].ideal = std::max(ideal, 0);
  cols_[static_cast<size_t>(col)].minimum = std::max(minimum, 0);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
  if (m_hWnd == nullptr || row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount())
    return nullptr;
  // The pane is found by its control ID among the splitter's children.
  return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* wnd, int* row, int* col) const {
  if (wnd == nullptr || m_hWnd == nullptr || ::GetParent(wnd->m_hWnd) != m_hWnd) return FALSE;
  // The ID is read as AFX_IDW_PANE_FIRST + row * 16 + column; an offset of 33, for example, gives
  // row 2, column 1.
  const int offset = wnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
  const int r = offset / 16;
  const int c = offset % 16;
  // A child whose ID is below the pane range or whose cell is outside the grid is not a pane.
  if (offset < 0 || r >= GetRowCount() || c >= GetColumnCount()) return FALSE;
  if (row != nullptr) *row = r;
  if (col != nullptr) *col = c;
  return TRUE;
}

void CSplitterWnd::LayoutRowCol(std::vector<RowColInfo>& infos, int size) {
  const int count = static_cast<int>(infos.size());
  // Room left for panes after both outer borders and one gap between each neighbouring pair, never
  // below 0, so a tiny window gives every pane 0.
  int room = std::max(0, size - 2 * kBorder - (count - 1) * kGap);
  for (int i = 0; i + 1 < count; ++i) {
    RowColInfo& info = infos[static_cast<size_t>(i)];
    // Each pane but the last takes its ideal, limited to what is left, and a pane whose ideal is
    // below its minimum collapses to 0; for example room 300 with ideals 120 and 250 gives 120,
    // then 180, then 0 for the last.
    info.current = info.ideal < info.minimum ? 0 : std::min(info.ideal, room);
    room -= info.current;
  }
  RowColInfo& last = infos.back();
  // The last pane takes whatever remains, so the sizes always add up to the room.
  last.current = room;
  // A last pane below its minimum is hidden; the pane before it takes its room and bar.
  if (count > 1 && last.current < last.minimum) {
    // For example 20 left for a last pane with minimum 30: the pane before grows by 20 plus kGap
    // and the last becomes 0.
    infos[static_cast<size_t>(count - 2)].current += last.current + kGap;
    last.current = 0;
  }
}

void CSplitterWnd::RecalcLayout() {
  if (m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // An empty client area, as before the first sizing, keeps the previous layout.
  if (client.IsRectEmpty()) return;
  LayoutRowCol(rows_, client.Height());
  LayoutRowCol(cols_, client.Width());
  const std::vector<int> heights = Sizes(rows_);
  const std::vector<int> widths = Sizes(cols_);
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int col = 0; col < GetColumnCount(); ++col) {
      // Cells without a pane are skipped.
      HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
      if (pane == nullptr) continue;
      // The cell starts after the border and every earlier size plus gap, the same arithmetic
      // HitBar and OnPaint use.
      CRect cell(CPoint(StartOf(widths, col), StartOf(heights, row)),
                 CSize(widths[static_cast<size_t>(col)], heights[static_cast<size_t>(row)]));
      // A splitter in a pane draws the borders of its own panes, so it covers this one's.
      const CWnd* paneWnd = CWnd::FromHandlePermanent(pane);
      // Growing the cell by kBorder on every side makes the nested splitter cover the sunken edge
      // OnPaint draws around the cell.
      if (paneWnd != nullptr && paneWnd->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
        cell.InflateRect(kBorder, kBorder);
      ::SetWindowPos(pane, nullptr, cell.left, cell.top, cell.Width(), cell.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // The gaps and edges moved with the sizes, so the whole splitter is repainted.
  Invalidate();
}

int CSplitterWnd::HitBar(CPoint point, bool& horizontal) const {
  // A bar follows each pane but the last: with sizes {a, b, c}, bar 0 covers kBorder + a up to,
  // but not including, kBorder + a + kGap, and bar 1 follows b.
  const auto hit = [](const std::vector<int>& sizes, int at) {
    int start = kBorder;
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
      start += sizes[i];
      if (at >= start && at < start + kGap) return static_cast<int>(i);
      start += kGap;
    }
    return -1;
  };
  horizontal = true;
  // Row bars are tested first, so where bars cross the horizontal one wins; horizontal tells the
  // caller which axis was hit.
  if (const int row = hit(Sizes(rows_), point.y); row >= 0) return row;
  horizontal = false;
  return hit(Sizes(cols_), point.x);
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // Runs on every size change, minimize included; RecalcLayout itself ignores an empty client
  // area.
  RecalcLayout();
}

// The background and a sunken edge around each pane.
void CSplitterWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // The gaps are just this background showing between the panes.
  dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
  const std::vector<int> heights = Sizes(rows_);
  const std::vector<int> widths = Sizes(cols_);
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int col = 0; col < GetColumnCount(); ++col) {
      CRect edge(CPoint(StartOf(widths, col), StartOf(heights, row)),
                 CSize(widths[static_cast<size_t>(col)], heights[static_cast<size_t>(row)]));
      // Collapsed rows or columns get no edge.
      if (edge.IsRectEmpty()) continue;
      // The edge is drawn in the border just outside the cell, not over the pane.
      edge.InflateRect(kBorder, kBorder);
      dc.Draw3dRect(&edge, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
  }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (wnd == this && hitTest == HTCLIENT) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    bool horizontal = false;
    // While a drag is in progress the cursor keeps the tracked bar's shape, even when the pointer
    // has left the bar.
    if (trackIndex_ >= 0 || HitBar(point, horizontal) >= 0) {
      if (trackIndex_ >= 0) horizontal = trackHorizontal_;
      ::SetCursor(::LoadCursorW(nullptr, horizontal ? IDC_SIZENS : IDC_SIZEWE));
      return TRUE;
    }
  }
  return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT flags, CPoint point) {
  bool horizontal = false;
  const int bar = HitBar(point, horizontal);
  if (bar < 0) {
    CWnd::OnLButtonDown(flags, point);
    return;
  }
  const std::vector<int> sizes = Sizes(horizontal ? rows_ : cols_);
  // Where the gap begins, just after the pane numbered bar.
  const int barStart = StartOf(sizes, bar) + sizes[static_cast<size_t>(bar)];
  trackIndex_ = bar;
  trackHorizontal_ = horizontal;
  // How far into the bar it was grabbed, so the bar does not jump under the cursor when the drag
  // starts.
  trackOffset_ = (horizontal ? point.y : point.x) - barStart;
  // Capture keeps mouse moves and the button release coming here after the pointer leaves the
  // splitter.
  SetCapture();
}

// Dragging a bar gives the pane before it the new size; the pane after it gives way, so the
// panes further on stay where they are.
void CSplitterWnd::OnMouseMove(UINT flags, CPoint point) {
  if (trackIndex_ < 0) {
    CWnd::OnMouseMove(flags, point);
    return;
  }
  std::vector<RowColInfo>& infos = trackHorizontal_ ? rows_ : cols_;
  const std::vector<int> sizes = Sizes(infos);
  const auto index = static_cast<size_t>(trackIndex_);
  const int start = StartOf(sizes, trackIndex_);
  // The new size of the pane before the bar: pointer position minus the grab offset minus that
  // pane's start, at least 0.
  const int wanted = std::max(0, (trackHorizontal_ ? point.y : point.x) - trackOffset_ - start);
  // The two neighbours share their combined size; with 200 and 100, a wanted 250 gives 250 and 50,
  // while a wanted 400 is capped at 300.
  const int available = sizes[index] + sizes[index + 1];
  const int size = std::min(wanted, available);
  infos[index].ideal = size;
  // The pane after the bar gets the rest only when it is not the last one, since the last pane
  // always takes the remainder in LayoutRowCol.
  if (index + 2 < infos.size()) infos[index + 1].ideal = available - size;
  RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (trackIndex_ < 0) {
    CWnd::OnLButtonUp(flags, point);
    return;
  }
  // Tracking ends in OnCaptureChanged, which releasing capture triggers.
  ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd* wnd) {
  // Any loss of capture, not only a button release, ends the drag, and the sizes set so far stay.
  trackIndex_ = -1;
  CWnd::OnCaptureChanged(wnd);
}
