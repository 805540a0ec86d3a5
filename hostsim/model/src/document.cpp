/*
 * Owns one document's content, undo history, selection, active page and layer, units and saved
 * view states. Content records its changes into history_, and Change brackets one named operation
 * so everything recorded in its lifetime undoes as one step. Undo reverts the last step's entries,
 * then restores the selection from before it. The active page is 1-based and kept on a page that
 * exists.
 */
#include "hostsim/model/document.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/units.h"

namespace hostsim::model {

Document::Document(DocumentId id, std::u16string name) : id_(id), name_(std::move(name)) {
  // From here on every content change is recorded into this document's history.
  content_.SetUndoSink(&history_);
  const auto& page = content_.Pages().front();
  // The new content has one page, and its last layer is the drawing layer that AddPage creates
  // after the guides layer.
  activeLayer_ = page.layers.back();
  visibleArea_ = Rect{0, 0, page.width, page.height};
}

void Document::SetUnit(int code) {
  RequireUnitCode(code);
  unit_ = code;
}

void Document::SetFirstUnit(int code) {
  RequireUnitCode(code);
  firstUnit_ = code;
}

void Document::SetSecondUnit(int code) {
  RequireUnitCode(code);
  secondUnit_ = code;
}

double Document::ToInternal(double length) const {
  return model::ToInternal(length, unit_);
}
double Document::FromInternal(double length) const {
  return model::FromInternal(length, unit_);
}

void Document::SetReferencePoint(int code) {
  RequireReferencePoint(code);
  referencePoint_ = code;
}

void Document::ActivatePage(std::size_t page) {
  const auto& pages = content_.Pages();
  if (page < 1 || page > pages.size()) {
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page) + " (the document has " +
                                      std::to_string(pages.size()) + ")");
  }
  // Reactivating the current page keeps the chosen layer only while that layer is still on the
  // page. Otherwise the page's last layer is taken.
  if (page == activePage_ && content_.PageOfLayer(activeLayer_) == page) return;
  activePage_ = page;
  activeLayer_ = pages[page - 1].layers.back();
}

void Document::SetActiveLayer(LayerId layer) {
  const std::size_t page = content_.PageOfLayer(layer);
  if (page == 0) throw HostError(E_FAIL, "The layer no longer exists");
  activePage_ = page;
  activeLayer_ = layer;
}

void Document::Select(const std::vector<ShapeId>& shapes) {
  selection_.clear();
  AddToSelection(shapes);
}

void Document::AddToSelection(const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) {
    // Throws for a deleted shape, but ids already added in this call stay selected. Duplicates are
    // skipped.
    content_.GetShape(id);
    if (std::find(selection_.begin(), selection_.end(), id) == selection_.end())
      selection_.push_back(id);
  }
}

void Document::ClearSelection() {
  selection_.clear();
}

std::optional<ShapeId> Document::ActiveShape() const {
  if (selection_.empty()) return std::nullopt;
  const ShapeId last = selection_.back();
  // The last selected shape counts as active only while it lies on the active page.
  if (content_.PageOfLayer(content_.LayerOf(last)) != activePage_) return std::nullopt;
  return last;
}

void Document::PruneSelection() {
  std::erase_if(selection_, [this](ShapeId id) { return !content_.Exists(id); });
  if (content_.PageOfLayer(activeLayer_) == 0) {
    // If pages were removed, the active page is clamped to the last one. With two pages left and
    // page 3 active, page 2 becomes active with its last layer.
    activePage_ = std::min(activePage_, content_.Pages().size());
    activeLayer_ = content_.Pages()[activePage_ - 1].layers.back();
  }
}

void Document::SaveState(const std::u16string& tag) {
  savedStates_[tag] = SavedState{selection_, activePage_, activeLayer_};
}

void Document::RestoreState(const std::u16string& tag) {
  auto it = savedStates_.find(tag);
  // An unknown tag is ignored.
  if (it == savedStates_.end()) return;
  const SavedState& state = it->second;
  selection_.clear();
  for (ShapeId id : state.selection) {
    if (content_.Exists(id)) selection_.push_back(id);
  }
  // Prefers the saved layer, which also sets its page. Otherwise it falls back to the saved page
  // if that page still exists.
  if (content_.PageOfLayer(state.activeLayer) != 0) {
    SetActiveLayer(state.activeLayer);
  } else if (state.activePage <= content_.Pages().size()) {
    ActivatePage(state.activePage);
  }
}

void Document::BeginActionGroup(const std::u16string& name) {
  history_.BeginGroup(name, selection_);
}

void Document::EndActionGroup() {
  history_.EndGroup();
}

std::u16string Document::Undo() {
  // Reverts the last step's entries, then restores the selection captured when the step began,
  // dropping shapes that no longer exist.
  UndoStep step = history_.TakeLast();
  content_.Revert(step.entries);
  selection_ = step.selectionBefore;
  PruneSelection();
  return step.name;
}

Document::Change::Change(Document& document, std::u16string_view operation) : document_(document) {
  // Begins an operation named after the call, capturing the current selection for Undo.
  document_.history_.BeginOperation(operation, document_.selection_);
}

Document::Change::~Change() {
  document_.history_.EndOperation();
}

bool Document::HasField(const std::u16string& name) const {
  const auto& fields = content_.DataFields();
  return std::any_of(fields.begin(), fields.end(),
                     [&](const DataField& f) { return f.name == name; });
}

void Document::AddField(const std::u16string& name, const std::u16string& format) {
  if (name.empty()) throw HostError(E_INVALIDARG, "A data field needs a name");
  if (HasField(name)) throw HostError(E_INVALIDARG, "The data field already exists");
  auto fields = content_.DataFields();
  fields.push_back({name, format});
  // Goes through SetDataFields so the whole previous field list is recorded for undo.
  content_.SetDataFields(std::move(fields));
}

}  // namespace hostsim::model
