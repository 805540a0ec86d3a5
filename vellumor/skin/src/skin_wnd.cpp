/*
 * Keeps two buffers at the client size: background_ holds white with the background picture, and
 * backBuffer_ holds that plus every caption item. OnPaint only copies backBuffer_ to the screen.
 * RebuildBackBuffer remakes both from scratch. RedrawItem refreshes one item by restoring its area
 * from background_ and drawing it again, so transparent pictures never pile up. Mouse handlers
 * keep hoverIndex_ and pressedIndex_, redraw the items whose state changed, and call
 * OnSkinItemClick on a release over the pressed item. Items added before the first rebuild are
 * drawn only by that rebuild; bufferMutex_ serialises rebuilding and painting.
 */
#include "skin/skin_wnd.h"

#include "mutex_lock.h"
#include "nine_grid.h"
#include "skin/skin_button.h"
#include "skin/png_resource.h"
#include "skin/skin_pictures.h"
#include "skin/skin_toolkit.h"

IMPLEMENT_DYNAMIC(CSkinWnd, CWnd)

BEGIN_MESSAGE_MAP(CSkinWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSELEAVE()
ON_WM_MOUSEHOVER()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Invalidates and erases the whole window and its frame, and forces a WM_PAINT even when nothing
// is invalid.
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_FRAME;
// Milliseconds the pointer must rest before WM_MOUSEHOVER arrives.
constexpr DWORD kHoverTime = 50;

}  // namespace

// An unnamed mutex that no thread owns at first.
CSkinWnd::CSkinWnd() : bufferMutex_(CreateMutexW(nullptr, FALSE, nullptr)) {}

CSkinWnd::~CSkinWnd() {
  // Destroyed here, the window still reaches this class's WM_DESTROY.
  if (m_hWnd != nullptr) DestroyWindow();
  ReleaseResources();
  // The mutex is closed only after everything it guards has been freed.
  CloseHandle(bufferMutex_);
}

BOOL CSkinWnd::CreateSkinWindow(LPCWSTR caption, int width, int height) {
  // "#32770" is the system dialog class. The popup has no parent and no border styles, so its
  // client area takes the whole rectangle.
  const BOOL created =
      CreateEx(0, u"#32770", caption,
               WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX,
               CRect(0, 0, width, height), nullptr, 0);
  if (created) CenterWindow(nullptr);
  return created;
}

BOOL CSkinWnd::SetSkinBackground(int x, int y, int cx, int cy) {
  // The grid is stored even when the picture fails to load; the window then shows a white
  // background, and TRUE is still returned.
  gridX_ = x;
  gridY_ = y;
  gridCx_ = cx;
  gridCy_ = cy;
  delete picture_;
  picture_ = nullptr;
  Gdiplus::Image* picture = nullptr;
  if (LoadPngResource(IDP_SKIN_BACKGROUND, picture)) {
    if (picture->GetLastStatus() == Gdiplus::Ok) {
      picture_ = picture;
    } else {
      delete picture;
    }
  }
  if (picture_ != nullptr) {
    pictureWidth_ = static_cast<int>(picture_->GetWidth());
    pictureHeight_ = static_cast<int>(picture_->GetHeight());
    if (cx == 0) {
      // Resizing sends WM_SIZE, which already rebuilds the buffers. The window is then centred
      // again for its new size.
      SetWindowPos(nullptr, 0, 0, pictureWidth_, pictureHeight_, SWP_NOZORDER | SWP_NOMOVE);
      CenterWindow(nullptr);
    }
  }
  RebuildBackBuffer();
  return TRUE;
}

void CSkinWnd::AddSkinItem(int id, LPCWSTR text, UINT pictureId, int x, int y, int cx, int cy) {
  tagSkinControlItem item;
  item.id = id;
  item.text = text;
  // rect and x, y, cx, cy describe the same area; MoveItem keeps them in step.
  item.rect = RECT{x, y, x + cx, y + cy};
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  items_.Add(item);
  ++itemCount_;
  Gdiplus::Image* picture = nullptr;
  LoadPngResource(pictureId, picture);
  // With a duplicate id, SetItemImage finds the earlier item, which gets this picture in place of
  // its own, and the new item stays without one. A failed load leaves the item as text only.
  SetItemImage(id, picture);
}

tagSkinControlItem* CSkinWnd::FindItem(int id) {
  for (int i = 0; i < itemCount_; ++i) {
    // The pointer points into the CArray's storage. Add can move that storage, so FindItem's
    // result is used at once.
    if (items_[i].id == id) return &items_[i];
  }
  return nullptr;
}

void CSkinWnd::SetItemImage(int id, Gdiplus::Image* picture) {
  tagSkinControlItem* item = FindItem(id);
  if (item == nullptr) return;
  delete item->picture;
  item->picture = picture;
  // From here the window owns the picture. A picture GDI+ could not decode is deleted, and the
  // item becomes text only.
  if (picture != nullptr && picture->GetLastStatus() != Gdiplus::Ok) {
    delete picture;
    item->picture = nullptr;
  }
  // The item's index is its distance from the start of the array.
  RedrawItem(static_cast<int>(item - items_.GetData()));
}

void CSkinWnd::SetItemTextColor(int id, COLORREF colour) {
  if (tagSkinControlItem* item = FindItem(id)) {
    item->textColour = colour;
    RedrawItem(static_cast<int>(item - items_.GetData()));
  }
}

void CSkinWnd::SetItemFont(int id, HFONT font) {
  if (tagSkinControlItem* item = FindItem(id)) {
    item->font = font;
    RedrawItem(static_cast<int>(item - items_.GetData()));
  }
}

void CSkinWnd::SelectItem(int id) {
  if (tagSkinControlItem* item = FindItem(id)) {
    item->selected = TRUE;
    RedrawItem(static_cast<int>(item - items_.GetData()));
  }
}

void CSkinWnd::MoveItem(int id, int x, int y) {
  if (tagSkinControlItem* item = FindItem(id)) {
    item->x = x;
    item->y = y;
    // The item is not redrawn: its old area keeps the drawing until the next rebuild or redraw of
    // it.
    item->rect = RECT{x, y, x + item->cx, y + item->cy};
  }
}

int CSkinWnd::HitTestItem(CPoint point) const {
  for (int i = 0; i < itemCount_; ++i) {
    // Earlier items win where items overlap. PtInRect leaves out the right and bottom edges.
    if (PtInRect(&items_[i].rect, point)) return i;
  }
  return -1;
}

void CSkinWnd::RedrawItem(int index) {
  // An index of -1, meaning no item is hovered or pressed, is ignored, and so is any call before
  // the first rebuild.
  if (backBuffer_.Dc() == nullptr || index < 0 || index >= itemCount_) return;
  const tagSkinControlItem& item = items_[index];
  // Restoring the area from background_ first keeps a transparent picture from drawing over its
  // own last drawing.
  BitBlt(backBuffer_.Dc(), item.x, item.y, item.cx, item.cy, background_.Dc(), item.x, item.y,
         SRCCOPY);
  DrawSkinItem(index, backBuffer_.Dc());
  CClientDC screen(this);
  BitBlt(screen, item.x, item.y, item.cx, item.cy, backBuffer_.Dc(), item.x, item.y, SRCCOPY);
}

void CSkinWnd::DrawSkinItem(int index, HDC dc) {
  const tagSkinControlItem& item = items_[index];
  if (item.picture != nullptr) {
    // Selected wins over pressed and pressed over hover. For a 39-pixel close item in a 156-pixel
    // strip, hover reads from x 39 and selected from x 117.
    const int frame = item.selected ? 3 : index == pressedIndex_ ? 2 : index == hoverIndex_ ? 1 : 0;
    // A strip with fewer frames shows its first one.
    const int sourceX =
        static_cast<int>(item.picture->GetWidth()) > frame * item.cx ? frame * item.cx : 0;
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(item.picture, Gdiplus::Rect(item.x, item.y, item.cx, item.cy), sourceX, 0,
                       item.cx, item.cy, Gdiplus::UnitPixel);
  }
  if (!item.text.IsEmpty()) {
    // The text is drawn over the picture, inside the item's rectangle, in the toolkit's default
    // font when the item has none.
    const HGDIOBJ previous = SelectObject(dc, item.font != nullptr ? item.font : GetSkinFont());
    SetTextColor(dc, item.textColour);
    RECT rect = item.rect;
    DrawTextW(dc, item.text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, previous);
  }
}

void CSkinWnd::RebuildBackBuffer() {
  // The lock is held until the rebuild ends, so OnPaint never copies a half-drawn buffer.
  MutexLock lock(bufferMutex_);
  CRect client;
  GetClientRect(&client);
  // Both buffers are remade together and at the same size, so an item's area can always be copied
  // between them.
  if (backBuffer_.Dc() == nullptr || client.Width() != bufferWidth_ ||
      client.Height() != bufferHeight_) {
    bufferWidth_ = client.Width();
    bufferHeight_ = client.Height();
    const HDC window = ::GetDC(m_hWnd);
    backBuffer_.Resize(window, bufferWidth_, bufferHeight_);
    background_.Resize(window, bufferWidth_, bufferHeight_);
    ::ReleaseDC(m_hWnd, window);
  }
  DrawBackground();
  // The back buffer starts as a copy of the background; items are then drawn in order, so later
  // items cover earlier ones.
  BitBlt(backBuffer_.Dc(), 0, 0, bufferWidth_, bufferHeight_, background_.Dc(), 0, 0, SRCCOPY);
  for (int i = 0; i < itemCount_; ++i) DrawSkinItem(i, backBuffer_.Dc());
}

void CSkinWnd::DrawBackground() {
  const RECT client{0, 0, bufferWidth_, bufferHeight_};
  // The white shows through transparent parts of the picture, and fills the whole client area when
  // there is no picture.
  FillRect(background_.Dc(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (picture_ == nullptr) return;
  Gdiplus::Graphics graphics(background_.Dc());
  if (gridCx_ == 0) {
    // With a centre width of 0, the picture is drawn at its natural size at the top-left, and the
    // rest stays white.
    graphics.DrawImage(picture_, Gdiplus::Rect(0, 0, pictureWidth_, pictureHeight_), 0, 0,
                       pictureWidth_, pictureHeight_, Gdiplus::UnitPixel);
    return;
  }
  NineGrid grid;
  grid.source = Gdiplus::Rect(0, 0, pictureWidth_, pictureHeight_);
  grid.left = gridX_;
  grid.top = gridY_;
  // With the 500 x 400 picture and the centre (160, 100, 10, 60), the borders are 160, 100, 330
  // and 240. A 600 x 450 client then stretches the 10 x 60 centre to 110 x 110.
  grid.right = pictureWidth_ - gridX_ - gridCx_;
  grid.bottom = pictureHeight_ - gridY_ - gridCy_;
  DrawNineGrid(graphics, picture_, grid, Gdiplus::Rect(0, 0, bufferWidth_, bufferHeight_));
}

void CSkinWnd::RefreshChildren() {
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR className[16] = {};
    ::GetClassNameW(child->m_hWnd, className, 16);
    const std::u16string name = className;
    // Among buttons, only CSkinButton objects repaint themselves from their buffers. Statics are
    // invalidated with erasing, and the whole window is redrawn at the end.
    if (name == u"Button") {
      if (auto* button = DYNAMIC_DOWNCAST(CSkinButton, child)) button->RedrawButton();
    } else if (name == u"Static") {
      child->Invalidate(TRUE);
    }
  }
  RedrawWindow(nullptr, nullptr, kRedrawAll);
}

void CSkinWnd::OnSkinItemClick(int) {}

BOOL CSkinWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
    // Tab moves the focus to the next tab-stop control after the focused one within its parent.
    // Shift is not checked, and the message still goes on to the base class.
    const HWND next = ::GetNextDlgTabItem(::GetParent(msg->hwnd), msg->hwnd, FALSE);
    if (next != nullptr) ::SetFocus(next);
  }
  return CWnd::PreTranslateMessage(msg);
}

void CSkinWnd::OnPaint() {
  // Before the first rebuild, the default painting runs.
  if (backBuffer_.Dc() == nullptr) {
    Default();
    return;
  }
  MutexLock lock(bufferMutex_);
  CPaintDC dc(this);
  const RECT& area = dc.m_ps.rcPaint;
  // Only the invalid rectangle is copied from the back buffer.
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, backBuffer_.Dc(),
         area.left, area.top, SRCCOPY);
}

BOOL CSkinWnd::OnEraseBkgnd(CDC* dc) {
  // Once the buffer exists, erasing is skipped, because OnPaint covers every pixel.
  if (backBuffer_.Dc() != nullptr) return TRUE;
  return CWnd::OnEraseBkgnd(dc);
}

void CSkinWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // While the window is minimised, the buffers keep their last size.
  if (!IsIconic()) RebuildBackBuffer();
  RedrawWindow(nullptr, nullptr, kRedrawAll);
}

void CSkinWnd::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  const int hit = HitTestItem(point);
  if (hit != pressedIndex_) {
    const int old = pressedIndex_;
    pressedIndex_ = hit;
    RedrawItem(old);
    RedrawItem(hit);
  }
  // A press outside the items, unless the window is maximised, is passed on as a press on the
  // caption, so the system moves the window with the mouse.
  if (hit == -1 && !IsZoomed()) {
    // Outside the items the window moves with the mouse, as by its caption.
    ReleaseCapture();
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, 0);
  }
}

void CSkinWnd::OnMouseMove(UINT flags, CPoint point) {
  CWnd::OnMouseMove(flags, point);
  if (!tracking_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, m_hWnd, kHoverTime};
    tracking_ = TrackMouseEvent(&track);
  }
  const int hit = HitTestItem(point);
  if (hit != hoverIndex_) {
    const int old = hoverIndex_;
    hoverIndex_ = hit;
    RedrawItem(old);
    RedrawItem(hit);
  }
}

void CSkinWnd::OnLButtonUp(UINT flags, CPoint point) {
  CWnd::OnLButtonUp(flags, point);
  const int hit = HitTestItem(point);
  // Only a release after a press on an item does anything. The click fires only when the release
  // lands on that same item.
  if (pressedIndex_ == -1) return;
  const int pressed = pressedIndex_;
  pressedIndex_ = -1;
  // The pressed state is cleared and the item redrawn before the click handler runs.
  RedrawItem(pressed);
  if (pressed == hit) OnSkinItemClick(items_[pressed].id);
}

void CSkinWnd::OnMouseLeave() {
  tracking_ = FALSE;
  // Leaving the window ends both the press and the hover, and redraws each affected item.
  if (pressedIndex_ != -1) {
    const int pressed = pressedIndex_;
    pressedIndex_ = -1;
    RedrawItem(pressed);
  }
  if (hoverIndex_ != -1) {
    const int hover = hoverIndex_;
    hoverIndex_ = -1;
    RedrawItem(hover);
  }
}

void CSkinWnd::OnMouseHover(UINT, CPoint) {}

void CSkinWnd::OnClose() {
  // EndModalLoop ends a RunModalLoop on this window with result 0, and the window is then
  // destroyed.
  Default();
  EndModalLoop(0);
  DestroyWindow();
}

void CSkinWnd::OnDestroy() {
  CWnd::OnDestroy();
  // Resources are freed together with the window, so the destructor's later call finds nothing
  // left to free.
  ReleaseResources();
}

void CSkinWnd::ReleaseResources() {
  FreeBuffers();
  delete picture_;
  picture_ = nullptr;
  // Each item's picture is deleted before the array is emptied.
  for (int i = 0; i < itemCount_; ++i) delete items_[i].picture;
  items_.RemoveAll();
  itemCount_ = 0;
}

void CSkinWnd::FreeBuffers() {
  backBuffer_.Free();
  background_.Free();
  // Zero sizes make the next rebuild remake both buffers.
  bufferWidth_ = bufferHeight_ = 0;
}
