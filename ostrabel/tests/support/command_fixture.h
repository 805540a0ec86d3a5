// A host at version 18 with the plug-in loaded and one document open, for running the
// plug-in's commands through the host's command events.
#pragma once

#include <desktop/responder.h>
#include <hostsim/model/creation.h>
#include <hostsim/model/document.h>

#include <string>
#include <vector>

#include "host_fixture.h"

class CommandFixture : public HostFixture {
 protected:
  using ShapeId = hostsim::model::ShapeId;
  using ShapeKind = hostsim::model::ShapeKind;

  // The handle the host reports for its main window; negative, so that widening shows.
  static constexpr LONG kHostWindow = -5;

  void SetUp() override;

  hostsim::model::Document& Doc() { return *doc_; }
  const hostsim::model::Shape& Shape(ShapeId id) const { return doc_->Content().GetShape(id); }
  bool Exists(ShapeId id) const { return doc_->Content().Exists(id); }

  ShapeId Text(const std::u16string& contents, std::size_t page = 1, double size = 24);
  ShapeId Paragraph(const std::u16string& contents, std::size_t page = 1);
  ShapeId Rectangle(std::size_t page = 1);
  void AddPages(std::size_t total);

  // Every shape of the document at any depth (groups and PowerClip contents included).
  std::vector<ShapeId> AllShapes() const;
  std::vector<ShapeId> ShapesOfKind(ShapeKind kind) const;
  // The object-data value of a shape; empty when never set.
  std::u16string Data(ShapeId id, const std::u16string& field) const;

  const std::vector<desktop::MessageBoxRecord>& Boxes() const { return desktop::MessageBoxes(); }

  // The names of the undo steps, oldest first.
  std::vector<std::u16string> UndoNames() const;

  // Runs "kqm_tocurse" and forgets the box it showed.
  void ConvertAll();

  hostsim::model::Document* doc_ = nullptr;
};
