// The drawing of a document: pages, layers, shapes and data fields. Every change goes through
// the operations below, which record their exact inverse in the undo history, so undoing a
// step restores the drawing as it was.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "hostsim/model/shape.h"

namespace hostsim::model {

struct LayerProps {
  LayerId id = 0;
  std::u16string name;
  bool visible = true;
  bool guides = false;  // the page's guides layer holds its guidelines
  bool operator==(const LayerProps&) const = default;
};

struct PageRecord {
  std::u16string name;
  double width = 210;  // internal unit
  double height = 297;
  std::vector<LayerId> layers;  // bottom first
  bool operator==(const PageRecord&) const = default;
};

// A document's object-data column: name and number format.
struct DataField {
  std::u16string name;
  std::u16string format;
  bool operator==(const DataField&) const = default;
};

// The inverse records of the undo history, one per elementary change. Shape and layer records
// are large and most entries are small, so entries hold them boxed: the journal stays compact
// and cheap to grow, and an erased shape moves into it without a copy.
namespace undo {
struct ShapeAdded {
  ShapeId id;
};
struct ShapeErased {
  std::unique_ptr<Shape> before;
  std::optional<ContainerRef> parent;
};
struct ShapeEdited {
  std::unique_ptr<Shape> before;
};
struct ChildInserted {
  ContainerRef container;
  std::size_t index;
};
struct ChildRemoved {
  ContainerRef container;
  std::size_t index;
  ShapeId id;
};
struct PagesEdited {
  std::vector<PageRecord> before;
};
struct LayerAdded {
  LayerId id;
};
struct LayerEdited {
  std::unique_ptr<LayerProps> before;
};
struct DataFieldsEdited {
  std::vector<DataField> before;
};
}  // namespace undo

using UndoEntry = std::variant<undo::ShapeAdded, undo::ShapeErased, undo::ShapeEdited,
                               undo::ChildInserted, undo::ChildRemoved, undo::PagesEdited,
                               undo::LayerAdded, undo::LayerEdited, undo::DataFieldsEdited>;

// A step's records in order. A step that draws thousands of shapes records several entries a
// shape: blocks of entries grow the journal without moving what it holds.
using UndoJournal = std::deque<UndoEntry>;

// Receives the inverse of each change; the undo history appends it to the open step.
class UndoSink {
 public:
  virtual ~UndoSink() = default;
  virtual void Record(UndoEntry&& entry) = 0;
  // Whether undoing needs `id`'s record as it is now. Nothing is kept while no step is open,
  // and steps are undone only whole, so a shape made within the open step needs nothing
  // kept: undoing the step removes it.
  virtual bool KeepsStateOf(ShapeId id) const = 0;
};

class DocumentContent {
 public:
  // A first page with its guides layer and "Layer 1".
  DocumentContent();

  void SetUndoSink(UndoSink* sink) { sink_ = sink; }

  // --- reading ---
  const Shape* Find(ShapeId id) const;
  // Throws HostError (E_FAIL) for a shape that no longer exists.
  const Shape& GetShape(ShapeId id) const;
  bool Exists(ShapeId id) const { return Find(id) != nullptr; }
  std::optional<ContainerRef> ParentOf(ShapeId id) const;
  const std::vector<ShapeId>& Children(const ContainerRef& container) const;
  // The layer a shape lies on, through its groups and PowerClip owners.
  LayerId LayerOf(ShapeId id) const;
  // The 1-based page of a layer; 0 when the layer is unknown.
  std::size_t PageOfLayer(LayerId layer) const;

  const std::vector<PageRecord>& Pages() const { return pages_; }
  const LayerProps& Layer(LayerId id) const;  // throws HostError for an unknown layer
  bool HasLayer(LayerId id) const { return layers_.count(id) != 0; }
  // Top-level shapes of every layer of a 1-based page, bottom layer first.
  std::vector<ShapeId> PageShapes(std::size_t page) const;
  std::size_t ShapeCount() const { return shapeCount_; }

  // The extent of a shape with its group members; PowerClip contents are clipped to their
  // owner and do not widen it. Throws HostError for an empty group.
  Rect Bounds(ShapeId id) const;

  const std::vector<DataField>& DataFields() const { return dataFields_; }

  // --- changing (each change records its inverse) ---
  // Stores `shape` under a new id, inserted into `container` at `index` (end when absent).
  ShapeId Add(Shape shape, const ContainerRef& container,
              std::optional<std::size_t> index = std::nullopt);
  // Removes a shape with its members and PowerClip contents.
  void Remove(ShapeId id);
  // Moves a shape into another container (at the end).
  void Move(ShapeId id, const ContainerRef& container);
  // A shape's record for changing. Members and PowerClip contents must be changed with
  // add/remove/move only, never through this reference.
  Shape& Edit(ShapeId id);
  // Applies `t` to a shape, its members and its PowerClip contents.
  void ApplyTransform(ShapeId id, const Transform& t);

  std::size_t AddPage(double width, double height);
  LayerId AddLayer(std::size_t page, const std::u16string& name);
  void SetLayerProps(const LayerProps& props);
  void SetDataFields(std::vector<DataField> fields);

  // Undoes `entries` (recorded in order) from the last to the first.
  void Revert(UndoJournal& entries);

 private:
  std::vector<ShapeId>& ChildList(const ContainerRef& container);
  // A shape's record without recording a change; throws HostError when it is gone.
  Shape& Editable(ShapeId id);
  void InsertChild(const ContainerRef& container, std::size_t index, ShapeId id);
  void RemoveChild(ShapeId id);
  void EraseTree(ShapeId id);
  void Record(UndoEntry&& entry);
  void RevertOne(UndoEntry& entry);

  // By id: ids count up from 1 and are never reused, so each id made has its slot (empty once
  // the shape is gone) and finding a shape or its parent is one index.
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::optional<ContainerRef>> parents_;
  std::size_t shapeCount_ = 0;
  std::map<LayerId, LayerProps> layers_;
  std::map<LayerId, std::vector<ShapeId>> layerShapes_;
  std::vector<PageRecord> pages_;
  std::vector<DataField> dataFields_;
  ShapeId nextShapeId_ = 1;
  LayerId nextLayerId_ = 1;
  UndoSink* sink_ = nullptr;
};

}  // namespace hostsim::model
