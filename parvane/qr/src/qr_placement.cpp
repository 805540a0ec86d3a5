/*
 * Places the encoded symbol in the host document, either as vector squares or by pasting the
 * clipboard bitmap, centred in the active view. Both placements move the result with the anchor
 * point switched to kCentreAnchor and then set back. The vector path creates a rectangle for each
 * dark module inside an undoable tool operation and combines them into one shape with a solid fill
 * and no outline. The preview is reset to white and then marked with the modules actually drawn.
 */
#include "parvane/qr/qr_placement.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/qr/qr_clipboard.h"
#include "parvane/qr/qr_encoder.h"
#include "parvane/qr/qr_preview.h"
#include "parvane/qr/text_conversions.h"

namespace {

constexpr LONG kCentreAnchor = 9;
constexpr LONG kMillimetres = 3;
constexpr double kMillimetresPerPixel = 0.254;
constexpr char16_t kVectorUndoName[] = u"矢量二维码";

// The centre of the view of the document's active window: (x, y).
struct ViewCentre {
  double x = 0;
  double y = 0;
};

ViewCentre CentreOfView(HostDocument& document) {
  HostViewPtr view = document.GetActiveWindow()->GetActiveView();
  ViewCentre centre;
  centre.y = view->GetCentreY();
  centre.x = view->GetCentreX();
  return centre;
}

// Runs `place` with the document's anchor point at the centre, then restores it.
template <class Place>
void AtCentreAnchor(HostDocument& document, Place place) {
  const LONG anchor = document.GetAnchorPoint();
  document.SetAnchorPoint(kCentreAnchor);
  place(CentreOfView(document));
  document.SetAnchorPoint(anchor);
}

HostDocumentPtr ActiveDocument(HostApplication& app) {
  HostDocumentPtr document = app.GetActiveDocument();
  // A missing document is raised as a _com_error, like a failing host call, so DrawVectorQr's
  // handler still ends its tool operation.
  if (!document) _com_issue_error(E_POINTER);
  return document;
}

void AddSquares(HostLayer& layer, HostShapeRange& range, const QrEncoder& encoder,
                std::vector<POINT>& drawn, double module) {
  for (int x = 0; x < encoder.moduleCount; ++x)
    for (int y = 0; y < encoder.moduleCount; ++y) {
      // modules is column-major, with column x at x * kMaxModules.
      if (!encoder.modules[x * QrEncoder::kMaxModules + y]) continue;
      drawn.push_back({x, y});
      const int px = x + CQrPreview::kQuietZone;
      const int py = y + CQrPreview::kQuietZone;
      // Row py spans document y from -py * module to -(py - 1) * module, so later rows lie further
      // toward negative y. Both coordinates are shifted by the quiet zone.
      HostShapePtr square = layer.CreateRectangle(px * module, -py * module, (px + 1) * module,
                                                  -(py - 1) * module, 0, 0, 0, 0);
      range.Add(square);
    }
}

// The preview receives each module as its square is drawn; the pixels of the modules drawn
// go into the bitmap together when the drawing ends, however it ends.
HostShapePtr DrawModules(HostApplication& app, HostLayer& layer, const QrEncoder& encoder,
                         CQrPreview& preview, double module) {
  HostShapeRangePtr range = app.CreateShapeRange();
  std::vector<POINT> drawn;
  try {
    AddSquares(layer, *range, encoder, drawn, module);
  } catch (...) {
    // The modules already drawn are marked before the error goes on, so the preview matches what
    // the document holds.
    preview.SetDark(drawn);
    throw;
  }
  preview.SetDark(drawn);
  return range->Combine();
}

}  // namespace

void EnsureQrDocument(HostApplication& app) {
  if (!app.GetActiveDocument() || app.GetDocuments()->GetCount() == 0) app.CreateDocument();
}

void PasteQrBitmap(HostApplication& app, HWND clipboardOwner) {
  HostDocumentPtr document = ActiveDocument(app);
  const LONG anchor = document->GetAnchorPoint();
  document->SetAnchorPoint(kCentreAnchor);
  app.GetActiveLayer()->Paste();
  HostShapeRangePtr pasted = app.GetSelectionRange();
  const ViewCentre centre = CentreOfView(*document);
  pasted->SetPosition(centre.x, centre.y);
  document->SetAnchorPoint(anchor);
  // After the paste the clipboard is emptied if it can be opened; otherwise it keeps the bitmap.
  if (OpenClipboard(clipboardOwner)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

void DrawVectorQr(CVGAppPlugin& plugin, const QrEncoder& encoder, CQrPreview& preview,
                  int moduleSize) {
  HostApplication& app = *plugin.m_pApp;
  preview.Reset(encoder.moduleCount + 2 * CQrPreview::kQuietZone);
  plugin.BeginToolOperation(ToAnsiBytes(kVectorUndoName).c_str());
  try {
    HostDocumentPtr document = ActiveDocument(app);
    document->SetUnit(kMillimetres);
    HostLayerPtr layer = document->GetActiveLayer();
    // Example: a clamped size of 4 gives squares 4 * 0.254 = 1.016 units on a side.
    const int pixels = std::clamp(moduleSize, kMinModuleSize, kMaxModuleSize);
    HostShapePtr shape = DrawModules(app, *layer, encoder, preview, pixels * kMillimetresPerPixel);
    shape->GetFill()->ApplyUniformFill(app.CreateCmykColour(0, 0, 0, 100));
    shape->GetOutline()->SetType(0);
    AtCentreAnchor(*document,
                   [&](const ViewCentre& centre) { shape->SetPosition(centre.x, centre.y); });
  } catch (const _com_error&) {
    plugin.EndToolOperation();
    throw;
  }
  plugin.EndToolOperation();
}
