/*
 * Wraps GDI handles for pens, brushes, fonts, bitmaps and regions in C++ objects that own them.
 * Each Create or Load method attaches the new handle, and DeleteObject or the destructor deletes
 * it. FromHandle returns temporary wrappers from per-thread maps, one map per kind, so the same
 * handle yields the same wrapper until DeleteTempMap clears them. Each map is given UnbindAs,
 * which clears the wrapper's handle, so the destructor finds nothing to delete and the borrowed
 * GDI object survives.
 */
#include "afx/gdiobj.h"

#include "afx/cdc.h"
#include "afx/module_state.h"
#include "temp_map.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// One temporary map per kind, so a handle always comes back as the kind that asked for it.
void Unbind(CGdiObject& o) {
  // With the handle cleared, ~CGdiObject's DeleteObject returns early, so a temporary wrapper
  // leaves a handle it only borrowed alone.
  o.m_hObject = nullptr;
}

// Gives each kind its own callback with a T& parameter, as each TempMap instantiation takes.
template <typename T>
void UnbindAs(T& o) {
  Unbind(o);
}

template <typename T>
afx::TempMap<T, HGDIOBJ, &UnbindAs<T>>& TempObjects() {
  // thread_local gives every thread its own maps, so one thread's temporaries are neither seen nor
  // cleared by another.
  thread_local afx::TempMap<T, HGDIOBJ, &UnbindAs<T>> map;
  return map;
}

template <typename T>
T* Wrap(HGDIOBJ handle) {
  // A null handle never gets a wrapper.
  if (handle == nullptr) return nullptr;
  // The lambda builds a wrapper only when the map has none for this handle; the pointer returned
  // stays owned by the map.
  return TempObjects<T>().Get(handle, [](HGDIOBJ h) {
    auto wrapper = std::make_unique<T>();
    wrapper->m_hObject = h;
    return wrapper;
  });
}

}  // namespace

CGdiObject::~CGdiObject() {
  // An attached handle is destroyed with its wrapper; call Detach first to keep it.
  DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ object) {
  return Wrap<CGdiObject>(object);
}

void PASCAL CGdiObject::DeleteTempMap() {
  // Clears the maps of the calling thread only; every pointer FromHandle returned on this thread
  // is invalid afterwards.
  TempObjects<CGdiObject>().Clear();
  TempObjects<CPen>().Clear();
  TempObjects<CBrush>().Clear();
  TempObjects<CFont>().Clear();
  TempObjects<CBitmap>().Clear();
  TempObjects<CRgn>().Clear();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // The GDI creation calls return null on failure, so that becomes FALSE and the wrapper is left
  // as it was.
  if (object == nullptr) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // Detach clears the member before the GDI call, so the wrapper is empty afterwards even when
  // ::DeleteObject fails.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const {
  // An empty wrapper reports 0, the same value as a failed query.
  return m_hObject ? ::GetObjectW(m_hObject, size, buffer) : 0;
}

UINT CGdiObject::GetObjectType() const {
  return m_hObject ? ::GetObjectType(m_hObject) : 0;
}

CPen* PASCAL CPen::FromHandle(HPEN pen) {
  return Wrap<CPen>(pen);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  return Attach(::CreatePen(style, width, color));
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH brush) {
  return Wrap<CBrush>(brush);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int index, COLORREF color) {
  return Attach(::CreateHatchBrush(index, color));
}

CFont* PASCAL CFont::FromHandle(HFONT font) {
  return Wrap<CFont>(font);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) {
  return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline,
                              strikeOut, charSet, outPrecision, clipPrecision, quality,
                              pitchAndFamily, faceName));
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
  return Attach(::CreateFontIndirectW(font));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc) {
  HDC screen = dc ? dc->GetSafeHdc() : ::GetDC(nullptr);
  LOGFONTW font{};
  // The size is in tenths of a point, hence 720 (72 points per inch times 10); for example 120 at
  // 96 dpi gives -MulDiv(120, 96, 720) = -16, the minus asking for character height rather than
  // cell height.
  font.lfHeight = -MulDiv(pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
  font.lfCharSet = DEFAULT_CHARSET;
  // Copies at most LF_FACESIZE - 1 characters, so the zeroed struct keeps a terminator; a null
  // face name leaves the name empty.
  for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i)
    font.lfFaceName[i] = faceName[i];
  // Only a screen DC borrowed here is released, never one the caller supplied.
  if (dc == nullptr) ::ReleaseDC(nullptr, screen);
  return CreateFontIndirect(&font);
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP bitmap) {
  return Wrap<CBitmap>(bitmap);
}

BOOL CBitmap::LoadBitmap(UINT id) {
  // MAKEINTRESOURCEW turns the numeric ID into the pointer form the name overload passes to the
  // loader.
  return LoadBitmap(MAKEINTRESOURCEW(id));
}

BOOL CBitmap::LoadBitmap(LPCWSTR name) {
  // Loads from the current module state's resource handle, which AfxSetResourceHandle can
  // redirect.
  return Attach(::LoadBitmapW(AfxGetResourceHandle(), name));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

CSize CBitmap::GetBitmapDimension() const {
  BITMAP info{};
  // A zero result from GetBitmap, as for an empty wrapper, gives a 0 by 0 size.
  if (GetBitmap(&info) == 0) return CSize();
  return CSize(info.bmWidth, info.bmHeight);
}

CRgn* PASCAL CRgn::FromHandle(HRGN region) {
  return Wrap<CRgn>(region);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
  return Attach(::CreateRectRgnIndirect(rect));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
  ::SetRectRgn(static_cast<HRGN>(m_hObject), left, top, right, bottom);
}

void CRgn::SetRectRgn(LPCRECT rect) {
  SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// A null source is passed to ::CombineRgn as a null handle; for RGN_COPY only the first source is
// used.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  return ::CombineRgn(static_cast<HRGN>(m_hObject), a ? static_cast<HRGN>(a->m_hObject) : nullptr,
                      b ? static_cast<HRGN>(b->m_hObject) : nullptr, mode);
}

int CRgn::OffsetRgn(int dx, int dy) {
  return ::OffsetRgn(static_cast<HRGN>(m_hObject), dx, dy);
}

int CRgn::GetRgnBox(LPRECT box) const {
  return ::GetRgnBox(static_cast<HRGN>(m_hObject), box);
}

BOOL CRgn::PtInRegion(int x, int y) const {
  return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const {
  return ::RectInRegion(static_cast<HRGN>(m_hObject), rect);
}

BOOL CRgn::EqualRgn(const CRgn* other) const {
  // A null other compares unequal without calling GDI.
  return other && ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(other->m_hObject));
}
