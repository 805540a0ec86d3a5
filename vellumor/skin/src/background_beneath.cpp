/*
 * Fills a control's device context with what its parent shows beneath it, trying four sources in
 * order: a skinned window's back buffer, a tab page's buffer, the bitmap of a sibling picture
 * control that covers the whole control, and last the parent's own erase. In every case the
 * control's rectangle in the parent's client coordinates gives the offset to copy from.
 */
#include "background_beneath.h"

#include <string>

#include "skin/skin_wnd.h"
#include "skin/tab_page.h"

namespace {

// The control's rectangle in the client coordinates of its parent.
CRect RectInParent(CWnd& control, CWnd& parent) {
  CRect rect;
  control.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  return rect;
}

// The bitmap of a sibling picture control that covers `rect`, and that control's origin.
HBITMAP PictureUnder(CWnd& control, CWnd& parent, const CRect& rect, CPoint* origin) {
  // Siblings are walked in z-order from the top. The first static picture control that contains
  // the whole control and holds a bitmap is used.
  for (HWND sibling = ::GetWindow(parent.m_hWnd, GW_CHILD); sibling != nullptr;
       sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == control.m_hWnd ||
        (::GetWindowLongW(sibling, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP)
      continue;
    WCHAR className[16] = {};
    ::GetClassNameW(sibling, className, 16);
    if (std::u16string(className) != u"Static") continue;
    CRect picture = RectInParent(*CWnd::FromHandle(sibling), parent);
    CRect covered;
    covered.IntersectRect(&picture, &rect);
    // The intersection equals the control's rectangle only when the picture covers it completely,
    // so a partial cover is skipped.
    if (covered != rect) continue;
    const auto bitmap =
        reinterpret_cast<HBITMAP>(::SendMessageW(sibling, STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap == nullptr) continue;
    *origin = picture.TopLeft();
    return bitmap;
  }
  return nullptr;
}

}  // namespace

void PaintBackgroundBeneath(CWnd& control, HDC dc) {
  CWnd* parent = control.GetParent();
  if (parent == nullptr) return;
  const CRect rect = RectInParent(control, *parent);
  if (auto* skin = DYNAMIC_DOWNCAST(CSkinWnd, parent)) {
    // Before the window's first RebuildBackBuffer there is no buffer, and nothing is painted.
    if (skin->GetBackBufferDC() != nullptr) {
      BitBlt(dc, 0, 0, rect.Width(), rect.Height(), skin->GetBackBufferDC(), rect.left, rect.top,
             SRCCOPY);
    }
    return;
  }
  if (auto* page = DYNAMIC_DOWNCAST(CTabPage, parent)) {
    page->DrawChildBackground(&control, dc);
    return;
  }
  CPoint origin;
  if (const HBITMAP picture = PictureUnder(control, *parent, rect, &origin)) {
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(memory, picture);
    // The offset is the control's corner within the bitmap. A control at (30, 20) over a picture
    // at (10, 10) copies from (20, 10).
    BitBlt(dc, 0, 0, rect.Width(), rect.Height(), memory, rect.left - origin.x, rect.top - origin.y,
           SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return;
  }
  // Any other parent erases its own background into the DC, moved to the control's place.
  POINT previous{};
  // With the origin at (-left, -top), the parent's pixel at the control's corner lands on (0, 0)
  // of the DC. The old origin is put back afterwards.
  SetViewportOrgEx(dc, -rect.left, -rect.top, &previous);
  parent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc));
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}
