// RandomSize: each selected shape is scaled about its centre by its own factor from 0.30 to
// 1.30, height and width alike. Without a document or a selection it does nothing at all.
#include "host_codes.h"
#include "tool_frame.h"
#include "tool_random.h"

void CVGAppPlugin::RandomSize() {
  const CToolFrame frame(*this, u"未知错误在[随机大小]中");
  frame.Run([&] {
    if (!m_pApp->GetActiveDocument()) return;
    if (m_pApp->GetSelection()->GetShapes()->GetCount() < 1) return;
    frame.Bracketed(u"随机大小", [&] {
      SeedWithTime();
      HostShapeRangePtr selection = m_pApp->GetSelectionRange();
      m_pApp->GetActiveDocument()->SetAnchorPoint(kAnchorCentre);
      HostShapesPtr shapes = selection->GetShapes();
      for (LONG i = 1; i <= shapes->GetCount(); ++i) {
        HostShapePtr shape = shapes->GetItem(i);
        const double factor = (Draw(101) + 30) * 0.01;
        shape->SetHeight(shape->GetHeight() * factor);
        shape->SetWidth(shape->GetWidth() * factor);
      }
    });
  });
}
