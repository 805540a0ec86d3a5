#include "hostsim/model/content.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

[[noreturn]] void noShape(ShapeId id) {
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
  addPage(210, 297);
}

const Shape* DocumentContent::find(ShapeId id) const {
  auto it = shapes_.find(id);
  return it == shapes_.end() ? nullptr : &it->second;
}

const Shape& DocumentContent::shape(ShapeId id) const {
  const Shape* s = find(id);
  if (!s) noShape(id);
  return *s;
}

std::optional<ContainerRef> DocumentContent::parentOf(ShapeId id) const {
  auto it = parents_.find(id);
  if (it == parents_.end()) return std::nullopt;
  return it->second;
}

const std::vector<ShapeId>& DocumentContent::children(const ContainerRef& container) const {
  return const_cast<DocumentContent*>(this)->childList(container);
}

std::vector<ShapeId>& DocumentContent::childList(const ContainerRef& container) {
  switch (container.kind) {
    case ContainerRef::Kind::Layer: {
      auto it = layerShapes_.find(container.id);
      if (it == layerShapes_.end()) throw HostError(E_FAIL, "The layer no longer exists");
      return it->second;
    }
    case ContainerRef::Kind::Group: {
      auto it = shapes_.find(container.id);
      if (it == shapes_.end()) noShape(container.id);
      return it->second.members;
    }
    case ContainerRef::Kind::PowerClip: {
      auto it = shapes_.find(container.id);
      if (it == shapes_.end()) noShape(container.id);
      return it->second.clipContents;
    }
  }
  throw HostError(E_UNEXPECTED, "Unknown container");
}

LayerId DocumentContent::layerOf(ShapeId id) const {
  auto parent = parentOf(id);
  for (int depth = 0; parent && depth < 100000; ++depth) {
    if (parent->kind == ContainerRef::Kind::Layer) return parent->id;
    parent = parentOf(parent->id);
  }
  noShape(id);
}

std::size_t DocumentContent::pageOfLayer(LayerId layer) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const auto& layers = pages_[i].layers;
    if (std::find(layers.begin(), layers.end(), layer) != layers.end()) return i + 1;
  }
  return 0;
}

const LayerProps& DocumentContent::layer(LayerId id) const {
  auto it = layers_.find(id);
  if (it == layers_.end()) throw HostError(E_FAIL, "The layer no longer exists");
  return it->second;
}

std::vector<ShapeId> DocumentContent::pageShapes(std::size_t page) const {
  std::vector<ShapeId> all;
  if (page < 1 || page > pages_.size()) return all;
  for (LayerId layer : pages_[page - 1].layers) {
    const auto& list = layerShapes_.at(layer);
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

Rect DocumentContent::bounds(ShapeId id) const {
  const Shape& s = shape(id);
  if (auto own = ownBounds(s)) return *own;
  std::optional<Rect> box;
  for (ShapeId member : s.members) {
    const Rect r = bounds(member);
    box = box ? box->united(r) : r;
  }
  if (!box) throw HostError(E_FAIL, "The group has no members");
  return *box;
}

void DocumentContent::record(UndoEntry entry) {
  if (sink_) sink_->record(std::move(entry));
}

void DocumentContent::insertChild(const ContainerRef& container, std::size_t index, ShapeId id) {
  auto& list = childList(container);
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), id);
  parents_[id] = container;
  record(undo::ChildInserted{container, index});
}

void DocumentContent::removeChild(ShapeId id) {
  auto parent = parentOf(id);
  if (!parent) return;
  auto& list = childList(*parent);
  // From the end: removals that follow the order of making (combining, undoing) start there.
  const auto found = std::find(list.rbegin(), list.rend(), id);
  const auto index = static_cast<std::size_t>(list.rend() - found) - 1;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  parents_.erase(id);
  record(undo::ChildRemoved{*parent, index, id});
}

ShapeId DocumentContent::add(Shape shape, const ContainerRef& container,
                             std::optional<std::size_t> index) {
  childList(container);  // fails before anything changes when the container is gone
  const ShapeId id = nextShapeId_++;
  shape.id = id;
  shape.members.clear();
  shape.clipContents.clear();
  shapes_.emplace(id, std::move(shape));
  record(undo::ShapeAdded{id});
  insertChild(container, index.value_or(SIZE_MAX), id);
  return id;
}

void DocumentContent::eraseTree(ShapeId id) {
  auto it = shapes_.find(id);
  if (it == shapes_.end()) return;
  const auto members = it->second.members;
  const auto contents = it->second.clipContents;
  for (ShapeId m : members) eraseTree(m);
  for (ShapeId c : contents) eraseTree(c);
  it = shapes_.find(id);
  record(undo::ShapeErased{std::make_unique<Shape>(std::move(it->second)), parentOf(id)});
  parents_.erase(id);
  shapes_.erase(it);
}

void DocumentContent::remove(ShapeId id) {
  shape(id);
  removeChild(id);
  eraseTree(id);
}

void DocumentContent::move(ShapeId id, const ContainerRef& container) {
  shape(id);
  childList(container);
  for (auto p = std::optional<ContainerRef>(container); p && p->kind != ContainerRef::Kind::Layer;
       p = parentOf(p->id)) {
    if (p->id == id) throw HostError(E_INVALIDARG, "A shape cannot be put inside itself");
  }
  removeChild(id);
  insertChild(container, SIZE_MAX, id);
}

Shape& DocumentContent::edit(ShapeId id) {
  auto it = shapes_.find(id);
  if (it == shapes_.end()) noShape(id);
  record(undo::ShapeEdited{std::make_unique<Shape>(it->second)});
  return it->second;
}

void DocumentContent::transform(ShapeId id, const Transform& t) {
  const Shape& s = shape(id);
  const auto members = s.members;
  const auto contents = s.clipContents;
  transformOwnGeometry(edit(id), t);
  for (ShapeId m : members) transform(m, t);
  for (ShapeId c : contents) transform(c, t);
}

std::size_t DocumentContent::addPage(double width, double height) {
  record(undo::PagesEdited{pages_});
  PageRecord page;
  const std::string number = std::to_string(pages_.size() + 1);
  page.name = u"Page " + std::u16string(number.begin(), number.end());
  page.width = width;
  page.height = height;
  pages_.push_back(page);
  const std::size_t index = pages_.size();
  const LayerId guides = addLayer(index, u"Guides");
  layers_[guides].guides = true;  // new in this change, so the layer's removal undoes it
  addLayer(index, u"Layer 1");
  return index;
}

LayerId DocumentContent::addLayer(std::size_t page, const std::u16string& name) {
  if (page < 1 || page > pages_.size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  const LayerId id = nextLayerId_++;
  layers_[id] = LayerProps{id, name, true, false};
  layerShapes_[id] = {};
  record(undo::LayerAdded{id});
  record(undo::PagesEdited{pages_});
  pages_[page - 1].layers.push_back(id);
  return id;
}

void DocumentContent::setLayerProps(const LayerProps& props) {
  auto it = layers_.find(props.id);
  if (it == layers_.end()) throw HostError(E_FAIL, "The layer no longer exists");
  record(undo::LayerEdited{it->second});
  it->second = props;
}

void DocumentContent::setDataFields(std::vector<DataField> fields) {
  record(undo::DataFieldsEdited{dataFields_});
  dataFields_ = std::move(fields);
}

void DocumentContent::revertOne(UndoEntry& entry) {
  std::visit(Overloaded{
                 [this](undo::ShapeAdded& e) { shapes_.erase(e.id); },
                 [this](undo::ShapeErased& e) {
                   if (e.parent) parents_[e.before->id] = *e.parent;
                   shapes_[e.before->id] = std::move(*e.before);
                 },
                 [this](undo::ShapeEdited& e) { shapes_[e.before->id] = std::move(*e.before); },
                 [this](undo::ChildInserted& e) {
                   auto& list = childList(e.container);
                   parents_.erase(list[e.index]);
                   list.erase(list.begin() + static_cast<std::ptrdiff_t>(e.index));
                 },
                 [this](undo::ChildRemoved& e) {
                   auto& list = childList(e.container);
                   list.insert(list.begin() + static_cast<std::ptrdiff_t>(e.index), e.id);
                   parents_[e.id] = e.container;
                 },
                 [this](undo::PagesEdited& e) { pages_ = std::move(e.before); },
                 [this](undo::LayerAdded& e) {
                   layers_.erase(e.id);
                   layerShapes_.erase(e.id);
                 },
                 [this](undo::LayerEdited& e) { layers_[e.before.id] = std::move(e.before); },
                 [this](undo::DataFieldsEdited& e) { dataFields_ = std::move(e.before); },
             },
             entry);
}

void DocumentContent::revert(std::vector<UndoEntry>& entries) {
  UndoSink* sink = sink_;
  sink_ = nullptr;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) revertOne(*it);
  sink_ = sink;
}

}  // namespace hostsim::model
