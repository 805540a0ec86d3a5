/*
 * Sets up each tool test and gives it the host calls and state to expect. SetUp attaches the base
 * fixture's plug-in, publishes it as g_pPlugin with the host window, and creates the document that
 * the shape helpers draw into and select in; TearDown clears g_pPlugin before the base teardown.
 * BracketOpen and BracketClose list the undo bracket's calls for tests to join into their expected
 * logs with operator+, and ExpectBracketClosed and ExpectFailureBox check what a closed bracket
 * and a failure leave behind.
 */
#include "tool_fixture.h"

#include <machine/clock.h>

void ToolFixture::SetUp() {
  PluginFixture::SetUp();
  Attach(18);
  g_pPlugin = plugin_;
  plugin_->m_hHostWnd = hostWindow_;
  document_ = &session_->App().CreateDocument();
}

void ToolFixture::TearDown() {
  g_pPlugin = nullptr;
  PluginFixture::TearDown();
}

hostsim::model::ShapeId ToolFixture::Rectangle(double left, double top, double right,
                                               double bottom) {
  return hostsim::model::CreateRectangle(*document_, Layer(), left, top, right, bottom);
}

hostsim::model::ShapeId ToolFixture::Group(const std::vector<hostsim::model::ShapeId>& members) {
  return hostsim::model::GroupShapes(*document_, members);
}

hostsim::model::ShapeId ToolFixture::Ellipse(double left, double top, double right, double bottom) {
  return hostsim::model::CreateEllipse(*document_, Layer(), left, top, right, bottom);
}

void ToolFixture::SeedOne() {
  // The clock moves to the next whole second, as RandomSize does, and the calendar is set to
  // second 1.
  machine::AdvanceClockTo((machine::VirtualMilliseconds() / 1000 + 1) * 1000);
  machine::SetCalendarSeconds(1);
}

void ToolFixture::Select(const std::vector<hostsim::model::ShapeId>& shapes) {
  document_->Select(shapes);
}

void ToolFixture::SetUnits(int unit) {
  document_->SetUnit(unit);
  document_->SetFirstUnit(unit);
  document_->SetSecondUnit(unit);
}

std::vector<std::string> ToolFixture::BracketOpen(const std::string& name) {
  const std::string doc = "HostApplication.GetActiveDocument()";
  const std::string pair = "HostDocument.GetUnitPair()";
  // Each document property is reached through GetActiveDocument afresh, so doc precedes each
  // access; units are read second, first, then the document's, and all set to 3 before batch mode
  // and notifications are switched.
  return {doc,
          "HostDocument.BeginActionGroup(\"" + name + "\")",
          doc,
          R"(HostDocument.SaveState("kqm"))",
          doc,
          pair,
          "HostUnitPair.GetSecondUnit()",
          doc,
          pair,
          "HostUnitPair.GetFirstUnit()",
          doc,
          "HostDocument.GetUnit()",
          doc,
          pair,
          "HostUnitPair.SetSecondUnit(3)",
          doc,
          pair,
          "HostUnitPair.SetFirstUnit(3)",
          doc,
          "HostDocument.SetUnit(3)",
          "HostApplication.SetBatchMode(1)",
          "HostApplication.SetNotifications(0)",
          doc,
          "HostDocument.SetDocumentNotifications(0)"};
}

std::vector<std::string> ToolFixture::BracketClose() {
  const std::string doc = "HostApplication.GetActiveDocument()";
  const std::string pair = "HostDocument.GetUnitPair()";
  // Notifications come back and the state is restored before batch mode ends and the windows
  // refresh; units are set back and the undo group ends last.
  return {doc,
          "HostDocument.SetDocumentNotifications(1)",
          doc,
          R"(HostDocument.RestoreState("kqm"))",
          "HostApplication.SetNotifications(1)",
          "HostApplication.SetBatchMode(0)",
          "HostApplication.RefreshWindows()",
          doc,
          pair,
          "HostUnitPair.SetSecondUnit(3)",
          doc,
          pair,
          "HostUnitPair.SetFirstUnit(3)",
          doc,
          "HostDocument.SetUnit(3)",
          doc,
          "HostDocument.EndActionGroup()"};
}

std::vector<std::string> ToolFixture::Checks() {
  // Unlike RandomSize's checks, these start from the documents' count, not the active document.
  return {"HostApplication.GetDocuments()", "HostDocuments.GetCount()",
          "HostApplication.GetSelection()", "HostShape.GetShapes()", "HostShapes.GetCount()"};
}

void ToolFixture::ExpectBracketClosed(int unit) const {
  EXPECT_FALSE(session_->App().BatchMode());
  EXPECT_TRUE(session_->App().Notifications());
  EXPECT_TRUE(document_->Notifications());
  EXPECT_FALSE(document_->History().GroupOpen());
  EXPECT_EQ(document_->Unit(), unit);
  EXPECT_EQ(document_->FirstUnit(), unit);
  EXPECT_EQ(document_->SecondUnit(), unit);
}

void ToolFixture::ExpectFailureBox(const std::u16string& text) const {
  // A failed ASSERT returns only from this helper; the calling test goes on.
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  const auto& box = desktop::MessageBoxes()[0];
  EXPECT_EQ(box.owner, hostWindow_);
  EXPECT_EQ(box.caption, u"请联系Pandrel：");
  EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION | MB_OK));
  EXPECT_EQ(box.text, text);
}

// `a` is taken by value and extended: {x} + {y, z} gives {x, y, z}.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
