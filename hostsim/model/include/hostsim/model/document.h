// One open document: its drawing, settings (units, reference point, notifications), active
// page and layer, selection, saved states, undo list, view and data fields.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/model/content.h"
#include "hostsim/model/undo_history.h"

namespace hostsim::model {

using DocumentId = std::uint32_t;

// A fill with an outline: the document's default style, or what an attribute set copies.
struct ShapeStyle {
  Fill fill;
  Outline outline;
};

// What SaveState keeps under a tag.
struct SavedState {
  std::vector<ShapeId> selection;
  std::size_t activePage = 1;
  LayerId activeLayer = 0;
};

class Document {
 public:
  Document(DocumentId id, std::u16string name);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  DocumentId id() const { return id_; }
  const std::u16string& name() const { return name_; }
  const DocumentContent& content() const { return content_; }
  DocumentContent& content() { return content_; }

  // --- units: the document unit converts every length; the unit pair is kept for the
  // plug-ins that save and restore it and converts nothing ---
  int unit() const { return unit_; }
  void setUnit(int code);  // throws HostError for an unknown code
  int firstUnit() const { return firstUnit_; }
  int secondUnit() const { return secondUnit_; }
  void setFirstUnit(int code);
  void setSecondUnit(int code);
  double toInternal(double length) const;
  double fromInternal(double length) const;

  int referencePoint() const { return referencePoint_; }
  void setReferencePoint(int code);  // throws HostError outside 1 to 9

  bool notifications() const { return notifications_; }
  void setNotifications(bool on) { notifications_ = on; }

  // --- pages and layers (1-based pages) ---
  std::size_t activePage() const { return activePage_; }
  void activatePage(std::size_t page);  // throws HostError for a page out of range
  LayerId activeLayer() const { return activeLayer_; }
  void setActiveLayer(LayerId layer);  // activates the layer's page too

  // --- selection, in the order shapes were selected ---
  const std::vector<ShapeId>& selection() const { return selection_; }
  void select(const std::vector<ShapeId>& shapes);  // replaces the selection
  void addToSelection(const std::vector<ShapeId>& shapes);
  void clearSelection();
  std::optional<ShapeId> activeShape() const;
  // Drops shapes that no longer exist (after deletions and undo).
  void pruneSelection();

  // --- saved states: restoring a tag never saved does nothing ---
  void saveState(const std::u16string& tag);
  void restoreState(const std::u16string& tag);

  // --- undo ---
  const UndoHistory& history() const { return history_; }
  void beginActionGroup(const std::u16string& name);
  void endActionGroup();
  // Undoes the last step: the drawing and the selection are as before it.
  std::u16string undo();

  // A change made by one host operation; a step of its own unless a group is open.
  class Change {
   public:
    Change(Document& document, const std::u16string& operation);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    Document& document_;
  };

  // --- view: the visible part of the active page, in the internal unit ---
  const Rect& visibleArea() const { return visibleArea_; }
  void setVisibleArea(const Rect& area) { visibleArea_ = area; }

  // --- the style new shapes would take; attribute sets copy it to and from shapes ---
  const ShapeStyle& defaultStyle() const { return defaultStyle_; }
  void setDefaultStyle(const ShapeStyle& style) { defaultStyle_ = style; }

  // --- data fields ---
  bool hasField(const std::u16string& name) const;
  void addField(const std::u16string& name, const std::u16string& format);  // throws if present

 private:
  DocumentId id_;
  std::u16string name_;
  DocumentContent content_;
  UndoHistory history_;
  int unit_ = 3;
  int firstUnit_ = 3;
  int secondUnit_ = 3;
  int referencePoint_ = 9;
  bool notifications_ = true;
  std::size_t activePage_ = 1;
  LayerId activeLayer_ = 0;
  std::vector<ShapeId> selection_;
  std::map<std::u16string, SavedState> savedStates_;
  Rect visibleArea_;
  ShapeStyle defaultStyle_{Fill::none(), Outline{1, 0.2, Colour::cmyk(0, 0, 0, 100)}};
};

}  // namespace hostsim::model
