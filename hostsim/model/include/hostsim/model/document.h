// One open document: its drawing, settings (units, reference point, notifications), active
// page and layer, selection, saved states, undo list, view and data fields.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

  DocumentId Id() const { return id_; }
  const std::u16string& Name() const { return name_; }
  const DocumentContent& Content() const { return content_; }
  DocumentContent& Content() { return content_; }

  // --- units: the document unit converts every length; the unit pair is kept for the
  // plug-ins that save and restore it and converts nothing ---
  int Unit() const { return unit_; }
  void SetUnit(int code);  // throws HostError for an unknown code
  int FirstUnit() const { return firstUnit_; }
  int SecondUnit() const { return secondUnit_; }
  void SetFirstUnit(int code);
  void SetSecondUnit(int code);
  double ToInternal(double length) const;
  double FromInternal(double length) const;

  int ReferencePoint() const { return referencePoint_; }
  void SetReferencePoint(int code);  // throws HostError outside 1 to 9

  bool Notifications() const { return notifications_; }
  void SetNotifications(bool on) { notifications_ = on; }

  // --- pages and layers (1-based pages) ---
  std::size_t ActivePage() const { return activePage_; }
  void ActivatePage(std::size_t page);  // throws HostError for a page out of range
  LayerId ActiveLayer() const { return activeLayer_; }
  void SetActiveLayer(LayerId layer);  // activates the layer's page too

  // --- selection, in the order shapes were selected ---
  const std::vector<ShapeId>& Selection() const { return selection_; }
  void Select(const std::vector<ShapeId>& shapes);  // replaces the selection
  void AddToSelection(const std::vector<ShapeId>& shapes);
  void ClearSelection();
  // The shape selected last, while it lies on the active page; none otherwise.
  std::optional<ShapeId> ActiveShape() const;
  // Drops shapes that no longer exist (after deletions and undo).
  void PruneSelection();

  // --- saved states: restoring a tag never saved does nothing ---
  void SaveState(const std::u16string& tag);
  void RestoreState(const std::u16string& tag);

  // --- undo ---
  const UndoHistory& History() const { return history_; }
  void BeginActionGroup(const std::u16string& name);
  void EndActionGroup();
  // Undoes the last step: the drawing and the selection are as before it.
  std::u16string Undo();

  // A change made by one host operation; a step of its own unless a group is open.
  class Change {
   public:
    Change(Document& document, std::u16string_view operation);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    Document& document_;
  };

  // --- view: the visible part of the active page, in the internal unit ---
  const Rect& VisibleArea() const { return visibleArea_; }
  void SetVisibleArea(const Rect& area) { visibleArea_ = area; }

  // --- the style new shapes would take; attribute sets copy it to and from shapes ---
  const ShapeStyle& DefaultStyle() const { return defaultStyle_; }
  void SetDefaultStyle(const ShapeStyle& style) { defaultStyle_ = style; }

  // --- data fields ---
  bool HasField(const std::u16string& name) const;
  void AddField(const std::u16string& name, const std::u16string& format);  // throws if present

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
  ShapeStyle defaultStyle_{Fill::None(), Outline{1, 0.2, Colour::Cmyk(0, 0, 0, 100)}};
};

}  // namespace hostsim::model
