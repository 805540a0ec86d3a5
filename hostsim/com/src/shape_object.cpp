// HostShape (a shape, or the selection as a shape) and HostPowerClip.
#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "query_value.h"
#include "hostsim/geometry/bounds.h"
#include "hostsim/geometry/break_apart.h"
#include "hostsim/geometry/conversion.h"
#include "hostsim/geometry/corners.h"
#include "hostsim/model/placement.h"
#include "hostsim/query/find_shapes.h"

namespace hostsim::com {

namespace {

using model::HostError;

// A HostShape that stands for one shape by id, or for the document's current selection when it has
// no id. It keeps only the document and shape ids. Every method looks both up through the session
// when it is called, so results follow edits made since the object was created.
class ShapeObject : public ComObject<HostShape> {
 public:
  // No shape: the document's selection.
  ShapeObject(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape)
      : ComObject(std::move(session)), doc_(doc), shape_(shape) {}
  const char* InterfaceName() const override { return "HostShape"; }
  std::string LogName() const override {
    return shape_ ? "shape " + std::to_string(*shape_) : "selection";
  }

  // For the selection, this returns whatever is selected at the moment of the call. For one shape,
  // it is a one-element list once the id has been looked up.
  ShapeTargets Targets() const {
    model::Document& d = Doc();
    if (!shape_) return {doc_, d.Selection()};
    // The result is discarded: the lookup is here only to check the id before any operation uses
    // it.
    d.Content().GetShape(*shape_);
    return {doc_, {*shape_}};
  }

  HRESULT STDMETHODCALLTYPE raw_AlignToShape(LONG alignment, HostShape* target,
                                             LONG origin) override {
    return HostOperation(*this, alignment, target, origin).Run([&] {
      // The target must resolve to exactly one shape of the same document. A selection object
      // passes as well when exactly one shape is selected, because TargetsOf returns the
      // selection's current shapes.
      const ShapeTargets to = TargetsOf(target);
      if (to.doc != doc_ || to.shapes.size() != 1)
        throw HostError(E_INVALIDARG, "Align to one shape of the document");
      model::AlignToShape(Doc(), Targets().shapes, to.shapes.front(), alignment);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_BreakApart(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      auto pieces = geometry::BreakApart(Doc(), Targets().shapes);
      // The pieces come back as a new range tied to this document, not as live shapes of this
      // object.
      return NewShapeRange(SharedSession(), doc_, std::move(pieces));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Chamfer(double a, double b, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, a, b, combineSmooth).Run([&] {
      geometry::Chamfer(Doc(), Targets().shapes, a, b);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_ConvertToCurves() override {
    return HostOperation(*this).Run([&] { geometry::ConvertToCurves(Doc(), Targets().shapes); });
  }
  HRESULT STDMETHODCALLTYPE raw_Evaluate(BSTR expression, VARIANT* result) override {
    return HostOperation(*this, expression, result).Run([&](auto& value) {
      // Single() fails on the selection before the expression is parsed or evaluated.
      const query::QueryValue evaluated =
          query::EvaluateOnShape(Doc(), Single(), FromBstr(expression));
      // Run hands over the caller's VARIANT as `value`. Initialising it first meets ToVariant's
      // precondition of an initialised, empty VARIANT.
      VariantInit(&value);
      ToVariant(evaluated, value);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, radius, combineSmooth).Run([&] {
      geometry::Fillet(Doc(), Targets().shapes, radius);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewAttributeSet(SharedSession(), doc_, Single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetBoundingBox(VARIANT_BOOL useOutline, double* x, double* y,
                                               double* width, double* height) override {
    return HostOperation(*this, useOutline, x, y, width, height)
        .Run([&](double& ox, double& oy, double& ow, double& oh) {
          // useOutline is tested with != 0 because VARIANT_TRUE is -1, not 1.
          const auto box = geometry::BoundingBox(Doc(), Targets().shapes, useOutline != 0);
          // Run passes the four output pointers in as references, in the order given to
          // HostOperation.
          ox = box.x, oy = box.y, ow = box.width, oh = box.height;
        });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCanHaveFill(VARIANT_BOOL* result) override {
    return HostOperation(*this, result).Run([&] {
      // The selection answers false instead of failing, unlike GetFill, which goes through
      // Single() and throws.
      return shape_ && model::CanHaveFill(Doc().Content().GetShape(*shape_).kind) ? VARIANT_TRUE
                                                                                  : VARIANT_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFill(HostFill** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewFill(SharedSession(), doc_, Single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) override {
    return HostOperation(*this, result).Run([&] {
      return model::BoundingBox(Doc(), Targets().shapes).height;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetId(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // The selection reports id 0 instead of failing.
      return shape_ ? static_cast<LONG>(Single()) : 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLayer(HostLayer** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewLayer(SharedSession(), doc_, Doc().Content().LayerOf(Single()));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLocked(VARIANT_BOOL* result) override {
    return HostOperation(*this, result).Run([&] {
      return Doc().Content().GetShape(Single()).locked ? VARIANT_TRUE : VARIANT_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetObjectData(HostObjectData** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewObjectData(SharedSession(), doc_, Single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetOutline(HostOutline** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewOutline(SharedSession(), doc_, Single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPosition(double* x, double* y) override {
    return HostOperation(*this, x, y).Run([&](double& ox, double& oy) {
      const model::Point p = model::Position(Doc(), Targets().shapes);
      ox = p.x, oy = p.y;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPositionX(double* result) override {
    return HostOperation(*this, result).Run([&] {
      return model::Position(Doc(), Targets().shapes).x;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPositionY(double* result) override {
    return HostOperation(*this, result).Run([&] {
      return model::Position(Doc(), Targets().shapes).y;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPowerClip(HostPowerClip** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeId id = Single();
      // A shape with no clip contents yields a null result, not an empty PowerClip object, so
      // callers must test for null.
      return Doc().Content().GetShape(id).clipContents.empty()
                 ? nullptr
                 : NewPowerClip(SharedSession(), doc_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return HostOperation(*this, result).Run([&] {
      // Called only so that a shape that is already gone fails now rather than when the collection
      // is used.
      Targets();
      auto session = SharedSession();
      const DocumentId doc = doc_;
      const auto shape = shape_;
      // The lister captures the session and the ids by value, not `this`, so the collection can
      // outlive this object. Each call re-reads the document: the selection as it then is, or the
      // shape's current members.
      return NewShapes(SharedSession(), doc_, [session, doc, shape]() -> std::vector<ShapeId> {
        model::Document& d = session->App().GetDocument(doc);
        if (!shape) return d.Selection();
        return d.Content().GetShape(*shape).members;
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetText(HostText** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeId id = Single();
      // Only text shapes have a HostText; any other kind fails with E_FAIL.
      if (Doc().Content().GetShape(id).kind != model::ShapeKind::Text)
        throw HostError(E_FAIL, "The shape is not a text");
      return NewText(SharedSession(), doc_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetType(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // The selection gives type code 0, like GetId.
      return shape_ ? model::TypeCode(Doc().Content().GetShape(*shape_).kind) : 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) override {
    return HostOperation(*this, result).Run([&] {
      return model::BoundingBox(Doc(), Targets().shapes).width;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_PrepareEllipseForCurves() override {
    // This needs a single shape; on the selection it throws from Single().
    return HostOperation(*this).Run([&] { geometry::PrepareEllipseForCurves(Doc(), Single()); });
  }
  HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, radius, combineSmooth).Run([&] {
      geometry::Scallop(Doc(), Targets().shapes, radius);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Select() override {
    return HostOperation(*this).Run([&] {
      // For the selection object this selects the shapes already selected.
      const ShapeTargets t = Targets();
      Doc().Select(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetBoundingBox(double x, double y, double width, double height,
                                               VARIANT_BOOL keepAspect,
                                               LONG referencePoint) override {
    return HostOperation(*this, x, y, width, height, keepAspect, referencePoint).Run([&] {
      model::SetBoundingBox(Doc(), Targets().shapes, {x, y, width, height}, keepAspect != 0,
                            referencePoint);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetHeight(double height) override {
    return HostOperation(*this, height).Run([&] {
      model::SetHeight(Doc(), Targets().shapes, height);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetLocked(VARIANT_BOOL locked) override {
    return HostOperation(*this, locked).Run([&] {
      const ShapeId id = Single();
      model::Document& d = Doc();
      // The change object is made before Edit and lives to the end of the block, so the lock edit
      // happens inside it.
      model::Document::Change change(d, u"SetLocked");
      d.Content().Edit(id).locked = locked != 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) override {
    return HostOperation(*this, x, y).Run([&] {
      model::SetPosition(Doc(), Targets().shapes, x, y);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPositionByAnchor(LONG referencePoint, double x,
                                                    double y) override {
    return HostOperation(*this, referencePoint, x, y).Run([&] {
      model::SetPositionByAnchor(Doc(), Targets().shapes, referencePoint, x, y);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetWidth(double width) override {
    return HostOperation(*this, width).Run([&] {
      model::SetWidth(Doc(), Targets().shapes, width);
    });
  }

 private:
  // The document is looked up on each use, never stored, so a closed document surfaces at the next
  // call.
  model::Document& Doc() const { return Session().App().GetDocument(doc_); }

  // The one shape this object stands for; the selection shape has no properties of its own.
  ShapeId Single() const {
    if (!shape_) throw HostError(E_FAIL, "The selection is not a shape of its own");
    // As in Targets(), the lookup only checks the id; its result is not used.
    Doc().Content().GetShape(*shape_);
    return *shape_;
  }

  DocumentId doc_;
  std::optional<ShapeId> shape_;
};

// A HostPowerClip for the clip contents of one owner shape, found by id at each call.
class PowerClipObject : public ComObject<HostPowerClip> {
 public:
  PowerClipObject(SessionPtr session, DocumentId doc, ShapeId owner)
      : ComObject(std::move(session)), doc_(doc), owner_(owner) {}
  const char* InterfaceName() const override { return "HostPowerClip"; }
  std::string LogName() const override { return "PowerClip of shape " + std::to_string(owner_); }

  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return HostOperation(*this, result).Run([&] {
      // The owner is checked now. The lister then re-reads clipContents on each call, so the
      // collection follows later changes to the clip.
      Session().App().GetDocument(doc_).Content().GetShape(owner_);
      auto session = SharedSession();
      const DocumentId doc = doc_;
      const ShapeId owner = owner_;
      return NewShapes(SharedSession(), doc_, [session, doc, owner] {
        return session->App().GetDocument(doc).Content().GetShape(owner).clipContents;
      });
    });
  }

 private:
  DocumentId doc_;
  ShapeId owner_;
};

}  // namespace

HostShape* NewShape(SessionPtr session, DocumentId doc, ShapeId shape) {
  return Make<ShapeObject>(std::move(session), doc, shape);
}
HostShape* NewSelectionShape(SessionPtr session, DocumentId doc) {
  return Make<ShapeObject>(std::move(session), doc, std::nullopt);
}
HostPowerClip* NewPowerClip(SessionPtr session, DocumentId doc, ShapeId owner) {
  return Make<PowerClipObject>(std::move(session), doc, owner);
}

// Only objects made by this file pass the dynamic_cast. Any other HostShape implementation is
// rejected with E_INVALIDARG, and null with E_POINTER.
ShapeTargets TargetsOf(HostShape* shape) {
  if (!shape) throw HostError(E_POINTER, "The shape is null");
  auto* ours = dynamic_cast<ShapeObject*>(shape);
  if (!ours) throw HostError(E_INVALIDARG, "The shape is not one of this host");
  return ours->Targets();
}

}  // namespace hostsim::com
