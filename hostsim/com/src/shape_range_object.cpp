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

// A live HostShapes: each call runs the lister again, so count, items and searches reflect the
// document at that moment. An index used in one call may name a different shape in a later one.
class ShapesObject : public ComObject<HostShapes> {
 public:
  ShapesObject(SessionPtr session, DocumentId doc, ShapeLister lister)
      : ComObject(std::move(session)), doc_(doc), lister_(std::move(lister)) {}
  const char* InterfaceName() const override { return "HostShapes"; }

  HRESULT STDMETHODCALLTYPE raw_FindShapes(BSTR name, LONG type, VARIANT_BOOL recursive, BSTR query,
                                           HostShapeRange** result) override {
    return HostOperation(*this, name, type, recursive, query, result).Run([&] {
      const model::Document& doc = Session().App().GetDocument(doc_);
      auto found =
          query::FindShapes(doc, lister_(), FromBstr(name), type, recursive != 0, FromBstr(query));
      return NewShapeRange(SharedSession(), doc_, std::move(found));
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetAll(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      return NewShapeRange(SharedSession(), doc_, lister_());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] { return static_cast<LONG>(lister_().size()); });
  }
  HRESULT STDMETHODCALLTYPE raw_GetItem(LONG index, HostShape** result) override {
    return HostOperation(*this, index, result).Run([&] {
      const auto shapes = lister_();
      // Indexes are 1-based: with 3 shapes, 1 to 3 are valid and 0 or 4 give DISP_E_BADINDEX. The
      // index < 1 test runs first, so a negative index is rejected before the cast to size_t could
      // wrap it.
      if (index < 1 || static_cast<std::size_t>(index) > shapes.size()) {
        throw HostError(DISP_E_BADINDEX, "No shape " + std::to_string(index) +
                                             " (the collection holds " +
                                             std::to_string(shapes.size()) + ")");
      }
      return NewShape(SharedSession(), doc_, shapes[static_cast<std::size_t>(index) - 1]);
    });
  }

 private:
  DocumentId doc_;
  ShapeLister lister_;
};

// What a range holds: the shapes in the order added, each once, of one document once one was
// added. One bit an id marks the shapes held (a document's ids are small and dense), so adding
// many shapes stays linear.
struct RangeState {
  // Empty until the first non-empty add, or until a document is given at construction.
  std::optional<DocumentId> doc;
  std::vector<ShapeId> shapes;
  // Indexed by shape id; ids past the end count as not held.
  std::vector<bool> held;

  bool Holds(ShapeId id) const { return id < held.size() && held[id]; }
  void Mark(ShapeId id, bool holds) {
    // Growth is at least double, or to id + 1 if that is more. Size 4 marking id 5 gives max(6, 8)
    // = 8; size 0 marking id 3 gives 4. This keeps a run of adds amortised linear.
    if (id >= held.size()) held.resize(std::max(id + std::size_t{1}, 2 * held.size()));
    held[id] = holds;
  }
};

// A HostShapeRange whose contents live in a shared RangeState. Collections made by GetShapes share
// the same state, so later adds and removes show in them. Shapes deleted from the document stay in
// the state but are filtered out whenever targets are read.
class ShapeRangeObject : public ComObject<HostShapeRange> {
 public:
  ShapeRangeObject(SessionPtr session, std::optional<DocumentId> doc, std::vector<ShapeId> shapes)
      : ComObject(std::move(session)), state_(std::make_shared<RangeState>()) {
    state_->doc = doc;
    for (ShapeId id : shapes) AddOne(id);
  }
  const char* InterfaceName() const override { return "HostShapeRange"; }

  // The shapes that still exist, in order. Throws when the document was closed.
  ShapeTargets Targets() const { return LiveTargets(Session(), *state_); }

 private:
  struct Box {
    double left, right, top, bottom, width, height;
  };

  // The body of the operation that reads one edge or size of the shapes' bounding box.
  auto Edge(double Box::*field) const {
    // Captures `this`; Run calls the body before the operation returns.
    return [this, field] {
      const ShapeTargets t = NonEmpty();
      const auto b = model::BoundingBox(Session().App().GetDocument(t.doc), t.shapes);
      // Top is y + height and bottom is y. A box at x 10, y 20, width 30, height 40 gives left 10,
      // right 40, top 60, bottom 20.
      const Box box{b.x, b.x + b.width, b.y + b.height, b.y, b.width, b.height};
      return box.*field;
    };
  }

 public:
  HRESULT STDMETHODCALLTYPE raw_Add(HostShape* shape) override {
    // Adding a selection object adds the shapes selected at this moment, not a live link to the
    // selection.
    return HostOperation(*this, shape).Run([&] { AddAll(TargetsOf(shape)); });
  }
  HRESULT STDMETHODCALLTYPE raw_AddRange(HostShapeRange* range) override {
    return HostOperation(*this, range).Run([&] { AddAll(TargetsOf(range)); });
  }
  HRESULT STDMETHODCALLTYPE raw_AddToSelection() override {
    return HostOperation(*this).Run([&] {
      const ShapeTargets t = Targets();
      // An empty range leaves the selection untouched.
      if (!t.shapes.empty()) Session().App().GetDocument(t.doc).AddToSelection(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Chamfer(double a, double b, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, a, b, combineSmooth).Run([&] {
      WithShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::Chamfer(doc, shapes, a, b);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Combine(HostShape** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeTargets t = NonEmpty();
      // NonEmpty() rejects an empty range, and the curve Combine returns is handed back as a
      // single shape.
      const ShapeId curve = geometry::Combine(Session().App().GetDocument(t.doc), t.shapes);
      return NewShape(SharedSession(), t.doc, curve);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Delete() override {
    // DeleteShapes already takes (document, shapes), so it is passed directly.
    return HostOperation(*this).Run([&] { WithShapes(geometry::DeleteShapes); });
  }
  HRESULT STDMETHODCALLTYPE raw_Fillet(double radius, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, radius, combineSmooth).Run([&] {
      WithShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::Fillet(doc, shapes, radius);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetBottom(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::bottom));
  }
  HRESULT STDMETHODCALLTYPE raw_GetCount(LONG* result) override {
    return HostOperation(*this, result).Run([&] {
      // Counts only shapes that still exist, not every id ever added.
      return static_cast<LONG>(Targets().shapes.size());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetFirstShape(HostShape** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeTargets t = Targets();
      return t.shapes.empty() ? nullptr : NewShape(SharedSession(), t.doc, t.shapes.front());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetHeight(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::height));
  }
  HRESULT STDMETHODCALLTYPE raw_GetLastShape(HostShape** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeTargets t = Targets();
      return t.shapes.empty() ? nullptr : NewShape(SharedSession(), t.doc, t.shapes.back());
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetLeft(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::left));
  }
  HRESULT STDMETHODCALLTYPE raw_GetRight(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::right));
  }
  HRESULT STDMETHODCALLTYPE raw_GetShapes(HostShapes** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeTargets t = Targets();
      auto session = SharedSession();
      // The state is shared, not copied, so the collection lists this range's current contents at
      // each call.
      auto state = state_;
      return NewShapes(SharedSession(), t.doc,
                       [session, state] { return LiveTargets(*session, *state).shapes; });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_GetTop(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::top));
  }
  HRESULT STDMETHODCALLTYPE raw_GetWidth(double* result) override {
    return HostOperation(*this, result).Run(Edge(&Box::width));
  }
  HRESULT STDMETHODCALLTYPE raw_RemoveAll() override {
    return HostOperation(*this).Run([&] {
      // The document stays set, so a cleared range still accepts shapes only from that document.
      state_->shapes.clear();
      state_->held.clear();
    });
  }
  HRESULT STDMETHODCALLTYPE raw_RemoveRange(HostShapeRange* range) override {
    return HostOperation(*this, range).Run([&] {
      const ShapeTargets gone = TargetsOf(range);
      // The first pass unmarks the ids; the second drops unmarked ids from the order list, keeping
      // the rest in order. Ids this range does not hold are ignored.
      for (ShapeId id : gone.shapes)
        if (state_->Holds(id)) state_->Mark(id, false);
      std::erase_if(state_->shapes, [&](ShapeId id) { return !state_->Holds(id); });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Scallop(double radius, VARIANT_BOOL combineSmooth) override {
    return HostOperation(*this, radius, combineSmooth).Run([&] {
      WithShapes([&](model::Document& doc, const std::vector<ShapeId>& shapes) {
        geometry::Scallop(doc, shapes, radius);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE raw_Select() override {
    return HostOperation(*this).Run([&] {
      const ShapeTargets t = Targets();
      model::Document* doc =
          state_->doc ? &Session().App().GetDocument(t.doc) : Session().App().ActiveDocument();
      if (doc) doc->Select(t.shapes);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_SetPosition(double x, double y) override {
    return HostOperation(*this, x, y).Run([&] {
      const ShapeTargets t = NonEmpty();
      model::SetPosition(Session().App().GetDocument(t.doc), t.shapes, x, y);
    });
  }
  HRESULT STDMETHODCALLTYPE raw_UngroupAll(HostShapeRange** result) override {
    return HostOperation(*this, result).Run([&] {
      const ShapeTargets t = Targets();
      std::vector<ShapeId> remaining;
      // An empty range skips UngroupAll and returns an empty range. The result keeps this range's
      // document, which may be none.
      if (!t.shapes.empty())
        remaining = geometry::UngroupAll(Session().App().GetDocument(t.doc), t.shapes);
      return NewShapeRange(SharedSession(), state_->doc, std::move(remaining));
    });
  }

 private:
  static ShapeTargets LiveTargets(HostSession& session, const RangeState& state) {
    // With no document, the targets are empty and their doc is default. Callers that touch the
    // document test for empty shapes first.
    if (!state.doc) return {};
    model::Document& doc = session.App().GetDocument(*state.doc);
    ShapeTargets t{*state.doc, {}};
    for (ShapeId id : state.shapes) {
      // Existence is checked at each read, so shapes deleted after being added drop out while the
      // rest keep their order.
      if (doc.Content().Exists(id)) t.shapes.push_back(id);
    }
    return t;
  }

  // Runs `operation` on the shapes that still exist; an empty range does nothing.
  template <class Operation>
  void WithShapes(Operation&& operation) {
    const ShapeTargets t = Targets();
    if (!t.shapes.empty()) operation(Session().App().GetDocument(t.doc), t.shapes);
  }

  ShapeTargets NonEmpty() const {
    ShapeTargets t = Targets();
    if (t.shapes.empty()) throw HostError(E_FAIL, "The range is empty");
    return t;
  }

  void AddOne(ShapeId id) {
    if (state_->Holds(id)) return;
    state_->Mark(id, true);
    state_->shapes.push_back(id);
  }

  void AddAll(const ShapeTargets& more) {
    if (more.shapes.empty()) return;
    // The document check comes after the empty test, so adding an empty range from another
    // document does nothing instead of throwing.
    if (state_->doc && *state_->doc != more.doc) {
      throw HostError(E_INVALIDARG, "A range holds shapes of one document only");
    }
    state_->doc = more.doc;
    for (ShapeId id : more.shapes) AddOne(id);
  }

  std::shared_ptr<RangeState> state_;
};

}  // namespace

HostShapes* NewShapes(SessionPtr session, DocumentId doc, ShapeLister lister) {
  return Make<ShapesObject>(std::move(session), doc, std::move(lister));
}

HostShapeRange* NewShapeRange(SessionPtr session, std::optional<DocumentId> doc,
                              std::vector<ShapeId> shapes) {
  return Make<ShapeRangeObject>(std::move(session), doc, std::move(shapes));
}

// As with shapes, only ranges made by this file are accepted. The caller gets the range's live
// targets, not its raw list.
ShapeTargets TargetsOf(HostShapeRange* range) {
  if (!range) throw HostError(E_POINTER, "The range is null");
  auto* ours = dynamic_cast<ShapeRangeObject*>(range);
  if (!ours) throw HostError(E_INVALIDARG, "The range is not one of this host");
  return ours->Targets();
}

}  // namespace hostsim::com
