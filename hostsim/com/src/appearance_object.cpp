// HostFill, HostFountain, HostColourStops, HostColour and HostOutline.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/model/painting.h"

namespace hostsim::com {

namespace {

using model::HostError;

// A part of one shape's appearance.
template <class Interface>
class ShapePart : public ComObject<Interface> {
 public:
  ShapePart(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject<Interface>(std::move(session)), doc_(doc), shape_(shape) {}
  std::string logName() const override {
    return std::string(this->interfaceName()).substr(4) + " of shape " + std::to_string(shape_);
  }

 protected:
  model::Document& doc() const {
    model::Document& d = this->session().app().document(doc_);
    d.content().shape(shape_);
    return d;
  }
  DocumentId docId() const { return doc_; }
  ShapeId shapeId() const { return shape_; }

 private:
  DocumentId doc_;
  ShapeId shape_;
};

class ColourObject : public ComObject<HostColour> {
 public:
  ColourObject(SessionPtr session, model::Colour value)
      : ComObject(std::move(session)), value_(value) {}
  ColourObject(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject(std::move(session)), binding_(std::make_pair(doc, shape)) {}
  const char* interfaceName() const override { return "HostColour"; }
  std::string logName() const override {
    if (binding_) return "fill colour of shape " + std::to_string(binding_->second);
    return value_.describe();
  }

  model::Colour value() const {
    if (!binding_) return value_;
    return model::uniformColour(session().app().document(binding_->first), binding_->second);
  }
  const std::optional<std::pair<DocumentId, ShapeId>>& binding() const { return binding_; }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostColour* source) override {
    return hostCall(*this, "CopyFrom", logArgs(source), [&] { assign(colourOf(source)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetCmyk(LONG c, LONG m, LONG y, LONG k) override {
    return hostCall(*this, "SetCmyk", logArgs(c, m, y, k),
                    [&] { assign(model::Colour::cmyk(c, m, y, k)); });
  }

 private:
  void assign(const model::Colour& colour) {
    if (!binding_) {
      value_ = colour;
      return;
    }
    model::setUniformColour(session().app().document(binding_->first), binding_->second, colour);
  }

  model::Colour value_;
  std::optional<std::pair<DocumentId, ShapeId>> binding_;
};

class ColourStopsObject : public ShapePart<HostColourStops> {
 public:
  using ShapePart::ShapePart;
  const char* interfaceName() const override { return "HostColourStops"; }

  HRESULT STDMETHODCALLTYPE raw_AddStop(HostColour* colour, LONG position) override {
    return hostCall(*this, "AddStop", logArgs(colour, position),
                    [&] { model::addColourStop(doc(), shapeId(), colourOf(colour), position); });
  }
};

class FountainObject : public ShapePart<HostFountain> {
 public:
  using ShapePart::ShapePart;
  const char* interfaceName() const override { return "HostFountain"; }

  HRESULT STDMETHODCALLTYPE raw_GetColourStops(HostColourStops** result) override {
    return hostCall(*this, "GetColourStops", "", [&] {
      auto& value = out(result);
      requireFountain();
      value = make<ColourStopsObject>(sessionPtr(), docId(), shapeId());
    });
  }

  void requireFountain() const {
    if (doc().content().shape(shapeId()).fill.kind != model::FillKind::Fountain) {
      throw HostError(E_FAIL, "The fill is not a fountain");
    }
  }
};

class FillObject : public ShapePart<HostFill> {
 public:
  using ShapePart::ShapePart;
  const char* interfaceName() const override { return "HostFill"; }

  HRESULT STDMETHODCALLTYPE raw_ApplyFountainFill(HostColour* start, HostColour* end, LONG type,
                                                  double angle, LONG steps, LONG edgePad,
                                                  LONG midpoint, LONG blendType, LONG offsetX,
                                                  LONG offsetY, HostFountain** result) override {
    return hostCall(
        *this, "ApplyFountainFill",
        logArgs(start, end, type, angle, steps, edgePad, midpoint, blendType, offsetX, offsetY),
        [&] {
          auto& value = out(result);
          model::FountainSpec spec{colourOf(start),
                                   colourOf(end),
                                   type,
                                   angle,
                                   steps,
                                   static_cast<double>(edgePad),
                                   midpoint,
                                   blendType,
                                   static_cast<double>(offsetX),
                                   static_cast<double>(offsetY)};
          model::applyFountainFill(doc(), shapeId(), spec);
          value = make<FountainObject>(sessionPtr(), docId(), shapeId());
        });
  }
  HRESULT STDMETHODCALLTYPE raw_ApplyUniformFill(HostColour* colour) override {
    return hostCall(*this, "ApplyUniformFill", logArgs(colour),
                    [&] { model::applyUniformFill(doc(), shapeId(), colourOf(colour)); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFountain(HostFountain** result) override {
    return hostCall(*this, "GetFountain", "", [&] {
      auto& value = out(result);
      if (doc().content().shape(shapeId()).fill.kind != model::FillKind::Fountain) {
        throw HostError(E_FAIL, "The fill is not a fountain");
      }
      value = make<FountainObject>(sessionPtr(), docId(), shapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUniformColour(HostColour** result) override {
    return hostCall(*this, "GetUniformColour", "", [&] {
      auto& value = out(result);
      doc();
      value = make<ColourObject>(sessionPtr(), docId(), shapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUniformColour(HostColour* colour) override {
    return hostCall(*this, "SetUniformColour", logArgs(colour),
                    [&] { model::setUniformColour(doc(), shapeId(), colourOf(colour)); });
  }
};

class OutlineObject : public ShapePart<HostOutline> {
 public:
  using ShapePart::ShapePart;
  const char* interfaceName() const override { return "HostOutline"; }

  HRESULT STDMETHODCALLTYPE raw_SetType(LONG type) override {
    return hostCall(*this, "SetType", logArgs(type),
                    [&] { model::setOutlineType(doc(), shapeId(), type); });
  }
};

}  // namespace

HostFill* newFill(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<FillObject>(std::move(session), doc, shape);
}
HostFountain* newFountain(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<FountainObject>(std::move(session), doc, shape);
}
HostColourStops* newColourStops(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<ColourStopsObject>(std::move(session), doc, shape);
}
HostOutline* newOutline(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<OutlineObject>(std::move(session), doc, shape);
}
HostColour* newColour(SessionPtr session, const model::Colour& value) {
  return make<ColourObject>(std::move(session), value);
}
HostColour* newFillColour(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<ColourObject>(std::move(session), doc, shape);
}

model::Colour colourOf(HostColour* colour) {
  if (!colour) throw HostError(E_POINTER, "The colour is null");
  auto* ours = dynamic_cast<ColourObject*>(colour);
  if (!ours) throw HostError(E_INVALIDARG, "The colour is not one of this host");
  return ours->value();
}

std::optional<std::pair<DocumentId, ShapeId>> fillBindingOf(HostColour* colour) {
  auto* ours = dynamic_cast<ColourObject*>(colour);
  return ours ? ours->binding() : std::nullopt;
}

}  // namespace hostsim::com
