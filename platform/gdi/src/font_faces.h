// Which installed font stands for a face name that a program asks for: each Windows face is
// drawn with a Debian font of the same design, sized to the cells the Windows face has.
#pragma once

#include <string_view>

namespace gdi {

// How the cell of a face is sized from the height a LOGFONTW asks for.
enum class CellRule {
  EmSquare,        // the cell is one em, split above and below the baseline as 宋体 splits it
  FontTables,      // the font file's own Windows ascent and descent around the em
  SansSerifCells,  // the cells of MS Sans Serif's bitmap font, whatever the height asked
  SansSerifEms,    // the ems of those cells, each drawn as a one-em cell of the associated face
};

enum class Design { Ming, Hei, SansSerif, AssociatedSansSerif, Arial, Tahoma, Mono };

struct FaceDesign {
  Design design;
  const char* family;  // the Debian face, for messages
  const char* path;
  long faceIndex;  // in a font collection
  CellRule rule;
  bool bitmaps;  // draws the file's embedded bitmaps at their sizes, as Windows does
};

// The design a face name maps to (case-insensitive); a name the system does not know gets the
// system's default face, 宋体.
Design DesignForFace(std::u16string_view faceName);

// The Debian face that draws `design`.
const FaceDesign& FaceOf(Design design);

// Where a design goes when its file is missing, as Windows falls back on its default face:
// 宋体's Ming face, then the Hei face that every CJK system has.
inline constexpr Design kFallbacks[] = {Design::Ming, Design::Hei};

}  // namespace gdi
