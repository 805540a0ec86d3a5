/*
 * Composes the button's image in its memory buffer: the parent's background beneath, a picture
 * frame chosen by state, the caption and the focus frame. The image is shown by copying the
 * buffer. Mouse and enable handlers set the state flags and call RedrawButton, which repaints the
 * buffer and copies it to the screen. DrawItem is reached because the style is forced to
 * owner-drawn; it copies the buffer, repainting first when the focus changes. PrepareButton must
 * run before any painting, because it makes the buffer at the client size.
 */
#include "skin/skin_button.h"

#include "background_beneath.h"
#include "focus_frame.h"
#include "nine_grid.h"
#include "skin/png_resource.h"
#include "skin/skin_wnd.h"
#include "skin/tab_page.h"

IMPLEMENT_DYNAMIC(CSkinButton, CButton)

BEGIN_MESSAGE_MAP(CSkinButton, CButton)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_ENABLE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Milliseconds the pointer must rest before WM_MOUSEHOVER arrives.
constexpr DWORD kHoverTime = 20;
constexpr int kFrameBorder = 5;
constexpr int kFocusInset = 3;
// The skinned window's background, as its main window sets it.
constexpr int kGridX = 160;
constexpr int kGridY = 100;
constexpr int kGridCx = 10;
constexpr int kGridCy = 60;

}  // namespace

CSkinButton::~CSkinButton() {
  // Destroyed here, the window still reaches this class's WM_DESTROY.
  if (m_hWnd != nullptr) DestroyWindow();
  ReleaseResources();
}

// The old picture is deleted first, so a failed load leaves the button with none.
void CSkinButton::SetButtonImage(bool frameMode, UINT pictureId) {
  frameMode_ = frameMode;
  delete picture_;
  picture_ = nullptr;
  Gdiplus::Image* picture = nullptr;
  if (LoadPngResource(pictureId, picture)) {
    if (picture->GetLastStatus() == Gdiplus::Ok) {
      picture_ = picture;
    } else {
      delete picture;
    }
  }
  PrepareButton();
}

void CSkinButton::SetButtonTextColor(COLORREF colour) {
  // Setting the colour it already has costs no repaint.
  if (colour == textColour_) return;
  textColour_ = colour;
  RedrawButton();
}

void CSkinButton::PrepareButton() {
  CRect client;
  GetClientRect(&client);
  // The buffer is remade only when it is missing or the client size has changed.
  if (memory_.Dc() == nullptr || client.Width() != width_ || client.Height() != height_) {
    width_ = client.Width();
    height_ = client.Height();
    const HDC window = ::GetDC(m_hWnd);
    memory_.Resize(window, width_, height_);
    ::ReleaseDC(m_hWnd, window);
  }
  // Without a picture, nothing is painted into the buffer.
  if (picture_ != nullptr) PaintButton();
}

void CSkinButton::RedrawButton() {
  // Does nothing until PrepareButton has made the buffer. The copy to the screen happens even
  // without a picture.
  if (memory_.Dc() == nullptr) return;
  if (picture_ != nullptr) PaintButton();
  const HDC window = ::GetDC(m_hWnd);
  BitBlt(window, 0, 0, width_, height_, memory_.Dc(), 0, 0, SRCCOPY);
  ::ReleaseDC(m_hWnd, window);
}

void CSkinButton::PaintButton() {
  // The background goes first because the picture may be transparent, the caption goes over the
  // picture, and the focus frame goes last because it inverts the finished pixels.
  PaintBackgroundBeneath(*this, memory_.Dc());
  if (frameMode_) {
    PaintThird();
  } else {
    PaintStripFrame();
  }
  RefreshSkinnedGrandparent();
  PaintCaption();
  PaintFocus();
}

void CSkinButton::PaintFocus() {
  if (::GetFocus() != m_hWnd) return;
  RECT rect{kFocusInset, kFocusInset, width_ - kFocusInset, height_ - kFocusInset};
  DrawFocusFrame(memory_.Dc(), rect);
}

void CSkinButton::PaintStripFrame() {
  // Disabled wins over pressed and pressed over hover. A pressed 39-pixel button copies from x 78.
  const int frame = disabled_ ? 3 : pressed_ ? 2 : hover_ ? 1 : 0;
  // A strip with fewer frames shows its first one.
  const int sourceX = static_cast<int>(picture_->GetWidth()) > frame * width_ ? frame * width_ : 0;
  Gdiplus::Graphics graphics(memory_.Dc());
  graphics.DrawImage(picture_, Gdiplus::Rect(0, 0, width_, height_), sourceX, 0, width_, height_,
                     Gdiplus::UnitPixel);
}

void CSkinButton::PaintThird() {
  // A disabled button in frame mode shows only what lies beneath it, plus its caption.
  if (disabled_) return;
  const int third = pressed_ ? 2 : hover_ ? 1 : 0;
  // A 480-pixel picture gives thirds of 160, so the hover third is read from x 160.
  const int thirdWidth = static_cast<int>(picture_->GetWidth()) / 3;
  NineGrid grid;
  grid.source =
      Gdiplus::Rect(third * thirdWidth, 0, thirdWidth, static_cast<int>(picture_->GetHeight()));
  grid.left = grid.top = grid.right = grid.bottom = kFrameBorder;
  Gdiplus::Graphics graphics(memory_.Dc());
  DrawNineGrid(graphics, picture_, grid, Gdiplus::Rect(0, 0, width_, height_));
}

void CSkinButton::RefreshSkinnedGrandparent() {
  CWnd* parent = GetParent();
  CWnd* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
  auto* skin = DYNAMIC_DOWNCAST(CSkinWnd, grandparent);
  if (skin == nullptr) return;
  // When the button's parent sits in a CSkinWnd, each paint reloads that window's background with
  // the grid above, which rebuilds its back buffer. Both the window and the parent are then
  // invalidated with erasing.
  skin->SetSkinBackground(kGridX, kGridY, kGridCx, kGridCy);
  skin->InvalidateRect(nullptr, TRUE);
  parent->InvalidateRect(nullptr, TRUE);
}

void CSkinButton::PaintCaption() {
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return;
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  // A button with no font of its own uses the stock default GUI font.
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const HGDIOBJ previous = SelectObject(memory_.Dc(), font);
  SetTextColor(memory_.Dc(), textColour_);
  RECT rect{0, 0, width_, height_};
  // The buffer's transparent mode lets the picture show between the letters. The text is one line,
  // centred both ways.
  DrawTextW(memory_.Dc(), text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  SelectObject(memory_.Dc(), previous);
}

void CSkinButton::DrawItem(LPDRAWITEMSTRUCT item) {
  // Nothing is drawn before the buffer exists.
  if (memory_.Dc() == nullptr) return;
  // The focus came or went: the image shows it, or no longer.
  if ((item->itemAction & ODA_FOCUS) && picture_ != nullptr) PaintButton();
  BitBlt(item->hDC, 0, 0, width_, height_, memory_.Dc(), 0, 0, SRCCOPY);
}

void CSkinButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // Forcing BS_OWNERDRAW sends all painting to DrawItem. The same is done in OnCreate for a button
  // made by Create.
  ModifyStyle(0, BS_OWNERDRAW, 0);
  PrepareButton();
}

int CSkinButton::OnCreate(LPCREATESTRUCT cs) {
  if (CButton::OnCreate(cs) == -1) return -1;
  ModifyStyle(0, BS_OWNERDRAW, 0);
  PrepareButton();
  return 0;
}

void CSkinButton::OnMouseMove(UINT flags, CPoint point) {
  if (!tracking_) {
    // The hover flag is set at once, but it shows only at the next redraw, at the latest from
    // OnMouseHover after 20 ms.
    hover_ = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, m_hWnd, kHoverTime};
    tracking_ = TrackMouseEvent(&track) != FALSE;
  }
  CButton::OnMouseMove(flags, point);
}

void CSkinButton::OnMouseHover(UINT, CPoint) {
  hover_ = true;
  RedrawButton();
}

void CSkinButton::OnMouseLeave() {
  hover_ = false;
  tracking_ = false;
  // Leaving while pressed also ends the press.
  pressed_ = false;
  RedrawButton();
}

void CSkinButton::OnLButtonDown(UINT flags, CPoint point) {
  pressed_ = true;
  RedrawButton();
  CButton::OnLButtonDown(flags, point);
}

void CSkinButton::OnLButtonUp(UINT flags, CPoint point) {
  pressed_ = false;
  RedrawButton();
  CButton::OnLButtonUp(flags, point);
}

void CSkinButton::OnEnable(BOOL enable) {
  // The base handler runs first; then the flag is set and the button repainted.
  CButton::OnEnable(enable);
  disabled_ = !enable;
  RedrawButton();
}

void CSkinButton::OnSize(UINT type, int cx, int cy) {
  // The buffer is remade for the new size before the base handler runs.
  PrepareButton();
  CButton::OnSize(type, cx, cy);
}

void CSkinButton::OnDestroy() {
  CButton::OnDestroy();
  ReleaseResources();
  // The state is cleared so that a window created again on this object starts fresh.
  hover_ = pressed_ = disabled_ = tracking_ = false;
  textColour_ = 0;
}

void CSkinButton::ReleaseResources() {
  memory_.Free();
  delete picture_;
  picture_ = nullptr;
  // Zero sizes make the next PrepareButton remake the buffer.
  width_ = height_ = 0;
}
