/*
 * Rebuilds texts from marked curves. RestoreText opens the undo bracket, gathers the matching
 * curves through CollectShapes and hands each one to RestoreTextFromCurve. That function reads the
 * curve's stored values and makes the new text with MakeText. The bracket is closed even when
 * collecting fails.
 */
#include "restore_text.h"

#include "command_scope.h"
#include "shape_collector.h"
#include "stored_text.h"
#include "texts.h"
#include "tool_operation.h"

namespace ostrabel {

namespace {

constexpr LONG kChinesePrc = 2052;
constexpr LONG kCharSet = 1;
constexpr LONG kCentre = 9;
// A rebuilt paragraph frame grows by this much each way, in millimetres.
constexpr double kFrameGrowth = 4.0;

HostColourPtr FillColour(HostShape& shape) {
  return shape.GetFill()->GetUniformColour();
}

// Kind 0 makes artistic text fitted to the curve's box. Any other kind makes a paragraph frame
// over the same box, then grows it in width and height, so a 30 by 10 frame becomes 34 by 14.
HostShapePtr MakeText(HostLayer& layer, const StoredText& stored, double x, double y, double w,
                      double h) {
  if (stored.kind == 0) {
    HostShapePtr text = layer.CreateArtisticText(x, y, stored.text, kChinesePrc, kCharSet,
                                                 stored.font, stored.size, 0, 0, 0, 0);
    text->SetBoundingBox(x, y, w, h, VARIANT_FALSE, kCentre);
    return text;
  }
  HostShapePtr text = layer.CreateParagraphText(x, y, x + w, y + h, stored.text, kChinesePrc,
                                                kCharSet, stored.font, stored.size, 0, 0, 0, 0);
  text->SetWidth(text->GetWidth() + kFrameGrowth);
  text->SetHeight(text->GetHeight() + kFrameGrowth);
  return text;
}

}  // namespace

void RestoreTextFromCurve(HostApplication& app, HostShape* curve) noexcept {
  try {
    HostShapePtr shape(curve);
    double x = 0, y = 0, w = 0, h = 0;
    shape->GetBoundingBox(VARIANT_FALSE, &x, &y, &w, &h);
    const StoredText stored = ReadStoredText(*shape);
    // The fill is copied into a colour of its own before the curve is painted red, because the new
    // text must take the original colour.
    HostColourPtr saved = app.CreateCmykColour(0, 0, 0, 0);
    saved->CopyFrom(FillColour(*shape));
    // Activating the curve's page puts the active layer used below on that page.
    shape->GetLayer()->GetPage()->Activate();
    FillColour(*shape)->SetCmyk(0, 100, 100, 0);
    HostShapePtr text = MakeText(*app.GetActiveLayer(), stored, x, y, w, h);
    FillColour(*text)->CopyFrom(saved);
  } catch (...) {
    // This curve stays as far as it got.
  }
}

void RestoreText(HostApplication& app) {
  if (!app.GetActiveDocument()) return;
  const Scope scope = ScopeOfCommand(app);
  // Held until the bracket is closed; nothing is called on it.
  IUnknownPtr keepAlive;
  try {
    BeginToolOperation(app, kUndoToText);
    keepAlive = app.GetKeepAliveObject();
    HostShapeRangePtr curves = CollectShapes(app, scope, kCurvesFromTexts);
    for (LONG i = 1; i <= curves->GetCount(); ++i) RestoreTextFromCurve(app, ShapeAt(*curves, i));
  } catch (...) {
  }
  // This call is outside the try, so a failure in closing the bracket reaches the caller.
  EndToolOperation(app);
}

}  // namespace ostrabel
