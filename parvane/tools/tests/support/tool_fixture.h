// A document in the simulated host with the plug-in attached as g_pPlugin, for the drawing
// tools: shapes made in the model, the selection, the calls of a tool run, the bracket's
// calls as the host logs them, and the host's state that a closed bracket leaves.
#pragma once

#include <windows.h>

#include <desktop/responder.h>
#include <hostsim/model/creation.h>

#include <string>
#include <vector>

#include "plugin_fixture.h"

class ToolFixture : public PluginFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  hostsim::model::Document& Doc() const { return *document_; }
  hostsim::model::LayerId Layer() const { return document_->ActiveLayer(); }
  const hostsim::model::Shape& Shape(hostsim::model::ShapeId id) const {
    return document_->Content().GetShape(id);
  }
  // Shapes on the active layer, in millimetres (the document's unit until a test changes it).
  hostsim::model::ShapeId Rectangle(double left, double top, double right, double bottom);
  hostsim::model::ShapeId Group(const std::vector<hostsim::model::ShapeId>& members);
  void Select(const std::vector<hostsim::model::ShapeId>& shapes);
  // The document's unit, first and second unit all `unit`, so that a test sees them put back.
  void SetUnits(int unit);

  // The calls the bracket makes to open under `name` and to close with the document in
  // millimetres before (units 3, 3, 3 restored).
  static std::vector<std::string> BracketOpen(const std::string& name);
  static std::vector<std::string> BracketClose();
  // The calls of the document and selection checks when both pass.
  static std::vector<std::string> Checks();

  // Pins the calendar so that the tools seed the generator with 1 (the Windows generator then
  // draws 41, 18467, 6334, 26500, ...), at the start of a second of the virtual clock.
  static void SeedOne();
  // The shapes' model records.
  hostsim::model::ShapeId Ellipse(double left, double top, double right, double bottom);

  // The bracket is closed: batch mode off, notifications on, the undo group closed, the units
  // as before the tool (`unit` for all three).
  void ExpectBracketClosed(int unit) const;
  // The one message box shown, which must be the failure box owned by the host window with
  // `text`.
  void ExpectFailureBox(const std::u16string& text) const;

  hostsim::model::Document* document_ = nullptr;
  HWND hostWindow_ = reinterpret_cast<HWND>(0x1234);
};

// Joins call tables.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b);
