// ApplyCorners: fillet, scallop or chamfer corners on the selection. A single selected group
// has its direct members treated one by one; anything else is treated as one range.
#include "parvane/plugin/vg_app_plugin.h"
#include "host_codes.h"
#include "tool_frame.h"

namespace {

constexpr VARIANT_BOOL kCombineSmooth = 1;

enum CornerType { Fillet = 0, Scallop = 1, Chamfer = 2 };

const char16_t* UndoName(int cornerType) {
  switch (cornerType) {
    case Fillet:
      return u"圆角";
    case Scallop:
      return u"倒圆角";
    case Chamfer:
      return u"斜角";
    default:
      return nullptr;
  }
}

// The shape and the range take the same operations; a chamfer cuts both sides by the radius.
template <class Target>
void Corner(int cornerType, Target& target, double radius) {
  switch (cornerType) {
    case Fillet:
      target.Fillet(radius, kCombineSmooth);
      break;
    case Scallop:
      target.Scallop(radius, kCombineSmooth);
      break;
    case Chamfer:
      target.Chamfer(radius, radius, kCombineSmooth);
      break;
  }
}

}  // namespace

void CVGAppPlugin::ApplyCorners(int cornerType, double radius) {
  const CToolFrame frame(*this, u"未知错误在[圆角]中");
  frame.Run([&] {
    if (!frame.CheckDocument() || !frame.CheckSelection()) return;
    HostShapeRangePtr selection = m_pApp->GetSelectionRange();
    const char16_t* undoName = UndoName(cornerType);
    if (undoName == nullptr) return;  // the corner combo had no selection
    frame.Bracketed(undoName, [&] {
      HostShapesPtr shapes = selection->GetShapes();
      if (shapes->GetCount() == 1) {
        HostShapePtr only = shapes->GetItem(1);
        if (only->GetType() == kGroupShape) {
          HostShapesPtr members = only->GetShapes();
          for (LONG i = 1; i <= members->GetCount(); ++i)
            Corner(cornerType, *members->GetItem(i), radius);
          return;
        }
      }
      Corner(cornerType, *selection, radius);
    });
  });
}
