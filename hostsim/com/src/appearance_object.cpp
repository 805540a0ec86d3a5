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
  std::string LogName() const override {
    return std::string(this->InterfaceName()).substr(4) + " of shape " + std::to_string(shape_);
  }

 protected:
  model::Document& Doc() const {
    model::Document& d = this->Session().App().GetDocument(doc_);
    d.Content().GetShape(shape_);
    return d;
  }
  DocumentId DocId() const { return doc_; }
  ShapeId GetShapeId() const { return shape_; }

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
  const char* InterfaceName() const override { return "HostColour"; }
  std::string LogName() const override {
    if (binding_) return "fill colour of shape " + std::to_string(binding_->second);
    return value_.Describe();
  }

  model::Colour Value() const {
    if (!binding_) return value_;
    return model::UniformColour(Session().App().GetDocument(binding_->first), binding_->second);
  }
  const std::optional<std::pair<DocumentId, ShapeId>>& Binding() const { return binding_; }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostColour* source) override {
    return HostCall(*this, "CopyFrom", LogArgs(source), [&] { Assign(ColourOf(source)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetCmyk(LONG c, LONG m, LONG y, LONG k) override {
    return HostCall(*this, "SetCmyk", LogArgs(c, m, y, k),
                    [&] { Assign(model::Colour::Cmyk(c, m, y, k)); });
  }

 private:
  void Assign(const model::Colour& colour) {
    if (!binding_) {
      value_ = colour;
      return;
    }
    model::SetUniformColour(Session().App().GetDocument(binding_->first), binding_->second, colour);
  }

  model::Colour value_;
  std::optional<std::pair<DocumentId, ShapeId>> binding_;
};

class ColourStopsObject : public ShapePart<HostColourStops> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostColourStops"; }

  HRESULT STDMETHODCALLTYPE raw_AddStop(HostColour* colour, LONG position) override {
    return HostCall(*this, "AddStop", LogArgs(colour, position),
                    [&] { model::AddColourStop(Doc(), GetShapeId(), ColourOf(colour), position); });
  }
};

class FountainObject : public ShapePart<HostFountain> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostFountain"; }

  HRESULT STDMETHODCALLTYPE raw_GetColourStops(HostColourStops** result) override {
    return HostCall(*this, "GetColourStops", "", [&] {
      auto& value = Out(result);
      RequireFountain();
      value = Make<ColourStopsObject>(SharedSession(), DocId(), GetShapeId());
    });
  }

  void RequireFountain() const {
    if (Doc().Content().GetShape(GetShapeId()).fill.kind != model::FillKind::Fountain) {
      throw HostError(E_FAIL, "The fill is not a fountain");
    }
  }
};

class FillObject : public ShapePart<HostFill> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostFill"; }

  HRESULT STDMETHODCALLTYPE raw_ApplyFountainFill(HostColour* start, HostColour* end, LONG type,
                                                  double angle, LONG steps, LONG edgePad,
                                                  LONG midpoint, LONG blendType, LONG offsetX,
                                                  LONG offsetY, HostFountain** result) override {
    return HostCall(
        *this, "ApplyFountainFill",
        LogArgs(start, end, type, angle, steps, edgePad, midpoint, blendType, offsetX, offsetY),
        [&] {
          auto& value = Out(result);
          const model::Fountain fountain{.type = type,
                                         .angle = angle,
                                         .steps = steps,
                                         .edgePad = static_cast<double>(edgePad),
                                         .midpoint = midpoint,
                                         .blendMode = blendType,
                                         .offsetX = static_cast<double>(offsetX),
                                         .offsetY = static_cast<double>(offsetY),
                                         .start = ColourOf(start),
                                         .end = ColourOf(end)};
          model::ApplyFountainFill(Doc(), GetShapeId(), fountain);
          value = Make<FountainObject>(SharedSession(), DocId(), GetShapeId());
        });
  }
  HRESULT STDMETHODCALLTYPE raw_ApplyUniformFill(HostColour* colour) override {
    return HostCall(*this, "ApplyUniformFill", LogArgs(colour),
                    [&] { model::ApplyUniformFill(Doc(), GetShapeId(), ColourOf(colour)); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFountain(HostFountain** result) override {
    return HostCall(*this, "GetFountain", "", [&] {
      auto& value = Out(result);
      if (Doc().Content().GetShape(GetShapeId()).fill.kind != model::FillKind::Fountain) {
        throw HostError(E_FAIL, "The fill is not a fountain");
      }
      value = Make<FountainObject>(SharedSession(), DocId(), GetShapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUniformColour(HostColour** result) override {
    return HostCall(*this, "GetUniformColour", "", [&] {
      auto& value = Out(result);
      Doc();
      value = Make<ColourObject>(SharedSession(), DocId(), GetShapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUniformColour(HostColour* colour) override {
    return HostCall(*this, "SetUniformColour", LogArgs(colour),
                    [&] { model::SetUniformColour(Doc(), GetShapeId(), ColourOf(colour)); });
  }
};

class OutlineObject : public ShapePart<HostOutline> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostOutline"; }

  HRESULT STDMETHODCALLTYPE raw_SetType(LONG type) override {
    return HostCall(*this, "SetType", LogArgs(type),
                    [&] { model::SetOutlineType(Doc(), GetShapeId(), type); });
  }
};

}  // namespace

HostFill* NewFill(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<FillObject>(std::move(session), doc, shape);
}
HostFountain* NewFountain(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<FountainObject>(std::move(session), doc, shape);
}
HostColourStops* NewColourStops(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<ColourStopsObject>(std::move(session), doc, shape);
}
HostOutline* NewOutline(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<OutlineObject>(std::move(session), doc, shape);
}
HostColour* NewColour(SessionPtr session, const model::Colour& value) {
  return Make<ColourObject>(std::move(session), value);
}
HostColour* NewFillColour(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<ColourObject>(std::move(session), doc, shape);
}

model::Colour ColourOf(HostColour* colour) {
  if (!colour) throw HostError(E_POINTER, "The colour is null");
  auto* ours = dynamic_cast<ColourObject*>(colour);
  if (!ours) throw HostError(E_INVALIDARG, "The colour is not one of this host");
  return ours->Value();
}

std::optional<std::pair<DocumentId, ShapeId>> FillBindingOf(HostColour* colour) {
  auto* ours = dynamic_cast<ColourObject*>(colour);
  return ours ? ours->Binding() : std::nullopt;
}

}  // namespace hostsim::com
