// CSplitterWnd: a static splitter. Its panes (views, or other splitters) sit in a grid of
// rows and columns, with bars between them that the user can drag. Each row and column
// has an ideal size and a minimum: RecalcLayout gives every row but the last its ideal size
// while room lasts, the last the rest; a pane smaller than its minimum is hidden and its
// space goes to the one before. A pane that is itself a splitter also covers the border
// around its cell, as it draws its own panes' borders. Until the splitter is first laid out (while
// it has no size), a row's or column's current size is reported as its ideal one.
#pragma once

#include <vector>

#include "afx/frame.h"

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)

 public:
  CSplitterWnd() = default;

  // Creates the splitter as child `id` of `parent` with `rows` x `cols` panes (1 to 16 each).
  BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = AFX_IDW_PANE_FIRST);
  // Makes a view of `viewClass` (a class that can be made by name) in pane (row, col) with
  // the initial size `size`. Without `context` the view's initial update runs at once.
  virtual BOOL CreateView(int row, int col, CRuntimeClass* viewClass, SIZE size,
                          CCreateContext* context);

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int GetColumnCount() const { return static_cast<int>(cols_.size()); }
  void GetRowInfo(int row, int& current, int& minimum) const;
  void SetRowInfo(int row, int ideal, int minimum);
  void GetColumnInfo(int col, int& current, int& minimum) const;
  void SetColumnInfo(int col, int ideal, int minimum);
  // The pane window of (row, col), or null.
  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  BOOL IsChildPane(CWnd* wnd, int* row, int* col) const;
  // Lays the panes out from the ideal sizes and repaints the bars; nothing while the
  // splitter has no size.
  virtual void RecalcLayout();

  // The splitter's geometry: a border around each pane and a gap (the bar) between panes.
  static constexpr int kBorder = 2;
  static constexpr int kGap = 7;

 protected:
  struct RowColInfo {
    int ideal = 0;
    int minimum = 0;
    int current = -1;  // not laid out yet
  };

  // The current sizes, 0 for those not laid out yet.
  static std::vector<int> Sizes(const std::vector<RowColInfo>& infos);
  // Current sizes of `infos` for `size` pixels (borders and gaps included).
  static void LayoutRowCol(std::vector<RowColInfo>& infos, int size);
  // The bar after row (horizontal) or column `index` under `point`, or -1.
  int HitBar(CPoint point, bool& horizontal) const;

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* wnd);

  std::vector<RowColInfo> rows_;
  std::vector<RowColInfo> cols_;
  // The bar being dragged: its index (-1: none), direction and the offset of the press.
  int trackIndex_ = -1;
  bool trackHorizontal_ = false;
  int trackOffset_ = 0;

  DECLARE_MESSAGE_MAP()
};
