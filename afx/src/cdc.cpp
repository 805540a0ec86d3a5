/*
 * Wraps a Win32 device context in CDC and in three scoped subclasses that take a DC in their
 * constructor and give it back in their destructor. Attach sets the drawing handle m_hDC and the
 * attribute handle m_hAttribDC to the same value, and Detach clears both. Text measuring reads
 * m_hAttribDC, and every other call uses m_hDC. FromHandle hands out per-thread temporary wrappers
 * held in a map until DeleteTempMap clears it. The selectors return the previously selected
 * object, wrapped in the same way through the GDI classes' own FromHandle.
 */
#include "afx/cdc.h"

#include "afx/cwnd.h"
#include "temp_map.h"

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

namespace {

// Clears both handles, so a wrapper's destructor finds m_hDC null, DeleteDC returns FALSE, and the
// device context, which the wrapper never owned, is left alone.
void Unbind(CDC& dc) {
  dc.m_hDC = dc.m_hAttribDC = nullptr;
}

// One map per thread: a handle wrapped on two threads gets two separate wrappers, and one thread's
// DeleteTempMap leaves the other thread's wrappers alone.
afx::TempMap<CDC, HDC, &Unbind>& TempDCs() {
  thread_local afx::TempMap<CDC, HDC, &Unbind> map;
  return map;
}

// A null object gives a null handle, so the GDI calls below receive null instead of dereferencing
// the pointer.
HGDIOBJ Handle(const CGdiObject* object) {
  return object ? object->m_hObject : nullptr;
}

}  // namespace

// Deletes only a DC that is still attached; Detach it first when the handle belongs to someone
// else.
CDC::~CDC() {
  DeleteDC();
}

// The lambda builds a wrapper with both handles set to h. The pointer returned belongs to the
// thread's map: never delete it, and don't keep it past DeleteTempMap.
CDC* PASCAL CDC::FromHandle(HDC dc) {
  if (dc == nullptr) return nullptr;
  return TempDCs().Get(dc, [](HDC h) {
    auto wrapper = std::make_unique<CDC>();
    wrapper->m_hDC = wrapper->m_hAttribDC = h;
    return wrapper;
  });
}

void PASCAL CDC::DeleteTempMap() {
  TempDCs().Clear();
}

// A null handle is refused with FALSE and the old handles stay. A non-null one replaces them
// without deleting a DC that was already attached. The Create methods rely on this to report a
// failed Win32 create as FALSE.
BOOL CDC::Attach(HDC dc) {
  if (dc == nullptr) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

// Hands the drawing handle to the caller, who now owns it.
HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  return h;
}

// A null dc asks Win32 for a memory DC compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* dc) {
  return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData) {
  return Attach(::CreateDCW(driver, device, output, initData));
}

// Detaches before deleting, so the object is unbound even when ::DeleteDC fails.
BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}

int CDC::SaveDC() {
  return ::SaveDC(m_hDC);
}
BOOL CDC::RestoreDC(int saved) {
  return ::RestoreDC(m_hDC, saved);
}

// A null pen or an unattached DC selects nothing, because the HGDIOBJ overload then returns null.
CPen* CDC::SelectObject(CPen* pen) {
  return CPen::FromHandle(static_cast<HPEN>(SelectObject(Handle(pen))));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(Handle(brush))));
}
CFont* CDC::SelectObject(CFont* font) {
  return CFont::FromHandle(static_cast<HFONT>(SelectObject(Handle(font))));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(static_cast<HBITMAP>(SelectObject(Handle(bitmap))));
}
// Regions go through SelectClipRgn, so this returns the region-type code, not the old region; a
// null region removes the clipping.
int CDC::SelectObject(CRgn* region) {
  return ::SelectClipRgn(m_hDC, static_cast<HRGN>(Handle(region)));
}
// A null handle or a missing DC selects nothing and yields null.
HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  return m_hDC && object ? ::SelectObject(m_hDC, object) : nullptr;
}
CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(SelectObject(::GetStockObject(index)));
}
CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

int CDC::SetBkMode(int mode) {
  return ::SetBkMode(m_hDC, mode);
}
int CDC::GetBkMode() const {
  return ::GetBkMode(m_hDC);
}
COLORREF CDC::SetBkColor(COLORREF color) {
  return ::SetBkColor(m_hDC, color);
}
COLORREF CDC::GetBkColor() const {
  return ::GetBkColor(m_hDC);
}
COLORREF CDC::SetTextColor(COLORREF color) {
  return ::SetTextColor(m_hDC, color);
}
COLORREF CDC::GetTextColor() const {
  return ::GetTextColor(m_hDC);
}
int CDC::SetROP2(int mode) {
  return ::SetROP2(m_hDC, mode);
}
int CDC::SetStretchBltMode(int mode) {
  return ::SetStretchBltMode(m_hDC, mode);
}
int CDC::SetMapMode(int mode) {
  return ::SetMapMode(m_hDC, mode);
}

void CDC::LPtoDP(LPPOINT points, int count) const {
  ::LPtoDP(m_hDC, points, count);
}
void CDC::DPtoLP(LPPOINT points, int count) const {
  ::DPtoLP(m_hDC, points, count);
}
int CDC::GetDeviceCaps(int index) const {
  return ::GetDeviceCaps(m_hDC, index);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                     int srcWidth, int srcHeight, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, srcWidth,
                      srcHeight, rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  return ::PatBlt(m_hDC, x, y, width, height, rop);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  ::FillRect(m_hDC, rect, static_cast<HBRUSH>(Handle(brush)));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  // The framework paints a solid rectangle with the background colour, as an opaque text
  // output of nothing does; the DC keeps the colour afterwards.
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

// Turns a width and height into right and bottom: (10, 20, 5, 3) becomes the rectangle 10,20 to
// 15,23.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const CRect r(x, y, x + cx, y + cy);
  FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(Handle(brush)));
}

void CDC::InvertRect(LPCRECT rect) {
  ::InvertRect(m_hDC, rect);
}

// Turns the rectangle into a width and height: 0,0 to 4,3 becomes cx 4, cy 3.
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
             bottomRight);
}

// Top and left edges are drawn one pixel short in topLeft, and the right and bottom edges at full
// length in bottomRight. For cx 4, cy 3 at 0,0, the pixels (3,0) and (0,2) both get bottomRight.
// The DC's background colour is left as bottomRight afterwards.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
  FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
  return ::FillRgn(m_hDC, static_cast<HRGN>(Handle(region)), static_cast<HBRUSH>(Handle(brush)));
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height) {
  return ::FrameRgn(m_hDC, static_cast<HRGN>(Handle(region)), static_cast<HBRUSH>(Handle(brush)),
                    width, height);
}

BOOL CDC::GradientFill(TRIVERTEX* vertices, ULONG count, void* mesh, ULONG meshCount, DWORD mode) {
  return ::GradientFill(m_hDC, vertices, count, mesh, meshCount, mode);
}

// Returns the previous current position, not the new one.
CPoint CDC::MoveTo(int x, int y) {
  POINT old{};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  return ::LineTo(m_hDC, x, y);
}
BOOL CDC::Polyline(const POINT* points, int count) {
  return ::Polyline(m_hDC, points, count);
}
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  return ::Rectangle(m_hDC, left, top, right, bottom);
}
BOOL CDC::Rectangle(LPCRECT rect) {
  return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  return ::SetPixel(m_hDC, x, y, color);
}
COLORREF CDC::GetPixel(int x, int y) const {
  return ::GetPixel(m_hDC, x, y);
}

// With count -1, Win32 measures the text up to its terminating null; the CString overload passes
// the exact length instead.
int CDC::DrawText(LPCWSTR text, int count, LPRECT rect, UINT format) {
  return ::DrawTextW(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text.GetString(), text.GetLength(), rect, format);
}

BOOL CDC::TextOut(int x, int y, LPCWSTR text, int count) {
  return ::TextOutW(m_hDC, x, y, text, count);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  return TextOut(x, y, text.GetString(), text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, LPINT dx) {
  return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, dx);
}

// Measures on the attribute DC, which Attach always sets to the drawing DC.
CSize CDC::GetTextExtent(LPCWSTR text, int count) const {
  SIZE size{};
  ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
  return size;
}

CSize CDC::GetTextExtent(const CString& text) const {
  return GetTextExtent(text.GetString(), text.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRICW metrics) const {
  return ::GetTextMetricsW(m_hAttribDC, metrics);
}

// With prefixText, DST_PREFIXTEXT makes '&' underline the next character. The text goes in the
// LPARAM and its length in the WPARAM, and no output callback is used.
BOOL CDC::DrawState(CPoint point, CSize size, LPCWSTR text, UINT flags, BOOL prefixText,
                    int textLength, CBrush* brush) {
  const UINT kind = prefixText ? DST_PREFIXTEXT : DST_TEXT;
  return ::DrawStateW(m_hDC, static_cast<HBRUSH>(Handle(brush)), nullptr,
                      reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(textLength), point.x,
                      point.y, size.cx, size.cy, flags | kind);
}

int CDC::GetClipBox(LPRECT rect) const {
  return ::GetClipBox(m_hDC, rect);
}
int CDC::SelectClipRgn(CRgn* region) {
  return ::SelectClipRgn(m_hDC, static_cast<HRGN>(Handle(region)));
}
int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}
int CDC::IntersectClipRect(LPCRECT r) {
  return IntersectClipRect(r->left, r->top, r->right, r->bottom);
}
int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}
int CDC::ExcludeClipRect(LPCRECT r) {
  return ExcludeClipRect(r->left, r->top, r->right, r->bottom);
}
BOOL CDC::PtVisible(int x, int y) const {
  return ::PtVisible(m_hDC, x, y);
}
BOOL CDC::RectVisible(LPCRECT rect) const {
  return ::RectVisible(m_hDC, rect);
}

// A null window gives a null HWND, and ::GetDC then returns a DC for the whole screen. The same
// HWND is kept for ReleaseDC.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  Attach(::GetDC(m_hWnd));
}

// Detaches before releasing, so ~CDC finds no handle and doesn't DeleteDC a DC that must only be
// released.
CClientDC::~CClientDC() {
  if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() {
  if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

// BeginPaint fills m_ps, and EndPaint needs it again; this is meant for WM_PAINT handling.
CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

// Detach comes first so the base destructor doesn't delete the paint DC, which only EndPaint may
// give back.
CPaintDC::~CPaintDC() {
  if (m_hDC) {
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
  }
}
