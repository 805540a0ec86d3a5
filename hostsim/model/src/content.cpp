/*
 * Stores a document's shapes, pages, layers and data fields, and records every structural change
 * as an undo entry for an optional sink. Shapes live in slots indexed by ShapeId, with a parallel
 * parents_ vector naming each shape's container: a layer, a group's members or a PowerClip's
 * contents. ChildList is the single way to reach a container's id list, and InsertChild and
 * RemoveChild keep that list and parents_ in step. Revert undoes a journal by replaying its
 * entries backwards through RevertOne, with recording switched off.
 */
#include "hostsim/model/content.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

[[noreturn]] void NoShape(ShapeId id) {
  throw HostError(E_FAIL, "The shape " + std::to_string(id) + " has been deleted");
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

DocumentContent::DocumentContent() {
  AddPage(210, 297);
}

const Shape* DocumentContent::Find(ShapeId id) const {
  // Ids index shapes_ directly. An erased shape leaves a null slot, and ids past the end yield
  // nullptr.
  return id < shapes_.size() ? shapes_[id].get() : nullptr;
}

const Shape& DocumentContent::GetShape(ShapeId id) const {
  const Shape* s = Find(id);
  if (!s) NoShape(id);
  return *s;
}

std::optional<ContainerRef> DocumentContent::ParentOf(ShapeId id) const {
  // A shape detached by RemoveChild or erased has an empty parent, as does an id past the end.
  return id < parents_.size() ? parents_[id] : std::nullopt;
}

const std::vector<ShapeId>& DocumentContent::Children(const ContainerRef& container) const {
  return const_cast<DocumentContent*>(this)->ChildList(container);
}

std::vector<ShapeId>& DocumentContent::ChildList(const ContainerRef& container) {
  switch (container.kind) {
    case ContainerRef::Kind::Layer: {
      auto it = layerShapes_.find(container.id);
      if (it == layerShapes_.end()) throw HostError(E_FAIL, "The layer no longer exists");
      return it->second;
    }
    case ContainerRef::Kind::Group:
      return Editable(container.id).members;
    case ContainerRef::Kind::PowerClip:
      return Editable(container.id).clipContents;
  }
  // Reached only if kind holds a value outside the three cases handled above.
  throw HostError(E_UNEXPECTED, "Unknown container");
}

LayerId DocumentContent::LayerOf(ShapeId id) const {
  auto parent = ParentOf(id);
  // Walks up through groups and PowerClips to the owning layer. The depth cap stops a looping
  // chain, and a shape with no layer above it is treated as deleted.
  for (int depth = 0; parent && depth < 100000; ++depth) {
    if (parent->kind == ContainerRef::Kind::Layer) return parent->id;
    parent = ParentOf(parent->id);
  }
  NoShape(id);
}

std::size_t DocumentContent::PageOfLayer(LayerId layer) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const auto& layers = pages_[i].layers;
    if (std::find(layers.begin(), layers.end(), layer) != layers.end()) return i + 1;
  }
  // 0 means the layer is on no page, which callers use as "the layer no longer exists".
  return 0;
}

const LayerProps& DocumentContent::Layer(LayerId id) const {
  auto it = layers_.find(id);
  if (it == layers_.end()) throw HostError(E_FAIL, "The layer no longer exists");
  return it->second;
}

std::vector<ShapeId> DocumentContent::PageShapes(std::size_t page) const {
  std::vector<ShapeId> all;
  // An out-of-range page yields an empty list rather than an error. Shapes follow layer order,
  // then each layer's own order.
  if (page < 1 || page > pages_.size()) return all;
  for (LayerId layer : pages_[page - 1].layers) {
    const auto& list = layerShapes_.at(layer);
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

Rect DocumentContent::Bounds(ShapeId id) const {
  const Shape& s = GetShape(id);
  // Shapes with their own geometry answer directly. Otherwise the result is the union of the
  // members' bounds, found recursively, and an empty group throws.
  if (auto own = OwnBounds(s)) return *own;
  std::optional<Rect> box;
  for (ShapeId member : s.members) {
    const Rect r = Bounds(member);
    box = box ? box->United(r) : r;
  }
  if (!box) throw HostError(E_FAIL, "The group has no members");
  return *box;
}

void DocumentContent::Record(UndoEntry&& entry) {
  if (sink_) sink_->Record(std::move(entry));
}

void DocumentContent::InsertChild(const ContainerRef& container, std::size_t index, ShapeId id) {
  auto& list = ChildList(container);
  // Clamping lets SIZE_MAX mean "append". The clamped index is what gets recorded, so undo erases
  // exactly the slot that was filled.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), id);
  parents_[id] = container;
  Record(undo::ChildInserted{container, index});
}

void DocumentContent::RemoveChild(ShapeId id) {
  auto parent = ParentOf(id);
  if (!parent) return;
  auto& list = ChildList(*parent);
  // From the end: removals that follow the order of making (combining, undoing) start there.
  const auto found = std::find(list.rbegin(), list.rend(), id);
  // Converts the reverse iterator to a forward index. For [4,7,9] and id 7, rend−found is 2, so
  // the index is 1.
  const auto index = static_cast<std::size_t>(list.rend() - found) - 1;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  parents_[id].reset();
  Record(undo::ChildRemoved{*parent, index, id});
}

ShapeId DocumentContent::Add(Shape shape, const ContainerRef& container,
                             std::optional<std::size_t> index) {
  // Called only to validate the container.
  ChildList(container);  // fails before anything changes when the container is gone
  const ShapeId id = nextShapeId_++;
  shape.id = id;
  // Children are attached only through InsertChild, so stale member lists from a copied shape
  // cannot leave parents_ inconsistent.
  shape.members.clear();
  shape.clipContents.clear();
  // Growing both vectors together keeps every valid id indexable in shapes_ and parents_.
  shapes_.resize(id + std::size_t{1});
  parents_.resize(id + std::size_t{1});
  shapes_[id] = std::make_unique<Shape>(std::move(shape));
  ++shapeCount_;
  Record(undo::ShapeAdded{id});
  // Recorded after ShapeAdded, so a backwards revert erases the list slot before clearing the
  // shape's slot.
  InsertChild(container, index.value_or(SIZE_MAX), id);
  return id;
}

void DocumentContent::EraseTree(ShapeId id) {
  const Shape* shape = Find(id);
  if (!shape) return;
  // Children are erased before their parent, so the parent's entry comes last and is reverted
  // first. The parent's member lists stay inside the saved Shape for its children to rejoin.
  const auto members = shape->members;
  const auto contents = shape->clipContents;
  for (ShapeId m : members) EraseTree(m);
  for (ShapeId c : contents) EraseTree(c);
  const std::optional<ContainerRef> parent = ParentOf(id);
  parents_[id].reset();
  --shapeCount_;
  // Moves the Shape into the entry and leaves a null slot. Without a sink the shape is destroyed
  // here, and the child lists that held it are not touched.
  Record(undo::ShapeErased{std::move(shapes_[id]), parent});
}

void DocumentContent::Remove(ShapeId id) {
  // Validates the id so that a missing shape throws before anything is detached.
  GetShape(id);
  RemoveChild(id);
  EraseTree(id);
}

void DocumentContent::Move(ShapeId id, const ContainerRef& container) {
  GetShape(id);
  ChildList(container);
  // Walks from the target container up to its layer and rejects the move if the shape itself is on
  // that chain, which would make a cycle.
  for (auto p = std::optional<ContainerRef>(container); p && p->kind != ContainerRef::Kind::Layer;
       p = ParentOf(p->id)) {
    if (p->id == id) throw HostError(E_INVALIDARG, "A shape cannot be put inside itself");
  }
  RemoveChild(id);
  InsertChild(container, SIZE_MAX, id);
}

Shape& DocumentContent::Editable(ShapeId id) {
  if (!Find(id)) NoShape(id);
  return *shapes_[id];
}

Shape& DocumentContent::Edit(ShapeId id) {
  Shape& shape = Editable(id);
  // The copy is taken before the caller mutates the returned reference, and only when the sink
  // asks to keep this shape's state.
  if (sink_ && sink_->KeepsStateOf(id)) Record(undo::ShapeEdited{std::make_unique<Shape>(shape)});
  return shape;
}

void DocumentContent::ApplyTransform(ShapeId id, const Transform& t) {
  const Shape& s = GetShape(id);
  const auto members = s.members;
  const auto contents = s.clipContents;
  // The parent is transformed first, then every member and PowerClip content with the same
  // transform, recursively.
  TransformOwnGeometry(Edit(id), t);
  for (ShapeId m : members) ApplyTransform(m, t);
  for (ShapeId c : contents) ApplyTransform(c, t);
}

std::size_t DocumentContent::AddPage(double width, double height) {
  // Snapshots the page list before the push, so undo restores it without the new page.
  Record(undo::PagesEdited{pages_});
  PageRecord page;
  const std::string number = std::to_string(pages_.size() + 1);
  page.name = u"Page " + std::u16string(number.begin(), number.end());
  page.width = width;
  page.height = height;
  pages_.push_back(page);
  const std::size_t index = pages_.size();
  const LayerId guides = AddLayer(index, u"Guides");
  layers_[guides].guides = true;  // new in this change, so the layer's removal undoes it
  AddLayer(index, u"Layer 1");
  return index;
}

LayerId DocumentContent::AddLayer(std::size_t page, const std::u16string& name) {
  if (page < 1 || page > pages_.size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  const LayerId id = nextLayerId_++;
  layers_[id] = LayerProps{id, name, true, false};
  layerShapes_[id] = {};
  Record(undo::LayerAdded{id});
  // The snapshot is taken before the layer is pushed. AddPage's own snapshot therefore covers the
  // page and this one covers each layer.
  Record(undo::PagesEdited{pages_});
  pages_[page - 1].layers.push_back(id);
  return id;
}

void DocumentContent::SetLayerProps(const LayerProps& props) {
  auto it = layers_.find(props.id);
  if (it == layers_.end()) throw HostError(E_FAIL, "The layer no longer exists");
  Record(undo::LayerEdited{std::make_unique<LayerProps>(it->second)});
  it->second = props;
}

void DocumentContent::SetDataFields(std::vector<DataField> fields) {
  Record(undo::DataFieldsEdited{dataFields_});
  dataFields_ = std::move(fields);
}

void DocumentContent::RevertOne(UndoEntry& entry) {
  std::visit(Overloaded{
                 [this](undo::ShapeAdded& e) {
                   // The count drops only if the slot still held a shape.
                   if (shapes_[e.id]) --shapeCount_;
                   shapes_[e.id].reset();
                 },
                 [this](undo::ShapeErased& e) {
                   const ShapeId id = e.before->id;
                   // Restores only the parent link. The container's list is restored by the
                   // matching ChildRemoved entry, which is reverted next.
                   if (e.parent) parents_[id] = *e.parent;
                   shapes_[id] = std::move(e.before);
                   ++shapeCount_;
                 },
                 [this](undo::ShapeEdited& e) {
                   const ShapeId id = e.before->id;
                   // An edit snapshot may refill an empty slot, so the count is raised in that
                   // case.
                   if (!shapes_[id]) ++shapeCount_;
                   shapes_[id] = std::move(e.before);
                 },
                 [this](undo::ChildInserted& e) {
                   auto& list = ChildList(e.container);
                   // The recorded index names the exact slot to clear, because InsertChild stored
                   // the clamped index.
                   parents_[list[e.index]].reset();
                   list.erase(list.begin() + static_cast<std::ptrdiff_t>(e.index));
                 },
                 [this](undo::ChildRemoved& e) {
                   auto& list = ChildList(e.container);
                   list.insert(list.begin() + static_cast<std::ptrdiff_t>(e.index), e.id);
                   parents_[e.id] = e.container;
                 },
                 [this](undo::PagesEdited& e) { pages_ = std::move(e.before); },
                 [this](undo::LayerAdded& e) {
                   layers_.erase(e.id);
                   layerShapes_.erase(e.id);
                 },
                 [this](undo::LayerEdited& e) { layers_[e.before->id] = std::move(*e.before); },
                 [this](undo::DataFieldsEdited& e) { dataFields_ = std::move(e.before); },
             },
             entry);
}

void DocumentContent::Revert(UndoJournal& entries) {
  UndoSink* sink = sink_;
  // With the sink detached, nothing touched while reverting can add entries to the history being
  // undone. The sink is put back afterwards.
  sink_ = nullptr;
  // The latest change is undone first, so each entry sees the state that existed right after it
  // was made.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) RevertOne(*it);
  sink_ = sink;
}

}  // namespace hostsim::model
