// CSkinWnd: a borderless top-level window that paints its whole client area itself: a
// background picture drawn as a nine-grid, and caption items (picture buttons with an
// optional text) over it, composed in a back buffer and copied to the screen. A press
// outside the items drags the window; a click on an item reaches OnSkinItemClick.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <gdiplus.h>

#include "skin/memory_buffer.h"

// One caption item. Its picture is a strip of frames cx pixels wide: 0 normal, 1 hover,
// 2 pressed, 3 selected.
struct tagSkinControlItem {
  int id = 0;
  CString text;
  HFONT font = nullptr;  // null: the toolkit's default font
  COLORREF textColour = 0xFFFFFF;
  RECT rect{};  // hit and text area, client coordinates
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  BOOL selected = FALSE;
  Gdiplus::Image* picture = nullptr;  // owned by the window; null: text only
};

class CSkinWnd : public CWnd {
  DECLARE_DYNAMIC(CSkinWnd)

 public:
  CSkinWnd();
  ~CSkinWnd() override;

  // A hidden "#32770" popup of the given client size, centred on the screen.
  BOOL CreateSkinWindow(LPCWSTR caption, int width, int height);
  // Loads the background picture (PNG 180) with the stretchable centre (x, y, cx, cy) in
  // picture pixels; with cx 0 the window takes the picture's size instead of stretching it.
  BOOL SetSkinBackground(int x, int y, int cx, int cy);

  void AddSkinItem(int id, LPCWSTR text, UINT pictureId, int x, int y, int cx, int cy);
  // These act on the first item with the id, and do nothing when no item has it.
  void SetItemImage(int id, Gdiplus::Image* picture);
  void SetItemTextColor(int id, COLORREF colour);
  void SetItemFont(int id, HFONT font);
  void SelectItem(int id);
  // Moves the item without redrawing it.
  void MoveItem(int id, int x, int y);

  // The index of the first item whose rectangle holds the point, or -1.
  int HitTestItem(CPoint point) const;
  // Restores the item's area from the background, draws the item and copies it to the screen.
  void RedrawItem(int index);
  void DrawSkinItem(int index, HDC dc);
  void RebuildBackBuffer();
  // Repaints the child buttons and statics and the whole window.
  void RefreshChildren();

  virtual void OnSkinItemClick(int id);

  // The composed client area (background and items), for children that paint what lies
  // under them; null before the first RebuildBackBuffer.
  HDC GetBackBufferDC() const { return backBuffer_.Dc(); }
  int GetItemCount() const { return itemCount_; }
  int GetHoverIndex() const { return hoverIndex_; }
  int GetPressedIndex() const { return pressedIndex_; }

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnMouseHover(UINT flags, CPoint point);
  afx_msg void OnClose();
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  tagSkinControlItem* FindItem(int id);
  void DrawBackground();
  void FreeBuffers();
  // Frees the buffers, the background and the items; nothing is left to free the second time.
  void ReleaseResources();

  CArray<tagSkinControlItem, tagSkinControlItem&> items_;
  int itemCount_ = 0;
  int hoverIndex_ = -1;
  int pressedIndex_ = -1;
  BOOL tracking_ = FALSE;
  MemoryBuffer backBuffer_;  // background and items
  MemoryBuffer background_;  // white and the picture, to restore an item's area
  HANDLE bufferMutex_ = nullptr;
  int bufferWidth_ = 0;
  int bufferHeight_ = 0;
  Gdiplus::Image* picture_ = nullptr;
  int gridX_ = 0;
  int gridY_ = 0;
  int gridCx_ = 0;
  int gridCy_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
};
