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
  // Holds only the document and shape ids, never a model object, so each operation looks both up
  // again through Doc() and sees the model as it is at that call.
  ShapePart(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject<Interface>(std::move(session)), doc_(doc), shape_(shape) {}
  std::string LogName() const override {
    // Drops the first four characters of the interface name, so "HostFill" on shape 5 reads "Fill
    // of shape 5" in the call log.
    return std::string(this->InterfaceName()).substr(4) + " of shape " + std::to_string(shape_);
  }

 protected:
  // Every shape part reaches the model through here, so a part whose document or shape is gone
  // fails at its next operation; HostCall turns the HostError into the failing HRESULT.
  model::Document& Doc() const {
    model::Document& d = this->Session().App().GetDocument(doc_);
    // The shape is looked up only for this check and then discarded, so the lookup fails here
    // before the caller changes anything.
    d.Content().GetShape(shape_);
    return d;
  }
  DocumentId DocId() const { return doc_; }
  ShapeId GetShapeId() const { return shape_; }

 private:
  DocumentId doc_;
  ShapeId shape_;
};

// A colour is either a free value held in value_ or bound to a shape's uniform fill through
// binding_; a bound colour keeps no copy and reads and writes the model each time.
class ColourObject : public ComObject<HostColour> {
 public:
  ColourObject(SessionPtr session, model::Colour value)
      : ComObject(std::move(session)), value_(value) {}
  ColourObject(SessionPtr session, DocumentId doc, ShapeId shape)
      : ComObject(std::move(session)), binding_(std::make_pair(doc, shape)) {}
  const char* InterfaceName() const override { return "HostColour"; }
  std::string LogName() const override {
    // A bound colour is named after its shape, since its value can change between log lines.
    if (binding_) return "fill colour of shape " + std::to_string(binding_->second);
    return value_.Describe();
  }

  model::Colour Value() const {
    // For a bound colour, every read is a fresh read of the shape's current uniform colour.
    if (!binding_) return value_;
    return model::UniformColour(Session().App().GetDocument(binding_->first), binding_->second);
  }

  HRESULT STDMETHODCALLTYPE raw_CopyFrom(HostColour* source) override {
    // The source is converted first, so a null source fails with E_POINTER and a colour of another
    // host fails with E_INVALIDARG, both before anything is assigned.
    return HostOperation(*this, source).Run([&] { Assign(ColourOf(source)); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetCmyk(LONG c, LONG m, LONG y, LONG k) override {
    return HostOperation(*this, c, m, y, k).Run([&] { Assign(model::Colour::Cmyk(c, m, y, k)); });
  }

 private:
  // An unbound colour changes only itself; a bound one changes the shape's fill in the document.
  void Assign(const model::Colour& colour) {
    if (!binding_) {
      value_ = colour;
      return;
    }
    model::SetUniformColour(Session().App().GetDocument(binding_->first), binding_->second, colour);
  }

  // Left at its default for a bound colour and never read then, because Value() and Assign() use
  // binding_ instead.
  model::Colour value_;
  std::optional<std::pair<DocumentId, ShapeId>> binding_;
};

class ColourStopsObject : public ShapePart<HostColourStops> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostColourStops"; }

  HRESULT STDMETHODCALLTYPE raw_AddStop(HostColour* colour, LONG position) override {
    return HostOperation(*this, colour, position).Run([&] {
      // The colour is converted only inside the body, so a null or foreign colour fails after the
      // call is logged.
      model::AddColourStop(Doc(), GetShapeId(), ColourOf(colour), position);
    });
  }
};

class FountainObject : public ShapePart<HostFountain> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostFountain"; }

  HRESULT STDMETHODCALLTYPE raw_GetColourStops(HostColourStops** result) override {
    return HostOperation(*this, result).Run([&] {
      // The fill kind is checked only when the stops object is handed out; the stops object itself
      // does not check it again.
      RequireFountain();
      return Make<ColourStopsObject>(SharedSession(), DocId(), GetShapeId());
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
    // Only the ten inputs are logged, in the order given; the fountain out-parameter is left out
    // of the log and must not be null.
    return HostOperation(*this, start, end, type, angle, steps, edgePad, midpoint, blendType,
                         offsetX, offsetY, result)
        .Run([&] {
          // The LONG pad and offsets are widened to double for the model; both colours are
          // converted here, so a bad colour fails before the fill changes.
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
          // The caller receives a new fountain view of the same shape with one reference.
          return Make<FountainObject>(SharedSession(), DocId(), GetShapeId());
        });
  }
  HRESULT STDMETHODCALLTYPE raw_ApplyUniformFill(HostColour* colour) override {
    return HostOperation(*this, colour).Run([&] {
      model::ApplyUniformFill(Doc(), GetShapeId(), ColourOf(colour));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFountain(HostFountain** result) override {
    return HostOperation(*this, result).Run([&] {
      // Without a fountain fill, no object is created and the call fails with E_FAIL.
      if (Doc().Content().GetShape(GetShapeId()).fill.kind != model::FillKind::Fountain) {
        throw HostError(E_FAIL, "The fill is not a fountain");
      }
      return Make<FountainObject>(SharedSession(), DocId(), GetShapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetUniformColour(HostColour** result) override {
    return HostOperation(*this, result).Run([&] {
      // Called only for its checks, so a missing document or shape fails now instead of when the
      // colour is first used.
      Doc();
      // The result is bound, so later SetCmyk or CopyFrom on it changes this shape's fill.
      return Make<ColourObject>(SharedSession(), DocId(), GetShapeId());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetUniformColour(HostColour* colour) override {
    return HostOperation(*this, colour).Run([&] {
      model::SetUniformColour(Doc(), GetShapeId(), ColourOf(colour));
    });
  }
};

class OutlineObject : public ShapePart<HostOutline> {
 public:
  using ShapePart::ShapePart;
  const char* InterfaceName() const override { return "HostOutline"; }

  HRESULT STDMETHODCALLTYPE raw_SetType(LONG type) override {
    return HostOperation(*this, type).Run([&] {
      model::SetOutlineType(Doc(), GetShapeId(), type);
    });
  }
};

}  // namespace

// Like every maker here, these return an object holding one reference, which the caller owns.
HostFill* NewFill(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<FillObject>(std::move(session), doc, shape);
}
HostOutline* NewOutline(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<OutlineObject>(std::move(session), doc, shape);
}
HostColour* NewColour(SessionPtr session, const model::Colour& value) {
  return Make<ColourObject>(std::move(session), value);
}

model::Colour ColourOf(HostColour* colour) {
  if (!colour) throw HostError(E_POINTER, "The colour is null");
  // Only this host's colours carry a value to read, so any other implementation of HostColour is
  // refused.
  auto* ours = dynamic_cast<ColourObject*>(colour);
  if (!ours) throw HostError(E_INVALIDARG, "The colour is not one of this host");
  return ours->Value();
}

}  // namespace hostsim::com
