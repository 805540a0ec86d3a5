// Stock objects, pens and brushes, and the calls common to every object.
#include <wingdi.h>

#include <cstring>

#include "bitmap.h"
#include "lock.h"
#include "objects.h"
#include "stock.h"

using namespace gdi;

namespace {

constexpr int kHatchSide = 8;

// One 8 x 8 hatch tile: 0 where the hatch has ink, 1 elsewhere.
std::vector<uint32_t> HatchTile(int style) {
  // Every cell starts at 1 (paper). Cells on the chosen lines are set to 0 (ink), the mono-tile
  // convention that BrushPaint colours when the brush is used.
  std::vector<uint32_t> tile(kHatchSide * kHatchSide, 1);
  for (int y = 0; y < kHatchSide; ++y) {
    for (int x = 0; x < kHatchSide; ++x) {
      // Horizontal and vertical hatches use the last row and last column. The forward diagonal is
      // x == y. The backward diagonal is x == 7 - y, so at y = 0 it inks x = 7.
      bool horizontal = y == kHatchSide - 1;
      bool vertical = x == kHatchSide - 1;
      bool forward = x == y;
      bool backward = x == kHatchSide - 1 - y;
      bool ink = false;
      switch (style) {
        case HS_HORIZONTAL:
          ink = horizontal;
          break;
        case HS_VERTICAL:
          ink = vertical;
          break;
        case HS_FDIAGONAL:
          ink = forward;
          break;
        case HS_BDIAGONAL:
          ink = backward;
          break;
        case HS_CROSS:
          ink = horizontal || vertical;
          break;
        // CreateBrushIndirect rejects hatch values above HS_DIAGCROSS, so the only value reaching
        // here from it is HS_DIAGCROSS, which inks both diagonals.
        default:
          ink = forward || backward;
          break;
      }
      if (ink) tile[y * kHatchSide + x] = 0;
    }
  }
  return tile;
}

template <class T>
int CopyOut(const T& value, int size, LPVOID buffer) {
  // A null buffer asks for the size. A buffer smaller than T gets nothing written and the call
  // returns 0. Nothing is ever copied partially.
  if (buffer == nullptr) return sizeof(T);
  if (size < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(buffer, &value, sizeof(T));
  return sizeof(T);
}

// A bitmap that is not a DIB section reports a BITMAP with word-aligned rows. A DIB section
// reports its real stride and bits, and fills the larger DIBSECTION only when the buffer can take
// it.
int BitmapInfo(BitmapObject& b, int size, LPVOID buffer) {
  BITMAP bm{};
  bm.bmWidth = b.Width();
  bm.bmHeight = b.Height();
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(b.BitsPerPixel());
  if (!b.IsDibSection()) {
    // Rows are rounded up to 16 bits. For example, width 10 at 1 bit gives (10 + 15) / 16 = 1
    // word, or 2 bytes. Width 10 at 24 bits gives 255 / 16 = 15 words, or 30 bytes.
    bm.bmWidthBytes = ((b.Width() * b.BitsPerPixel() + 15) / 16) * 2;
    return CopyOut(bm, size, buffer);
  }
  bm.bmWidthBytes = b.Stride();
  bm.bmBits = b.Bits();
  // A size query with a null buffer returns sizeof(BITMAP) even for a DIB section. A buffer that
  // is too small for a DIBSECTION receives only the BITMAP part.
  if (buffer == nullptr || size < static_cast<int>(sizeof(DIBSECTION)))
    return CopyOut(bm, size, buffer);
  DIBSECTION ds{};
  ds.dsBm = bm;
  ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
  ds.dsBmih.biWidth = b.Width();
  // A negative height marks the rows as stored top-down.
  ds.dsBmih.biHeight = b.BottomUp() ? b.Height() : -b.Height();
  ds.dsBmih.biPlanes = 1;
  ds.dsBmih.biBitCount = static_cast<WORD>(b.BitsPerPixel());
  ds.dsBmih.biCompression = BI_RGB;
  ds.dsBmih.biSizeImage = static_cast<DWORD>(b.SizeBytes());
  ds.dsBmih.biClrUsed = static_cast<DWORD>(b.Palette().size());
  return CopyOut(ds, size, buffer);
}

HBRUSH AddBrush(std::unique_ptr<BrushObject> brush) {
  return static_cast<HBRUSH>(ObjectTable::Instance().Add(std::move(brush)));
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  GdiLock lock;
  return StockObject(index);
}

BOOL DeleteObject(HGDIOBJ handle) {
  GdiLock lock;
  ObjectTable& table = ObjectTable::Instance();
  Object* object = table.Find(handle);
  // DCs are not deleted through this call, and an unknown handle also fails.
  if (object == nullptr || object->Type() == OBJ_DC || object->Type() == OBJ_MEMDC) return FALSE;
  // Stock objects report success but stay in the table.
  if (object->stock) return TRUE;
  if (object->holders > 0) {
    // Still selected: it goes when the last DC lets it go.
    object->deletePending = true;
    return TRUE;
  }
  // Erasing drops the table's unique_ptr, which destroys the object at once.
  table.Erase(handle);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ handle) {
  GdiLock lock;
  Object* object = ObjectTable::Instance().Find(handle);
  return object ? object->Type() : 0;
}

int GetObjectW(HANDLE handle, int size, LPVOID buffer) {
  GdiLock lock;
  Object* object = ObjectTable::Instance().Find(handle);
  if (object == nullptr) return 0;
  switch (object->Type()) {
    case OBJ_PEN:
      return CopyOut(static_cast<PenObject*>(object)->pen, size, buffer);
    case OBJ_BRUSH:
      return CopyOut(static_cast<BrushObject*>(object)->brush, size, buffer);
    case OBJ_FONT:
      return CopyOut(static_cast<FontObject*>(object)->font, size, buffer);
    case OBJ_BITMAP:
      return BitmapInfo(*static_cast<BitmapObject*>(object), size, buffer);
    default:
      return 0;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // The high byte of the colour is cleared. The width goes into lopnWidth.x, and that field alone
  // sets the pen width when drawing.
  LOGPEN pen{static_cast<UINT>(style), {width, 0}, color & 0xFFFFFF};
  return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  GdiLock lock;
  // lopnStyle is unsigned, so any style above PS_INSIDEFRAME is refused.
  if (pen == nullptr || pen->lopnStyle > PS_INSIDEFRAME) return nullptr;
  return static_cast<HPEN>(ObjectTable::Instance().Add(std::make_unique<PenObject>(*pen)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH brush{BS_SOLID, color & 0xFFFFFF, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  LOGBRUSH brush{BS_HATCHED, color & 0xFFFFFF, static_cast<ULONG_PTR>(hatch)};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  GdiLock lock;
  if (brush == nullptr) return nullptr;
  switch (brush->lbStyle) {
    case BS_SOLID:
    case BS_NULL:
      return AddBrush(std::make_unique<BrushObject>(*brush));
    case BS_HATCHED: {
      // lbHatch is unsigned, so every value above HS_DIAGCROSS is refused, and HatchTile only sees
      // the six hatch styles.
      if (brush->lbHatch > HS_DIAGCROSS) return nullptr;
      auto object = std::make_unique<BrushObject>(*brush);
      object->tileWidth = object->tileHeight = kHatchSide;
      object->monoTile = true;
      object->tile = HatchTile(static_cast<int>(brush->lbHatch));
      return AddBrush(std::move(object));
    }
    case BS_PATTERN:
      // lbHatch carries the bitmap handle here. CreatePatternBrush takes GdiLock again, which the
      // recursive mutex permits on the same thread.
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default:
      return nullptr;
  }
}

HBRUSH CreatePatternBrush(HBITMAP handle) {
  GdiLock lock;
  auto* bitmap = ObjectTable::Instance().Get<BitmapObject>(handle);
  if (bitmap == nullptr) return nullptr;
  auto object =
      std::make_unique<BrushObject>(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(handle)});
  object->tileWidth = bitmap->Width();
  object->tileHeight = bitmap->Height();
  object->monoTile = bitmap->IsMonochromeDdb();
  // The product is formed in size_t so a large bitmap does not overflow int.
  object->tile.reserve(static_cast<size_t>(bitmap->Width()) * bitmap->Height());
  for (int y = 0; y < bitmap->Height(); ++y) {
    for (int x = 0; x < bitmap->Width(); ++x) {
      uint32_t v = bitmap->Get(x, y);
      // The tile is a copy taken now, so later drawing into the bitmap does not change the brush.
      // For a monochrome DDB, zero becomes ink (0) and any other value becomes paper (1).
      object->tile.push_back(object->monoTile ? (v == 0 ? 0u : 1u) : v);
    }
  }
  return AddBrush(std::move(object));
}
