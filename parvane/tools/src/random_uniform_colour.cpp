// RandomUniformColour: every selected shape that can be filled, in groups at any depth too,
// gets its own random uniform colour; the shapes stay selected.
#include "host_codes.h"
#include "random_colours.h"
#include "tool_frame.h"
#include "tool_random.h"

namespace {

void RandomUniformColourRange(HostApplication& app, HostShapeRange& range, bool cmyk);

// A shape that cannot hold a fill gets no colour and uses no draws.
void RandomUniformColourShape(HostApplication& app, HostShape& shape, bool cmyk) {
  if (!shape.GetCanHaveFill()) return;
  HostColourPtr colour;
  if (cmyk) {
    colour = RandomCmykColour(app);
  } else {
    // Unlike RandomRgbColour, which draws 60 to 255, Draw(256) gives each channel the full 0 to
    // 255.
    const LONG blue = Draw(256);
    const LONG green = Draw(256);
    const LONG red = Draw(256);
    colour = app.CreateRgbColour(red, green, blue);
  }
  shape.GetFill()->SetUniformColour(colour);
}

void RandomUniformColourRange(HostApplication& app, HostShapeRange& range, bool cmyk) {
  HostShapesPtr shapes = range.GetShapes();
  for (LONG i = 1; i <= range.GetCount(); ++i) {
    HostShapePtr shape = shapes->GetItem(i);
    if (shape->GetType() == kGroupShape) {
      // A group is entered through all of its members, and any group among them is entered again,
      // so shapes at every depth are coloured.
      RandomUniformColourRange(app, *shape->GetShapes()->GetAll(), cmyk);
    } else {
      RandomUniformColourShape(app, *shape, cmyk);
    }
  }
}

}  // namespace

void CVGAppPlugin::RandomUniformColour(bool cmyk) {
  const CToolFrame frame(*this, u"未知错误在[随机色彩]中");
  frame.Run([&] {
    if (!m_pApp->GetActiveDocument() || m_pApp->GetDocuments()->GetCount() <= 0)
      return frame.ShowNoDocument();
    // Also refuses when the host reports no active shape, even if the selection count is positive.
    if (m_pApp->GetSelection()->GetShapes()->GetCount() <= 0 || !m_pApp->GetActiveShape())
      return frame.ShowEmptySelection();
    SeedWithTime();
    // The range is made outside the bracket so that it still exists for the reselection after the
    // bracket closes.
    HostShapeRangePtr shapes = m_pApp->CreateShapeRange();
    frame.Bracketed(u"随机色彩", [&] {
      shapes->AddRange(m_pApp->GetSelection()->GetShapes()->GetAll());
      RandomUniformColourRange(*m_pApp, *shapes, cmyk);
    });
    // This runs after the bracket is closed, so it is not part of the undo step. If the bracket
    // fails, the failure goes on to Run and this line is skipped.
    shapes->AddToSelection();
  });
}
