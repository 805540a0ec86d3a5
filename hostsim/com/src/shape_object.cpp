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

class ShapeObject : public ComObject<HostShape> {
 public:
  // No shape: the document's selection.
  ShapeObject(SessionPtr session, DocumentId doc, std::optional<ShapeId> shape)
      : ComObject(std::move(session)), doc_(doc), shape_(shape) {}
  const char* interfaceName() const override { return "HostShape"; }
  std::string logName() const override {
    return shape_ ? "shape " + std::to_string(*shape_) : "selection";
  }

  ShapeTargets targets() const {
    model::Document& d = doc();
    if (!shape_) return {doc_, d.selection()};
    d.content().shape(*shape_);
    return {doc_, {*shape_}};
  }

  HRESULT STDMETHODCALLTYPE raw_AlignToShape(LONG alignment, HostShape* target,
                                             LONG origin) override {
    return hostCall(*this, "AlignToShape", logArgs(alignment, target, origin), [&] {
      const ShapeTargets to = targetsOf(target);
      if (to.doc != doc_ || to.shapes.size() != 1)
        throw HostError(E_INVALIDARG, "Align to one shape of the document");
      model::alignToShape(doc(), targets().shapes, to.shapes.front(), alignment);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_BreakApart(HostShapeRange** result) override {
    return hostCall(*this, "BreakApart", "", [&] {
      auto& value = out(result);
      auto pieces = geometry::breakApart(doc(), targets().shapes);
      value = newShapeRange(sessionPtr(), doc_, std::move(pieces));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Chamfer(double a, double b, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Chamfer", logArgs(a, b, combineSmooth),
                    [&] { geometry::chamfer(doc(), targets().shapes, a, b); });
  }
  HRESULT STDMETHODCALLTYPE raw_ConvertToCurves() override {
    return hostCall(*this, "ConvertToCurves", "",
                    [&] { geometry::convertToCurves(doc(), targets().shapes); });
  }
  HRESULT STDMETHODCALLTYPE raw_Evaluate(BSTR expression, VARIANT* result) override {
    return hostCall(*this, "Evaluate", logArgs(expression), [&] {
      auto& value = out(result);
      const query::QueryValue evaluated =
          query::evaluateOnShape(doc(), single(), fromBstr(expression));
      VariantInit(&value);
      toVariant(evaluated, value);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Fillet", logArgs(radius, combineSmooth),
                    [&] { geometry::fillet(doc(), targets().shapes, radius); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAttributeSet(HostAttributeSet** result) override {
    return hostCall(*this, "GetAttributeSet", "", [&] {
      auto& value = out(result);
      value = newAttributeSet(sessionPtr(), doc_, single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetBoundingBox(VARIANT_BOOL useOutline, double* x, double* y,
                                               double* width, double* height) override {
    return hostCall(*this, "GetBoundingBox", logArgs(useOutline), [&] {
      double& ox = out(x);
      double& oy = out(y);
      double& ow = out(width);
      double& oh = out(height);
      const auto box = geometry::boundingBox(doc(), targets().shapes, useOutline != 0);
      ox = box.x, oy = box.y, ow = box.width, oh = box.height;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCanHaveFill(VARIANT_BOOL* result) override {
    return hostCall(*this, "GetCanHaveFill", "", [&] {
      auto& value = out(result);
      value = shape_ && model::canHaveFill(doc().content().shape(*shape_).kind) ? VARIANT_TRUE
                                                                                : VARIANT_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFill(HostFill** result) override {
    return hostCall(*this, "GetFill", "", [&] {
      auto& value = out(result);
      value = newFill(sessionPtr(), doc_, single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) override {
    return hostCall(*this, "GetHeight", "", [&] {
      auto& value = out(result);
      value = model::boundingBox(doc(), targets().shapes).height;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetId(LONG* result) override {
    return hostCall(*this, "GetId", "", [&] {
      auto& value = out(result);
      value = shape_ ? static_cast<LONG>(single()) : 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLayer(HostLayer** result) override {
    return hostCall(*this, "GetLayer", "", [&] {
      auto& value = out(result);
      value = newLayer(sessionPtr(), doc_, doc().content().layerOf(single()));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLocked(VARIANT_BOOL* result) override {
    return hostCall(*this, "GetLocked", "", [&] {
      auto& value = out(result);
      value = doc().content().shape(single()).locked ? VARIANT_TRUE : VARIANT_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetObjectData(HostObjectData** result) override {
    return hostCall(*this, "GetObjectData", "", [&] {
      auto& value = out(result);
      value = newObjectData(sessionPtr(), doc_, single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetOutline(HostOutline** result) override {
    return hostCall(*this, "GetOutline", "", [&] {
      auto& value = out(result);
      value = newOutline(sessionPtr(), doc_, single());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPosition(double* x, double* y) override {
    return hostCall(*this, "GetPosition", "", [&] {
      double& ox = out(x);
      double& oy = out(y);
      const model::Point p = model::position(doc(), targets().shapes);
      ox = p.x, oy = p.y;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPositionX(double* result) override {
    return hostCall(*this, "GetPositionX", "", [&] {
      auto& value = out(result);
      value = model::position(doc(), targets().shapes).x;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPositionY(double* result) override {
    return hostCall(*this, "GetPositionY", "", [&] {
      auto& value = out(result);
      value = model::position(doc(), targets().shapes).y;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetPowerClip(HostPowerClip** result) override {
    return hostCall(*this, "GetPowerClip", "", [&] {
      auto& value = out(result);
      const ShapeId id = single();
      value = doc().content().shape(id).clipContents.empty() ? nullptr
                                                             : newPowerClip(sessionPtr(), doc_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return hostCall(*this, "GetShapes", "", [&] {
      auto& value = out(result);
      targets();
      auto session = sessionPtr();
      const DocumentId doc = doc_;
      const auto shape = shape_;
      value = newShapes(sessionPtr(), doc_, [session, doc, shape]() -> std::vector<ShapeId> {
        model::Document& d = session->app().document(doc);
        if (!shape) return d.selection();
        return d.content().shape(*shape).members;
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetText(HostText** result) override {
    return hostCall(*this, "GetText", "", [&] {
      auto& value = out(result);
      const ShapeId id = single();
      if (doc().content().shape(id).kind != model::ShapeKind::Text)
        throw HostError(E_FAIL, "The shape is not a text");
      value = newText(sessionPtr(), doc_, id);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetType(LONG* result) override {
    return hostCall(*this, "GetType", "", [&] {
      auto& value = out(result);
      value = shape_ ? model::typeCode(doc().content().shape(*shape_).kind) : 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) override {
    return hostCall(*this, "GetWidth", "", [&] {
      auto& value = out(result);
      value = model::boundingBox(doc(), targets().shapes).width;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_PrepareEllipseForCurves() override {
    return hostCall(*this, "PrepareEllipseForCurves", "",
                    [&] { geometry::prepareEllipseForCurves(doc(), single()); });
  }
  HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Scallop", logArgs(radius, combineSmooth),
                    [&] { geometry::scallop(doc(), targets().shapes, radius); });
  }
  HRESULT STDMETHODCALLTYPE raw_Select() override {
    return hostCall(*this, "Select", "", [&] {
      const ShapeTargets t = targets();
      doc().select(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetBoundingBox(double x, double y, double width, double height,
                                               VARIANT_BOOL keepAspect,
                                               LONG referencePoint) override {
    return hostCall(*this, "SetBoundingBox",
                    logArgs(x, y, width, height, keepAspect, referencePoint), [&] {
                      model::setBoundingBox(doc(), targets().shapes, {x, y, width, height},
                                            keepAspect != 0, referencePoint);
                    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetHeight(double height) override {
    return hostCall(*this, "SetHeight", logArgs(height),
                    [&] { model::setHeight(doc(), targets().shapes, height); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetLocked(VARIANT_BOOL locked) override {
    return hostCall(*this, "SetLocked", logArgs(locked), [&] {
      const ShapeId id = single();
      model::Document& d = doc();
      model::Document::Change change(d, u"SetLocked");
      d.content().edit(id).locked = locked != 0;
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) override {
    return hostCall(*this, "SetPosition", logArgs(x, y),
                    [&] { model::setPosition(doc(), targets().shapes, x, y); });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPositionByAnchor(LONG referencePoint, double x,
                                                    double y) override {
    return hostCall(*this, "SetPositionByAnchor", logArgs(referencePoint, x, y), [&] {
      model::setPositionByAnchor(doc(), targets().shapes, referencePoint, x, y);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetWidth(double width) override {
    return hostCall(*this, "SetWidth", logArgs(width),
                    [&] { model::setWidth(doc(), targets().shapes, width); });
  }

 private:
  model::Document& doc() const { return session().app().document(doc_); }

  // The one shape this object stands for; the selection shape has no properties of its own.
  ShapeId single() const {
    if (!shape_) throw HostError(E_FAIL, "The selection is not a shape of its own");
    doc().content().shape(*shape_);
    return *shape_;
  }

  DocumentId doc_;
  std::optional<ShapeId> shape_;
};

class PowerClipObject : public ComObject<HostPowerClip> {
 public:
  PowerClipObject(SessionPtr session, DocumentId doc, ShapeId owner)
      : ComObject(std::move(session)), doc_(doc), owner_(owner) {}
  const char* interfaceName() const override { return "HostPowerClip"; }
  std::string logName() const override { return "PowerClip of shape " + std::to_string(owner_); }

  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return hostCall(*this, "GetShapes", "", [&] {
      auto& value = out(result);
      session().app().document(doc_).content().shape(owner_);
      auto session = sessionPtr();
      const DocumentId doc = doc_;
      const ShapeId owner = owner_;
      value = newShapes(sessionPtr(), doc_, [session, doc, owner] {
        return session->app().document(doc).content().shape(owner).clipContents;
      });
    });
  }

 private:
  DocumentId doc_;
  ShapeId owner_;
};

}  // namespace

HostShape* newShape(SessionPtr session, DocumentId doc, ShapeId shape) {
  return make<ShapeObject>(std::move(session), doc, shape);
}
HostShape* newSelectionShape(SessionPtr session, DocumentId doc) {
  return make<ShapeObject>(std::move(session), doc, std::nullopt);
}
HostPowerClip* newPowerClip(SessionPtr session, DocumentId doc, ShapeId owner) {
  return make<PowerClipObject>(std::move(session), doc, owner);
}

ShapeTargets targetsOf(HostShape* shape) {
  if (!shape) throw HostError(E_POINTER, "The shape is null");
  auto* ours = dynamic_cast<ShapeObject*>(shape);
  if (!ours) throw HostError(E_INVALIDARG, "The shape is not one of this host");
  return ours->targets();
}

}  // namespace hostsim::com
