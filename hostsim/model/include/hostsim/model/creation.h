// Making shapes on a layer. Coordinates are in the document unit. The new shape becomes the
// selection, as in the host's own tools.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hostsim/model/document.h"

namespace hostsim::model {

// Corner roundness is 0 to 100 percent of half the shorter side, for the corners top-left,
// top-right, bottom-right and bottom-left. The corners may come in any order.
ShapeId CreateRectangle(Document& doc, LayerId layer, double x1, double y1, double x2, double y2,
                        const std::array<int, 4>& roundness = {});
ShapeId CreateEllipse(Document& doc, LayerId layer, double x1, double y1, double x2, double y2);

struct TextStyle {
  std::u16string fontName = u"Arial";
  double fontSize = 24;  // points
  int languageId = 1033;
};

// An artistic text whose first baseline starts at (x, y).
ShapeId CreateArtisticText(Document& doc, LayerId layer, double x, double y,
                           const std::u16string& contents, const TextStyle& style);
// A paragraph text in the frame with corners (x1, y1) and (x2, y2).
ShapeId CreateParagraphText(Document& doc, LayerId layer, double x1, double y1, double x2,
                            double y2, const std::u16string& contents, const TextStyle& style);

// A bitmap from a packed DIB (the clipboard's CF_DIB block), centred on the view.
ShapeId PasteDib(Document& doc, LayerId layer, std::span<const std::uint8_t> dib);

// A guideline through (x, y) at `angle` degrees, on the page's guides layer.
ShapeId CreateGuideline(Document& doc, std::size_t page, double x, double y, double angle);

// A dimension line from (x1, y1) to (x2, y2) labelled with its length in the document unit.
ShapeId CreateDimension(Document& doc, LayerId layer, double x1, double y1, double x2, double y2);

// Puts existing top-level shapes into a new group on the layer of the first one.
ShapeId GroupShapes(Document& doc, const std::vector<ShapeId>& shapes);

// Puts `contents` into `owner`'s PowerClip.
void PutInPowerClip(Document& doc, ShapeId owner, const std::vector<ShapeId>& contents);

// Throws HostError when the layer is gone or is the guides layer.
void RequireDrawingLayer(const Document& doc, LayerId layer);

}  // namespace hostsim::model
