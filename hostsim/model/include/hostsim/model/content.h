// The drawing of a document: pages, layers, shapes and data fields. Every change goes through
// the operations below, which record their exact inverse in the undo history, so undoing a
// step restores the drawing as it was.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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

// The inverse records of the undo history, one per elementary change. Shape records are
// large and most entries are small, so entries hold shapes boxed: the journal stays compact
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
  LayerProps before;
};
struct DataFieldsEdited {
  std::vector<DataField> before;
};
}  // namespace undo

using UndoEntry = std::variant<undo::ShapeAdded, undo::ShapeErased, undo::ShapeEdited,
                               undo::ChildInserted, undo::ChildRemoved, undo::PagesEdited,
                               undo::LayerAdded, undo::LayerEdited, undo::DataFieldsEdited>;

// Receives the inverse of each change; the undo history appends it to the open step.
class UndoSink {
 public:
  virtual ~UndoSink() = default;
  virtual void record(UndoEntry entry) = 0;
};

class DocumentContent {
 public:
  // A first page with its guides layer and "Layer 1".
  DocumentContent();

  void setUndoSink(UndoSink* sink) { sink_ = sink; }

  // --- reading ---
  const Shape* find(ShapeId id) const;
  // Throws HostError (E_FAIL) for a shape that no longer exists.
  const Shape& shape(ShapeId id) const;
  bool exists(ShapeId id) const { return shapes_.count(id) != 0; }
  std::optional<ContainerRef> parentOf(ShapeId id) const;
  const std::vector<ShapeId>& children(const ContainerRef& container) const;
  // The layer a shape lies on, through its groups and PowerClip owners.
  LayerId layerOf(ShapeId id) const;
  // The 1-based page of a layer; 0 when the layer is unknown.
  std::size_t pageOfLayer(LayerId layer) const;

  const std::vector<PageRecord>& pages() const { return pages_; }
  const LayerProps& layer(LayerId id) const;  // throws HostError for an unknown layer
  bool hasLayer(LayerId id) const { return layers_.count(id) != 0; }
  // Top-level shapes of every layer of a 1-based page, bottom layer first.
  std::vector<ShapeId> pageShapes(std::size_t page) const;
  std::size_t shapeCount() const { return shapes_.size(); }

  // The extent of a shape with its group members; PowerClip contents are clipped to their
  // owner and do not widen it. Throws HostError for an empty group.
  Rect bounds(ShapeId id) const;

  const std::vector<DataField>& dataFields() const { return dataFields_; }

  // --- changing (each change records its inverse) ---
  // Stores `shape` under a new id, inserted into `container` at `index` (end when absent).
  ShapeId add(Shape shape, const ContainerRef& container,
              std::optional<std::size_t> index = std::nullopt);
  // Removes a shape with its members and PowerClip contents.
  void remove(ShapeId id);
  // Moves a shape into another container (at the end).
  void move(ShapeId id, const ContainerRef& container);
  // A shape's record for changing. Members and PowerClip contents must be changed with
  // add/remove/move only, never through this reference.
  Shape& edit(ShapeId id);
  // Applies `t` to a shape, its members and its PowerClip contents.
  void transform(ShapeId id, const Transform& t);

  std::size_t addPage(double width, double height);
  LayerId addLayer(std::size_t page, const std::u16string& name);
  void setLayerProps(const LayerProps& props);
  void setDataFields(std::vector<DataField> fields);

  // Undoes `entries` (recorded in order) from the last to the first.
  void revert(std::vector<UndoEntry>& entries);

 private:
  std::vector<ShapeId>& childList(const ContainerRef& container);
  void insertChild(const ContainerRef& container, std::size_t index, ShapeId id);
  void removeChild(ShapeId id);
  void eraseTree(ShapeId id);
  void record(UndoEntry entry);
  void revertOne(UndoEntry& entry);

  std::map<ShapeId, Shape> shapes_;
  std::unordered_map<ShapeId, ContainerRef> parents_;
  std::map<LayerId, LayerProps> layers_;
  std::map<LayerId, std::vector<ShapeId>> layerShapes_;
  std::vector<PageRecord> pages_;
  std::vector<DataField> dataFields_;
  ShapeId nextShapeId_ = 1;
  LayerId nextLayerId_ = 1;
  UndoSink* sink_ = nullptr;
};

}  // namespace hostsim::model
