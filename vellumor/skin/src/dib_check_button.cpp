/*
 * An owner-drawn check box that paints a 15 x 15 box from a strip of frames, chosen by check,
 * hover, press and disabled state, with a caption beside it. It keeps its own check state in on_
 * and answers BM_SETCHECK and BM_GETCHECK itself. Mouse, key and focus handlers set frame_ and the
 * colour, toggle through those messages and invalidate. DrawItem then paints the parent's
 * background beneath, the box and the caption.
 */
#include "skin/dib_check_button.h"

#include "background_beneath.h"
#include "focus_frame.h"
#include "skin/skin_pictures.h"

IMPLEMENT_DYNAMIC(CDibCheckButton, CButton)

BEGIN_MESSAGE_MAP(CDibCheckButton, CButton)
ON_MESSAGE(BM_SETCHECK, OnSetCheck)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr int kBox = 15;
// Milliseconds the pointer must rest before WM_MOUSEHOVER arrives.
constexpr DWORD kHoverTime = 10;
// The kind that toggles itself; automatic check boxes are stored as it.
constexpr int kToggling = BS_CHECKBOX;

// Positions within one set of frames, in strip order: On is 0 and OffDisabled is 6, matching the
// strip's seven frames.
enum Frame { On, Off, OnHover, OffHover, Pressed, OnDisabled, OffDisabled };

}  // namespace

// The automatic check style is added to whatever style the caller passes.
BOOL CDibCheckButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent,
                             UINT id) {
  return CButton::Create(caption, style | BS_AUTOCHECKBOX, rect, parent, id);
}

void CDibCheckButton::PreSubclassWindow() {
  GetWindowText(caption_);
  // Sent before the window is subclassed, so the button's original procedure answers with its
  // initial state.
  on_ = static_cast<int>(SendMessage(BM_GETCHECK));
  // Only the low word of the style is kept. Automatic check boxes then count as the toggling kind,
  // so both kinds toggle in this class's own handlers.
  kind_ = static_cast<int>(GetStyle() & 0xFFFF);
  if (kind_ == BS_AUTOCHECKBOX) kind_ = kToggling;
  bitmapId_ = IDB_SKIN_CHECK_STRIP;
  CButton::PreSubclassWindow();
  // From here on the control is owner-drawn: the system no longer draws it, and every paint
  // arrives in DrawItem.
  ModifyStyle(0, BS_OWNERDRAW, 0);
}

LRESULT CDibCheckButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The second press of a double click is an ordinary press to the button's own logic.
  if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  return CButton::DefWindowProc(message, wParam, lParam);
}

// Any non-zero state counts as checked. The box returns to its resting frame and the whole control
// is repainted.
LRESULT CDibCheckButton::OnSetCheck(WPARAM state, LPARAM) {
  on_ = state != 0;
  frame_ = on_ ? On : Off;
  Invalidate(TRUE);
  return 0;
}

LRESULT CDibCheckButton::OnGetCheck(WPARAM, LPARAM) {
  return on_;
}

LRESULT CDibCheckButton::OnSetStyle(WPARAM style, LPARAM redraw) {
  // The control stays owner-drawn whatever style it is given.
  return DefWindowProc(BM_SETSTYLE, style | BS_OWNERDRAW, redraw);
}

void CDibCheckButton::Toggle() {
  // Toggling goes through the messages, so OnSetCheck updates on_ and frame_ and repaints.
  const int on = static_cast<int>(SendMessage(BM_GETCHECK));
  SendMessage(BM_SETCHECK, !on);
}

void CDibCheckButton::OnMouseMove(UINT flags, CPoint point) {
  if (!tracking_) {
    // Asks for WM_MOUSEHOVER after 10 ms at rest and WM_MOUSELEAVE when the pointer goes.
    // tracking_ stops it asking again on every move until the leave clears it.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, m_hWnd, kHoverTime};
    tracking_ = TrackMouseEvent(&track);
  }
  CButton::OnMouseMove(flags, point);
}

void CDibCheckButton::OnMouseHover(UINT, CPoint) {
  hover_ = TRUE;
  frame_ = on_ ? OnHover : OffHover;
  Invalidate(FALSE);
}

void CDibCheckButton::OnMouseLeave() {
  hover_ = FALSE;
  tracking_ = FALSE;
  frame_ = on_ ? On : Off;
  Invalidate(FALSE);
}

void CDibCheckButton::OnLButtonDown(UINT flags, CPoint point) {
  pressed_ = TRUE;
  frame_ = Pressed;
  Invalidate(TRUE);
  CButton::OnLButtonDown(flags, point);
}

void CDibCheckButton::OnLButtonUp(UINT flags, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  // The box toggles only when the release is over this control after a press on it, and only for
  // the toggling kind. After the toggle it shows the hover frame of its new state, since the
  // pointer is still over it.
  if (::WindowFromPoint(screen) == m_hWnd && pressed_ && kind_ == kToggling) {
    Toggle();
    frame_ = on_ ? OnHover : OffHover;
  }
  pressed_ = FALSE;
  Invalidate(TRUE);
  CButton::OnLButtonUp(flags, point);
}

void CDibCheckButton::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // For the toggling kind, the space key toggles just as a click does.
  if (kind_ == kToggling && key == VK_SPACE) Toggle();
  CButton::OnKeyDown(key, repeat, flags);
}

void CDibCheckButton::OnSetFocus(CWnd* oldWnd) {
  // The caption takes the focus colour while the control has the focus.
  currentTextColour_ = focusTextColour_;
  Invalidate(FALSE);
  CButton::OnSetFocus(oldWnd);
}

void CDibCheckButton::OnKillFocus(CWnd* newWnd) {
  // Losing the focus also ends any press and hover, and the caption returns to its normal colour.
  pressed_ = FALSE;
  hover_ = FALSE;
  currentTextColour_ = normalTextColour_;
  Invalidate(FALSE);
  CButton::OnKillFocus(newWnd);
}

BOOL CDibCheckButton::OnEraseBkgnd(CDC*) {
  // Nothing is erased, because DrawItem paints the whole background itself.
  return TRUE;
}

void CDibCheckButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const int saved = dc->SaveDC();
  // Transparent text drawn again over its last drawing grows bolder: start from what the
  // parent shows beneath.
  PaintBackgroundBeneath(*this, item->hDC);
  Paint(*dc, item->itemState);
  dc->RestoreDC(saved);
}

void CDibCheckButton::Paint(CDC& dc, UINT itemState) {
  // The caption is read again on each paint, so a changed window text shows without any other
  // call.
  GetWindowText(caption_);
  CRect window;
  GetWindowRect(&window);
  // The box is centred vertically: a control 21 pixels high gives y = 3.
  const int y = (window.Height() - kBox) / 2;
  SIZE extent{};
  // The text is measured with the DC's current font, which is the font the caption is then drawn
  // in.
  GetTextExtentPoint32W(dc, caption_, caption_.GetLength(), &extent);
  if (itemState & ODS_DISABLED) {
    disabledLook_ = TRUE;
    // A disabled paint picks the disabled frame for the current check state, over any hover or
    // press frame.
    frame_ = on_ ? OnDisabled : OffDisabled;
  }
  DrawBox(dc, y);

  if (!caption_.IsEmpty()) {
    const int x = kBox + captionGap_;
    dc.SetBkMode(TRANSPARENT);
    UINT flags = DST_PREFIXTEXT;
    if (disabledLook_) {
      flags |= DSS_DISABLED;
    } else {
      dc.SetTextColor(currentTextColour_);
    }
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption_.GetString()),
               static_cast<WPARAM>(caption_.GetLength()), x, y + 2, extent.cx, extent.cy, flags);
    // The caption's colour changes with the focus only where the owner chose two colours.
    if (itemState & ODS_FOCUS) {
      // The frame sits one pixel round the text, which is drawn at y + 2. With x 19, y 3 and a 40
      // x 13 text, it runs from (18, 4) to (60, 19), exclusive on the right and bottom.
      RECT focus{x - 1, y + 1, x + extent.cx + 1, y + 3 + extent.cy};
      DrawFocusFrame(dc, focus);
    }
  }
}

void CDibCheckButton::DrawBox(CDC& dc, int y) {
  // The strip is loaded for every painting; without it there is no box, only the caption.
  const HBITMAP strip = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId_));
  if (strip == nullptr) return;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  const HGDIOBJ previous = memory.SelectObject(strip);
  // The source x of the frame: with frameSet_ 0 and frame_ OffHover (3), it is 3 * 15 = 45.
  dc.BitBlt(0, y, kBox, kBox, &memory, (framesPerSet_ * frameSet_ + frame_) * kBox, 0, SRCCOPY);
  // The strip is freed only once it is out of the memory DC.
  memory.SelectObject(previous);
  DeleteObject(strip);
}
