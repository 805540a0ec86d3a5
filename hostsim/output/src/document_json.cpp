/*
 * Writes the whole document as one JSON object through JsonWriter. It holds the settings, the
 * selection, the undo step names and the data fields, then each page with its layers and their
 * shapes. Shapes are written recursively through WriteShape and WriteShapeList, which nest group
 * members and PowerClip contents inside their owner. Geometry values are written straight from the
 * model, with no unit conversion.
 */
#include "hostsim/output/document_json.h"

#include "hostsim/model/utf.h"
#include "hostsim/output/json.h"

namespace hostsim::output {

namespace {

using namespace model;

// Builds SVG-style path text from the points. Each sub-path begins with "M x y". A line adds " L x
// y", a cubic adds " C" with both control points and the end, and a closed sub-path ends with "
// Z". Sub-paths are separated by a space.
std::string PathData(const Path& path) {
  std::string d;
  auto pt = [&d](Point p) { d += FormatNumber(p.x) + " " + FormatNumber(p.y); };
  for (const auto& sub : path.subPaths) {
    if (!d.empty()) d += ' ';
    d += "M ";
    pt(sub.start);
    for (const auto& seg : sub.segments) {
      if (seg.kind == PathSegment::Kind::Cubic) {
        d += " C ";
        pt(seg.control1);
        d += ' ';
        pt(seg.control2);
        d += ' ';
      } else {
        d += " L ";
      }
      pt(seg.end);
    }
    if (sub.closed) d += " Z";
  }
  return d;
}

// Writes the bottom-left corner as x and y, together with the width and height.
void WriteBox(JsonWriter& w, const Rect& r) {
  w.BeginObject();
  w.Key("x")
      .Value(r.left)
      .Key("y")
      .Value(r.bottom)
      .Key("width")
      .Value(r.Width())
      .Key("height")
      .Value(r.Height());
  w.EndObject();
}

void WriteFill(JsonWriter& w, const Fill& fill) {
  w.BeginObject();
  switch (fill.kind) {
    case FillKind::None:
      w.Key("kind").Value("none");
      break;
    case FillKind::Uniform:
      // Colours are written as their Describe text.
      w.Key("kind").Value("uniform").Key("colour").Value(fill.uniform.Describe());
      break;
    case FillKind::Fountain: {
      const Fountain& f = fill.fountain;
      w.Key("kind").Value("fountain").Key("type").Value(f.type).Key("angle").Value(f.angle);
      w.Key("steps")
          .Value(f.steps)
          .Key("edgePad")
          .Value(f.edgePad)
          .Key("midpoint")
          .Value(f.midpoint);
      w.Key("blendMode")
          .Value(f.blendMode)
          .Key("offsetX")
          .Value(f.offsetX)
          .Key("offsetY")
          .Value(f.offsetY);
      w.Key("stops").BeginArray();
      // Ramp adds the start and end colours as stops 0 and 100, so one intermediate stop at 50
      // writes three entries.
      for (const auto& stop : f.Ramp()) {
        w.BeginObject()
            .Key("position")
            .Value(stop.position)
            .Key("colour")
            .Value(stop.colour.Describe())
            .EndObject();
      }
      w.EndArray();
      break;
    }
  }
  w.EndObject();
}

// Declared ahead because WriteShapeList and WriteShape call each other for nested shapes.
void WriteShape(JsonWriter& w, const DocumentContent& content, ShapeId id);

void WriteShapeList(JsonWriter& w, const DocumentContent& content,
                    const std::vector<ShapeId>& ids) {
  w.BeginArray();
  for (ShapeId id : ids) WriteShape(w, content, id);
  w.EndArray();
}

void WriteShape(JsonWriter& w, const DocumentContent& content, ShapeId id) {
  const Shape& s = content.GetShape(id);
  w.BeginObject();
  // Ids go through Value(double), because JsonWriter takes numbers as int or double.
  w.Key("id")
      .Value(static_cast<double>(s.id))
      .Key("kind")
      .Value(KindName(s.kind))
      .Key("type")
      .Value(TypeCode(s.kind));
  if (!s.name.empty()) w.Key("name").Value(s.name);
  // An empty group writes no bounds. A group with members gets the bounds that DocumentContent
  // computes over them.
  if (s.kind == ShapeKind::Group) {
    if (!s.members.empty()) {
      w.Key("bounds");
      WriteBox(w, content.Bounds(id));
    }
  } else {
    w.Key("bounds");
    WriteBox(w, *OwnBounds(s));
  }
  // Only rectangles carry corner radii and a corner type.
  if (s.kind == ShapeKind::Rectangle) {
    w.Key("cornerRadii").BeginArray();
    for (double r : s.cornerRadii) w.Value(r);
    w.EndArray();
    w.Key("cornerType").Value(CornerTypeName(s.cornerType));
  }
  // A shape without sub-paths writes no path key.
  if (!s.path.subPaths.empty()) w.Key("path").Value(PathData(s.path));
  if (s.kind == ShapeKind::Guideline) w.Key("angle").Value(s.guidelineAngle);
  // Pixel sizes are written only when bitmap data is present.
  if (s.kind == ShapeKind::Bitmap && s.bitmap) {
    w.Key("pixels")
        .BeginObject()
        .Key("width")
        .Value(s.bitmap->width)
        .Key("height")
        .Value(s.bitmap->height)
        .EndObject();
  }
  // Dimensions write their label text the same way as text shapes.
  if (s.kind == ShapeKind::Text || s.kind == ShapeKind::Dimension) {
    w.Key("text").BeginObject();
    w.Key("type").Value(s.text.type).Key("contents").Value(s.text.contents);
    w.Key("font").Value(s.text.fontName).Key("size").Value(s.text.fontSize);
    w.EndObject();
  }
  w.Key("fill");
  WriteFill(w, s.fill);
  w.Key("outline").BeginObject();
  w.Key("type")
      .Value(s.outline.type)
      .Key("width")
      .Value(s.outline.width)
      .Key("colour")
      .Value(s.outline.colour.Describe());
  w.EndObject();
  if (!s.objectData.empty()) {
    w.Key("objectData").BeginObject();
    // Field names are UTF-16 in the model and are converted to UTF-8 for the key.
    for (const auto& [field, value] : s.objectData) w.Key(ToUtf8(field)).Value(value);
    w.EndObject();
  }
  // locked appears only when it is true.
  if (s.locked) w.Key("locked").Value(true);
  if (s.kind == ShapeKind::Group) {
    w.Key("members");
    WriteShapeList(w, content, s.members);
  }
  if (!s.clipContents.empty()) {
    w.Key("powerClip");
    WriteShapeList(w, content, s.clipContents);
  }
  w.EndObject();
}

}  // namespace

std::string DocumentToJson(const Document& doc) {
  const DocumentContent& content = doc.Content();
  JsonWriter w;
  w.BeginObject();
  // Names the length unit used for all geometry in this output.
  w.Key("name").Value(doc.Name()).Key("lengths").Value("mm");
  w.Key("unit")
      .Value(doc.Unit())
      .Key("unitPair")
      .BeginArray()
      .Value(doc.FirstUnit())
      .Value(doc.SecondUnit())
      .EndArray();
  w.Key("referencePoint")
      .Value(doc.ReferencePoint())
      .Key("activePage")
      .Value(static_cast<double>(doc.ActivePage()));
  w.Key("selection").BeginArray();
  for (ShapeId id : doc.Selection()) w.Value(static_cast<double>(id));
  w.EndArray();
  w.Key("undo").BeginArray();
  for (const auto& step : doc.History().Steps()) w.Value(step.name);
  w.EndArray();
  w.Key("dataFields").BeginArray();
  for (const auto& field : content.DataFields()) {
    w.BeginObject().Key("name").Value(field.name).Key("format").Value(field.format).EndObject();
  }
  w.EndArray();
  w.Key("pages").BeginArray();
  // Pages are written with a 1-based index, counting from the first page.
  for (std::size_t p = 0; p < content.Pages().size(); ++p) {
    const PageRecord& page = content.Pages()[p];
    w.BeginObject();
    w.Key("index").Value(static_cast<double>(p + 1)).Key("name").Value(page.name);
    w.Key("width").Value(page.width).Key("height").Value(page.height);
    w.Key("layers").BeginArray();
    for (LayerId layerId : page.layers) {
      const LayerProps& layer = content.Layer(layerId);
      w.BeginObject().Key("name").Value(layer.name).Key("visible").Value(layer.visible);
      if (layer.guides) w.Key("guides").Value(true);
      w.Key("shapes");
      // Each layer lists the shapes that DocumentContent gives as its children.
      WriteShapeList(w, content, content.Children({ContainerRef::Kind::Layer, layerId}));
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  // Closes with a newline after the root object.
  return w.Text() + "\n";
}

}  // namespace hostsim::output
