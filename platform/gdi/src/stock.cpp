/*
 * Builds each stock object the first time it is asked for. StockObject calls MakeStock for the
 * index, marks the object as stock, adds it to the object table and keeps the handle in a static
 * array, so later calls return the same handle. StockBitmap does the same once for a 1 × 1
 * monochrome bitmap through a static initialiser.
 */
#include "stock.h"

#include <array>
#include <string_view>

#include "bitmap.h"
#include "objects.h"

namespace gdi {
namespace {

// Covers indices 0 to DC_PEN, the highest index MakeStock handles.
constexpr int kStockCount = DC_PEN + 1;

LOGFONTW StockFont(LONG height, LONG weight, BYTE pitch, std::u16string_view face) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfPitchAndFamily = pitch;
  // At most LF_FACESIZE − 1 units are copied, so the zeroed last unit stays a terminator.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

std::unique_ptr<Object> MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(255, 255, 255), 0});
    case LTGRAY_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(192, 192, 192), 0});
    case GRAY_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(128, 128, 128), 0});
    case DKGRAY_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(64, 64, 64), 0});
    case BLACK_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(0, 0, 0), 0});
    case NULL_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_NULL, 0, 0});
    case DC_BRUSH:
      return std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, RGB(255, 255, 255), 0});
    case WHITE_PEN:
      return std::make_unique<PenObject>(LOGPEN{PS_SOLID, {1, 0}, RGB(255, 255, 255)});
    case BLACK_PEN:
      return std::make_unique<PenObject>(LOGPEN{PS_SOLID, {1, 0}, RGB(0, 0, 0)});
    case NULL_PEN:
      return std::make_unique<PenObject>(LOGPEN{PS_NULL, {1, 0}, RGB(0, 0, 0)});
    case DC_PEN:
      return std::make_unique<PenObject>(LOGPEN{PS_SOLID, {1, 0}, RGB(0, 0, 0)});
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
      return std::make_unique<FontObject>(
          StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, u"System"));
    case ANSI_VAR_FONT:
      return std::make_unique<FontObject>(
          StockFont(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, u"MS Sans Serif"));
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      return std::make_unique<FontObject>(
          StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, u"Courier"));
    case DEFAULT_GUI_FONT:
      return std::make_unique<FontObject>(
          StockFont(-12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, u"MS Shell Dlg"));
    // Indices in the gaps between the stock constants have no object.
    default:
      return nullptr;
  }
}

}  // namespace

HGDIOBJ StockObject(int index) {
  static std::array<HGDIOBJ, kStockCount> stock{};
  if (index < 0 || index >= kStockCount) return nullptr;
  // A null entry means not made yet; an index with no object is retried on each call and keeps
  // returning null.
  if (stock[index] == nullptr) {
    std::unique_ptr<Object> object = MakeStock(index);
    if (!object) return nullptr;
    object->stock = true;
    stock[index] = ObjectTable::Instance().Add(std::move(object));
  }
  return stock[index];
}

HBITMAP StockBitmap() {
  // The lambda runs once, on the first call.
  static HGDIOBJ bitmap = [] {
    std::unique_ptr<BitmapObject> object =
        BitmapObject::Make({1, 1, 1, false}, MonochromePalette(), false);
    object->stock = true;
    return ObjectTable::Instance().Add(std::move(object));
  }();
  return static_cast<HBITMAP>(bitmap);
}

}  // namespace gdi
