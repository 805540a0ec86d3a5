#include "hostsim/model/document.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/units.h"

namespace hostsim::model {

Document::Document(DocumentId id, std::u16string name) : id_(id), name_(std::move(name)) {
  content_.setUndoSink(&history_);
  const auto& page = content_.pages().front();
  activeLayer_ = page.layers.back();
  visibleArea_ = Rect{0, 0, page.width, page.height};
}

void Document::setUnit(int code) {
  requireUnitCode(code);
  unit_ = code;
}

void Document::setFirstUnit(int code) {
  requireUnitCode(code);
  firstUnit_ = code;
}

void Document::setSecondUnit(int code) {
  requireUnitCode(code);
  secondUnit_ = code;
}

double Document::toInternal(double length) const {
  return model::toInternal(length, unit_);
}
double Document::fromInternal(double length) const {
  return model::fromInternal(length, unit_);
}

void Document::setReferencePoint(int code) {
  requireReferencePoint(code);
  referencePoint_ = code;
}

void Document::activatePage(std::size_t page) {
  const auto& pages = content_.pages();
  if (page < 1 || page > pages.size()) {
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page) + " (the document has " +
                                      std::to_string(pages.size()) + ")");
  }
  if (page == activePage_ && content_.pageOfLayer(activeLayer_) == page) return;
  activePage_ = page;
  activeLayer_ = pages[page - 1].layers.back();
}

void Document::setActiveLayer(LayerId layer) {
  const std::size_t page = content_.pageOfLayer(layer);
  if (page == 0) throw HostError(E_FAIL, "The layer no longer exists");
  activePage_ = page;
  activeLayer_ = layer;
}

void Document::select(const std::vector<ShapeId>& shapes) {
  selection_.clear();
  addToSelection(shapes);
}

void Document::addToSelection(const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) {
    content_.shape(id);
    if (std::find(selection_.begin(), selection_.end(), id) == selection_.end())
      selection_.push_back(id);
  }
}

void Document::clearSelection() {
  selection_.clear();
}

std::optional<ShapeId> Document::activeShape() const {
  if (selection_.empty()) return std::nullopt;
  return selection_.back();
}

void Document::pruneSelection() {
  std::erase_if(selection_, [this](ShapeId id) { return !content_.exists(id); });
  if (content_.pageOfLayer(activeLayer_) == 0) {
    activePage_ = std::min(activePage_, content_.pages().size());
    activeLayer_ = content_.pages()[activePage_ - 1].layers.back();
  }
}

void Document::saveState(const std::u16string& tag) {
  savedStates_[tag] = SavedState{selection_, activePage_, activeLayer_};
}

void Document::restoreState(const std::u16string& tag) {
  auto it = savedStates_.find(tag);
  if (it == savedStates_.end()) return;
  const SavedState& state = it->second;
  selection_.clear();
  for (ShapeId id : state.selection) {
    if (content_.exists(id)) selection_.push_back(id);
  }
  if (content_.pageOfLayer(state.activeLayer) != 0) {
    setActiveLayer(state.activeLayer);
  } else if (state.activePage <= content_.pages().size()) {
    activatePage(state.activePage);
  }
}

void Document::beginActionGroup(const std::u16string& name) {
  history_.beginGroup(name, selection_);
}

void Document::endActionGroup() {
  history_.endGroup();
}

std::u16string Document::undo() {
  UndoStep step = history_.takeLast();
  content_.revert(step.entries);
  selection_ = step.selectionBefore;
  pruneSelection();
  return step.name;
}

Document::Change::Change(Document& document, const std::u16string& operation)
    : document_(document) {
  document_.history_.beginOperation(operation, document_.selection_);
}

Document::Change::~Change() {
  document_.history_.endOperation();
}

bool Document::hasField(const std::u16string& name) const {
  const auto& fields = content_.dataFields();
  return std::any_of(fields.begin(), fields.end(),
                     [&](const DataField& f) { return f.name == name; });
}

void Document::addField(const std::u16string& name, const std::u16string& format) {
  if (name.empty()) throw HostError(E_INVALIDARG, "A data field needs a name");
  if (hasField(name)) throw HostError(E_INVALIDARG, "The data field already exists");
  auto fields = content_.dataFields();
  fields.push_back({name, format});
  content_.setDataFields(std::move(fields));
}

}  // namespace hostsim::model
