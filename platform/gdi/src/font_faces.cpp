/*
 * Maps a requested face name to a design through one table of known upper-case names, and maps a
 * design to the font file that draws it through a second table. DesignForFace upper-cases the name
 * and compares it exactly against each entry. Any name not listed falls to Ming. FaceOf returns
 * the first entry of kFaces for a design that has no entry.
 */
#include "font_faces.h"

#include <string>

namespace gdi {
namespace {

// There is one entry per design. The Ming and AssociatedSansSerif entries share a file and differ
// only in cell rule. FaceOf falls back to the entry at index 0, so reordering this table changes
// that default.
constexpr FaceDesign kFaces[] = {
    {Design::Ming, "AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc", 0,
     CellRule::EmSquare, true},
    {Design::Hei, "WenQuanYi Zen Hei", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0,
     CellRule::EmSquare, false},
    {Design::SansSerif, "Liberation Sans",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0,
     CellRule::SansSerifCells, false},
    // A Chinese Windows draws its ANSI bitmap font with the associated 宋体.
    {Design::AssociatedSansSerif, "AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc", 0,
     CellRule::SansSerifEms, true},
    {Design::Arial, "Liberation Sans",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0, CellRule::FontTables,
     false},
    {Design::Tahoma, "Tahoma (Wine)", "/usr/share/wine/fonts/tahoma.ttf", 0, CellRule::FontTables,
     false},
    {Design::Mono, "Liberation Mono",
     "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", 0, CellRule::FontTables,
     false},
};

// The names a Chinese Windows knows, in upper case, with the design each stands for.
constexpr struct {
  // The views point at string literals with static storage, so the constexpr table can hold them.
  std::u16string_view name;
  Design design;
} kNames[] = {
    {u"宋体", Design::Ming},
    {u"SIMSUN", Design::Ming},
    {u"新宋体", Design::Ming},
    {u"NSIMSUN", Design::Ming},
    {u"黑体", Design::Hei},
    {u"SIMHEI", Design::Hei},
    {u"微软雅黑", Design::Hei},
    {u"MICROSOFT YAHEI", Design::Hei},
    {u"MS SANS SERIF", Design::AssociatedSansSerif},
    {u"MS SHELL DLG", Design::SansSerif},
    {u"MICROSOFT SANS SERIF", Design::SansSerif},
    {u"HELV", Design::SansSerif},
    {u"ARIAL", Design::Arial},
    {u"HELVETICA", Design::Arial},
    {u"TAHOMA", Design::Tahoma},
    {u"MS SHELL DLG 2", Design::Tahoma},
    {u"COURIER", Design::Mono},
    {u"COURIER NEW", Design::Mono},
};

}  // namespace

Design DesignForFace(std::u16string_view faceName) {
  std::u16string upper(faceName);
  // Only ASCII a to z are raised, by 32. For example, "Courier New" becomes "COURIER NEW" and
  // matches. Other characters, including the CJK names, compare unchanged.
  for (char16_t& c : upper) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  for (const auto& entry : kNames) {
    // Every name in kNames is distinct, so at most one entry can match and the order of entries
    // does not change the result. "MS SHELL DLG" and "MS SHELL DLG 2" differ under this exact
    // comparison.
    if (entry.name == upper) return entry.design;
  }
  return Design::Ming;
}

const FaceDesign& FaceOf(Design design) {
  for (const FaceDesign& face : kFaces) {
    if (face.design == design) return face;
  }
  // A design with no entry here gets the Ming face.
  return kFaces[0];
}

}  // namespace gdi
