// HostShapes (a live collection) and HostShapeRange (a set of shapes held by the caller).
#include <algorithm>

#include "hostsim/com/host_call.h"
#include "hostsim/com/objects.h"
#include "hostsim/geometry/combine.h"
#include "hostsim/geometry/corners.h"
#include "hostsim/geometry/deletion.h"
#include "hostsim/geometry/ungroup.h"
#include "hostsim/model/placement.h"
#include "hostsim/query/find_shapes.h"

namespace hostsim::com {

namespace {

using model::HostError;

class ShapesObject : public ComObject<HostShapes> {
 public:
  ShapesObject(SessionPtr session, DocumentId doc, ShapeLister lister)
      : ComObject(std::move(session)), doc_(doc), lister_(std::move(lister)) {}
  const char* interfaceName() const override { return "HostShapes"; }

  HRESULT STDMETHODCALLTYPE raw_FindShapes(BSTR name, LONG type, VARIANT_BOOL recursive, BSTR query,
                                           HostShapeRange** result) override {
    return hostCall(*this, "FindShapes", logArgs(name, type, recursive, query), [&] {
      auto& value = out(result);
      const model::Document& doc = session().app().document(doc_);
      auto found =
          query::findShapes(doc, lister_(), fromBstr(name), type, recursive != 0, fromBstr(query));
      value = newShapeRange(sessionPtr(), doc_, std::move(found));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAll(HostShapeRange** result) override {
    return hostCall(*this, "GetAll", "", [&] {
      auto& value = out(result);
      value = newShapeRange(sessionPtr(), doc_, lister_());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(lister_().size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostShape** result) override {
    return hostCall(*this, "GetItem", logArgs(index), [&] {
      auto& value = out(result);
      const auto shapes = lister_();
      if (index < 1 || static_cast<std::size_t>(index) > shapes.size()) {
        throw HostError(DISP_E_BADINDEX, "No shape " + std::to_string(index) +
                                             " (the collection holds " +
                                             std::to_string(shapes.size()) + ")");
      }
      value = newShape(sessionPtr(), doc_, shapes[static_cast<std::size_t>(index) - 1]);
    });
  }

 private:
  DocumentId doc_;
  ShapeLister lister_;
};

// What a range holds: the shapes in the order added, of one document once one was added.
struct RangeState {
  std::optional<DocumentId> doc;
  std::vector<ShapeId> shapes;
};

class ShapeRangeObject : public ComObject<HostShapeRange> {
 public:
  ShapeRangeObject(SessionPtr session, std::optional<DocumentId> doc, std::vector<ShapeId> shapes)
      : ComObject(std::move(session)), state_(std::make_shared<RangeState>()) {
    state_->doc = doc;
    for (ShapeId id : shapes) addOne(id);
  }
  const char* interfaceName() const override { return "HostShapeRange"; }

  // The shapes that still exist, in order. Throws when the document was closed.
  ShapeTargets targets() const { return liveTargets(session(), *state_); }

  HRESULT STDMETHODCALLTYPE raw_Add(HostShape* shape) override {
    return hostCall(*this, "Add", logArgs(shape), [&] { addAll(targetsOf(shape)); });
  }
  HRESULT STDMETHODCALLTYPE raw_AddRange(HostShapeRange* range) override {
    return hostCall(*this, "AddRange", logArgs(range), [&] { addAll(targetsOf(range)); });
  }
  HRESULT STDMETHODCALLTYPE raw_AddToSelection() override {
    return hostCall(*this, "AddToSelection", "", [&] {
      const ShapeTargets t = targets();
      if (!t.shapes.empty()) session().app().document(t.doc).addToSelection(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Chamfer(double a, double b, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Chamfer", logArgs(a, b, combineSmooth), [&] {
      withShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::chamfer(doc, shapes, a, b);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Combine(HostShape** result) override {
    return hostCall(*this, "Combine", "", [&] {
      auto& value = out(result);
      const ShapeTargets t = nonEmpty();
      const ShapeId curve = geometry::combine(session().app().document(t.doc), t.shapes);
      value = newShape(sessionPtr(), t.doc, curve);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Delete() override {
    return hostCall(*this, "Delete", "", [&] { withShapes(geometry::deleteShapes); });
  }
  HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Fillet", logArgs(radius, combineSmooth), [&] {
      withShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::fillet(doc, shapes, radius);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetBottom(double* result) override {
    return edge("GetBottom", result, &Box::bottom);
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return hostCall(*this, "GetCount", "", [&] {
      auto& value = out(result);
      value = static_cast<LONG>(targets().shapes.size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFirstShape(HostShape** result) override {
    return hostCall(*this, "GetFirstShape", "", [&] {
      auto& value = out(result);
      const ShapeTargets t = targets();
      value = t.shapes.empty() ? nullptr : newShape(sessionPtr(), t.doc, t.shapes.front());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) override {
    return edge("GetHeight", result, &Box::height);
  }
  HRESULT STDMETHODCALLTYPE raw_GetLastShape(HostShape** result) override {
    return hostCall(*this, "GetLastShape", "", [&] {
      auto& value = out(result);
      const ShapeTargets t = targets();
      value = t.shapes.empty() ? nullptr : newShape(sessionPtr(), t.doc, t.shapes.back());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLeft(double* result) override {
    return edge("GetLeft", result, &Box::left);
  }
  HRESULT STDMETHODCALLTYPE raw_GetRight(double* result) override {
    return edge("GetRight", result, &Box::right);
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return hostCall(*this, "GetShapes", "", [&] {
      auto& value = out(result);
      const ShapeTargets t = targets();
      auto session = sessionPtr();
      auto state = state_;
      value = newShapes(sessionPtr(), t.doc,
                        [session, state] { return liveTargets(*session, *state).shapes; });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTop(double* result) override {
    return edge("GetTop", result, &Box::top);
  }
  HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) override {
    return edge("GetWidth", result, &Box::width);
  }
  HRESULT STDMETHODCALLTYPE raw_RemoveAll() override {
    return hostCall(*this, "RemoveAll", "", [&] { state_->shapes.clear(); });
  }
  HRESULT STDMETHODCALLTYPE raw_RemoveRange(HostShapeRange* range) override {
    return hostCall(*this, "RemoveRange", logArgs(range), [&] {
      const ShapeTargets gone = targetsOf(range);
      std::erase_if(state_->shapes, [&](ShapeId id) {
        return std::find(gone.shapes.begin(), gone.shapes.end(), id) != gone.shapes.end();
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) override {
    return hostCall(*this, "Scallop", logArgs(radius, combineSmooth), [&] {
      withShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::scallop(doc, shapes, radius);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Select() override {
    return hostCall(*this, "Select", "", [&] {
      const ShapeTargets t = targets();
      model::Document* doc =
          state_->doc ? &session().app().document(t.doc) : session().app().activeDocument();
      if (doc) doc->select(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) override {
    return hostCall(*this, "SetPosition", logArgs(x, y), [&] {
      const ShapeTargets t = nonEmpty();
      model::setPosition(session().app().document(t.doc), t.shapes, x, y);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_UngroupAll(HostShapeRange** result) override {
    return hostCall(*this, "UngroupAll", "", [&] {
      auto& value = out(result);
      const ShapeTargets t = targets();
      std::vector<ShapeId> remaining;
      if (!t.shapes.empty())
        remaining = geometry::ungroupAll(session().app().document(t.doc), t.shapes);
      value = newShapeRange(sessionPtr(), state_->doc, std::move(remaining));
    });
  }

 private:
  struct Box {
    double left, right, top, bottom, width, height;
  };

  static ShapeTargets liveTargets(HostSession& session, const RangeState& state) {
    if (!state.doc) return {};
    model::Document& doc = session.app().document(*state.doc);
    ShapeTargets t{*state.doc, {}};
    for (ShapeId id : state.shapes) {
      if (doc.content().exists(id)) t.shapes.push_back(id);
    }
    return t;
  }

  // Runs `operation` on the shapes that still exist; an empty range does nothing.
  template <class Operation>
  void withShapes(Operation&& operation) {
    const ShapeTargets t = targets();
    if (!t.shapes.empty()) operation(session().app().document(t.doc), t.shapes);
  }

  ShapeTargets nonEmpty() const {
    ShapeTargets t = targets();
    if (t.shapes.empty()) throw HostError(E_FAIL, "The range is empty");
    return t;
  }

  HRESULT edge(const char* operation, double* result, double Box::*field) {
    return hostCall(*this, operation, "", [&] {
      auto& value = out(result);
      const ShapeTargets t = nonEmpty();
      const auto b = model::boundingBox(session().app().document(t.doc), t.shapes);
      const Box box{b.x, b.x + b.width, b.y + b.height, b.y, b.width, b.height};
      value = box.*field;
    });
  }

  void addOne(ShapeId id) {
    if (std::find(state_->shapes.begin(), state_->shapes.end(), id) == state_->shapes.end()) {
      state_->shapes.push_back(id);
    }
  }

  void addAll(const ShapeTargets& more) {
    if (more.shapes.empty()) return;
    if (state_->doc && *state_->doc != more.doc) {
      throw HostError(E_INVALIDARG, "A range holds shapes of one document only");
    }
    state_->doc = more.doc;
    for (ShapeId id : more.shapes) addOne(id);
  }

  std::shared_ptr<RangeState> state_;
};

}  // namespace

HostShapes* newShapes(SessionPtr session, DocumentId doc, ShapeLister lister) {
  return make<ShapesObject>(std::move(session), doc, std::move(lister));
}

HostShapeRange* newShapeRange(SessionPtr session, std::optional<DocumentId> doc,
                              std::vector<ShapeId> shapes) {
  return make<ShapeRangeObject>(std::move(session), doc, std::move(shapes));
}

ShapeTargets targetsOf(HostShapeRange* range) {
  if (!range) throw HostError(E_POINTER, "The range is null");
  auto* ours = dynamic_cast<ShapeRangeObject*>(range);
  if (!ours) throw HostError(E_INVALIDARG, "The range is not one of this host");
  return ours->targets();
}

}  // namespace hostsim::com
