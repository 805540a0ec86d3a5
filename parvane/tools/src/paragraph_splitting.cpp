// SplitParagraphs: every text of the active page (in groups and PowerClip contents too) is
// broken apart and, if it is still a paragraph text, made artistic; three passes, each over
// the page as the previous pass left it.
#include "parvane/tools/text_shapes.h"
#include "host_codes.h"
#include "tool_frame.h"

namespace {

constexpr LONG kArtisticText = 0;
constexpr LONG kParagraphText = 1;
constexpr int kPasses = 3;

void SplitText(HostShape& shape) {
  const LONG type = shape.GetText()->GetTextType();
  if (type == kArtisticText || type == kParagraphText) shape.BreakApart();
  HostTextPtr text = shape.GetText();
  if (text->GetTextType() == kParagraphText) text->ConvertToArtistic();
}

}  // namespace

HostShapeRangePtr CollectTextShapes(HostShapes* shapes) {
  HostShapeRangePtr texts = g_pPlugin->m_pApp->CreateShapeRange();
  for (LONG i = 1; i <= shapes->GetCount(); ++i) {
    HostShapePtr shape = shapes->GetItem(i);
    const LONG type = shape->GetType();
    if (type == kTextShape) texts->Add(shape);
    if (type == kGroupShape) texts->AddRange(CollectTextShapes(shape->GetShapes()));
    if (HostPowerClipPtr clip = shape->GetPowerClip())
      texts->AddRange(CollectTextShapes(clip->GetShapes()));
  }
  return texts;
}

void CVGAppPlugin::SplitParagraphs() {
  const CToolFrame frame(*this, u"未知错误在[段落拆单]中");
  frame.Run([&] {
    if (!frame.CheckDocument() || !frame.CheckSelection()) return;
    frame.Bracketed(u"拆段落", [&] {
      for (int pass = 0; pass < kPasses; ++pass) {
        HostShapesPtr texts = CollectTextShapes(m_pApp->GetActivePage()->GetShapes())->GetShapes();
        for (LONG j = 1; j <= texts->GetCount(); ++j) SplitText(*texts->GetItem(j));
      }
    });
  });
}
