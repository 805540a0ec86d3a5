#include "font_faces.h"

#include <string>

namespace gdi {
namespace {

constexpr FaceDesign kFaces[] = {
    {Design::kMing, "AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc", 0,
     CellRule::kEmSquare, true},
    {Design::kHei, "WenQuanYi Zen Hei", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0,
     CellRule::kEmSquare, false},
    {Design::kSansSerif, "Liberation Sans",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0,
     CellRule::kSansSerifCells, false},
    // A Chinese Windows draws its ANSI bitmap font with the associated 宋体.
    {Design::kAssociatedSansSerif, "AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc",
     0, CellRule::kSansSerifEms, true},
    {Design::kArial, "Liberation Sans",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0, CellRule::kFontTables,
     false},
    {Design::kTahoma, "Tahoma (Wine)", "/usr/share/wine/fonts/tahoma.ttf", 0, CellRule::kFontTables,
     false},
    {Design::kMono, "Liberation Mono",
     "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", 0, CellRule::kFontTables,
     false},
};

// The names a Chinese Windows knows, in upper case, with the design each stands for.
constexpr struct {
  std::u16string_view name;
  Design design;
} kNames[] = {
    {u"宋体", Design::kMing},
    {u"SIMSUN", Design::kMing},
    {u"新宋体", Design::kMing},
    {u"NSIMSUN", Design::kMing},
    {u"黑体", Design::kHei},
    {u"SIMHEI", Design::kHei},
    {u"微软雅黑", Design::kHei},
    {u"MICROSOFT YAHEI", Design::kHei},
    {u"MS SANS SERIF", Design::kAssociatedSansSerif},
    {u"MS SHELL DLG", Design::kSansSerif},
    {u"MICROSOFT SANS SERIF", Design::kSansSerif},
    {u"HELV", Design::kSansSerif},
    {u"ARIAL", Design::kArial},
    {u"HELVETICA", Design::kArial},
    {u"TAHOMA", Design::kTahoma},
    {u"MS SHELL DLG 2", Design::kTahoma},
    {u"COURIER", Design::kMono},
    {u"COURIER NEW", Design::kMono},
};

}  // namespace

Design DesignForFace(std::u16string_view faceName) {
  std::u16string upper(faceName);
  for (char16_t& c : upper) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  for (const auto& entry : kNames) {
    if (entry.name == upper) return entry.design;
  }
  return Design::kMing;
}

const FaceDesign& FaceOf(Design design) {
  for (const FaceDesign& face : kFaces) {
    if (face.design == design) return face;
  }
  return kFaces[0];
}

}  // namespace gdi
