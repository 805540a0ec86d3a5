#include "hostsim/output/document_json.h"

#include "hostsim/model/utf.h"
#include "hostsim/output/json.h"

namespace hostsim::output {

namespace {

using namespace model;

std::string pathData(const Path& path) {
  std::string d;
  auto pt = [&d](Point p) { d += formatNumber(p.x) + " " + formatNumber(p.y); };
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

void writeBox(JsonWriter& w, const Rect& r) {
  w.beginObject();
  w.key("x")
      .value(r.left)
      .key("y")
      .value(r.bottom)
      .key("width")
      .value(r.width())
      .key("height")
      .value(r.height());
  w.endObject();
}

void writeFill(JsonWriter& w, const Fill& fill) {
  w.beginObject();
  switch (fill.kind) {
    case FillKind::None:
      w.key("kind").value("none");
      break;
    case FillKind::Uniform:
      w.key("kind").value("uniform").key("colour").value(fill.uniform.describe());
      break;
    case FillKind::Fountain: {
      const Fountain& f = fill.fountain;
      w.key("kind").value("fountain").key("type").value(f.type).key("angle").value(f.angle);
      w.key("steps")
          .value(f.steps)
          .key("edgePad")
          .value(f.edgePad)
          .key("midpoint")
          .value(f.midpoint);
      w.key("blendMode")
          .value(f.blendMode)
          .key("offsetX")
          .value(f.offsetX)
          .key("offsetY")
          .value(f.offsetY);
      w.key("stops").beginArray();
      for (const auto& stop : f.ramp()) {
        w.beginObject()
            .key("position")
            .value(stop.position)
            .key("colour")
            .value(stop.colour.describe())
            .endObject();
      }
      w.endArray();
      break;
    }
  }
  w.endObject();
}

void writeShape(JsonWriter& w, const DocumentContent& content, ShapeId id);

void writeShapeList(JsonWriter& w, const DocumentContent& content,
                    const std::vector<ShapeId>& ids) {
  w.beginArray();
  for (ShapeId id : ids) writeShape(w, content, id);
  w.endArray();
}

void writeShape(JsonWriter& w, const DocumentContent& content, ShapeId id) {
  const Shape& s = content.shape(id);
  w.beginObject();
  w.key("id")
      .value(static_cast<double>(s.id))
      .key("kind")
      .value(kindName(s.kind))
      .key("type")
      .value(typeCode(s.kind));
  if (!s.name.empty()) w.key("name").value(s.name);
  if (s.kind == ShapeKind::Group) {
    if (!s.members.empty()) {
      w.key("bounds");
      writeBox(w, content.bounds(id));
    }
  } else {
    w.key("bounds");
    writeBox(w, *ownBounds(s));
  }
  if (s.kind == ShapeKind::Rectangle) {
    w.key("cornerRadii").beginArray();
    for (double r : s.cornerRadii) w.value(r);
    w.endArray();
    w.key("cornerType").value(cornerTypeName(s.cornerType));
  }
  if (!s.path.subPaths.empty()) w.key("path").value(pathData(s.path));
  if (s.kind == ShapeKind::Guideline) w.key("angle").value(s.guidelineAngle);
  if (s.kind == ShapeKind::Bitmap && s.bitmap) {
    w.key("pixels")
        .beginObject()
        .key("width")
        .value(s.bitmap->width)
        .key("height")
        .value(s.bitmap->height)
        .endObject();
  }
  if (s.kind == ShapeKind::Text || s.kind == ShapeKind::Dimension) {
    w.key("text").beginObject();
    w.key("type").value(s.text.type).key("contents").value(s.text.contents);
    w.key("font").value(s.text.fontName).key("size").value(s.text.fontSize);
    w.endObject();
  }
  w.key("fill");
  writeFill(w, s.fill);
  w.key("outline").beginObject();
  w.key("type")
      .value(s.outline.type)
      .key("width")
      .value(s.outline.width)
      .key("colour")
      .value(s.outline.colour.describe());
  w.endObject();
  if (!s.objectData.empty()) {
    w.key("objectData").beginObject();
    for (const auto& [field, value] : s.objectData) w.key(toUtf8(field)).value(value);
    w.endObject();
  }
  if (s.locked) w.key("locked").value(true);
  if (s.kind == ShapeKind::Group) {
    w.key("members");
    writeShapeList(w, content, s.members);
  }
  if (!s.clipContents.empty()) {
    w.key("powerClip");
    writeShapeList(w, content, s.clipContents);
  }
  w.endObject();
}

}  // namespace

std::string documentToJson(const Document& doc) {
  const DocumentContent& content = doc.content();
  JsonWriter w;
  w.beginObject();
  w.key("name").value(doc.name()).key("lengths").value("mm");
  w.key("unit")
      .value(doc.unit())
      .key("unitPair")
      .beginArray()
      .value(doc.firstUnit())
      .value(doc.secondUnit())
      .endArray();
  w.key("referencePoint")
      .value(doc.referencePoint())
      .key("activePage")
      .value(static_cast<double>(doc.activePage()));
  w.key("selection").beginArray();
  for (ShapeId id : doc.selection()) w.value(static_cast<double>(id));
  w.endArray();
  w.key("undo").beginArray();
  for (const auto& step : doc.history().steps()) w.value(step.name);
  w.endArray();
  w.key("dataFields").beginArray();
  for (const auto& field : content.dataFields()) {
    w.beginObject().key("name").value(field.name).key("format").value(field.format).endObject();
  }
  w.endArray();
  w.key("pages").beginArray();
  for (std::size_t p = 0; p < content.pages().size(); ++p) {
    const PageRecord& page = content.pages()[p];
    w.beginObject();
    w.key("index").value(static_cast<double>(p + 1)).key("name").value(page.name);
    w.key("width").value(page.width).key("height").value(page.height);
    w.key("layers").beginArray();
    for (LayerId layerId : page.layers) {
      const LayerProps& layer = content.layer(layerId);
      w.beginObject().key("name").value(layer.name).key("visible").value(layer.visible);
      if (layer.guides) w.key("guides").value(true);
      w.key("shapes");
      writeShapeList(w, content, content.children({ContainerRef::Kind::Layer, layerId}));
      w.endObject();
    }
    w.endArray();
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.text() + "\n";
}

}  // namespace hostsim::output
