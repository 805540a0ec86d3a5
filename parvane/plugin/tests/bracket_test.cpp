// The tool-operation bracket on a document of the simulated host.
#include <machine/settings.h>
#include <windows.h>

#include "plugin_fixture.h"

namespace {

// The unit codes as the simulated document takes them; the expected call logs below use the same
// numbers, so SetSecondUnit(3) is kMillimetre and SetSecondUnit(14) is kPoint.
constexpr int kInch = 1;
constexpr int kPoint = 14;
constexpr int kMillimetre = 3;

// `text` in the ANSI code page, as the tools pass their names.
std::string Ansi(const char16_t* text) {
  // Passing -1 as the length makes the first call return the needed size including the terminating
  // zero; the second call fills the buffer, and pop_back drops that zero so the string holds only
  // the name's bytes.
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

class Bracket : public PluginFixture {
 protected:
  // Each test gets a fresh document in inches with a unit pair of inches and points, so the
  // millimetres a bracket sets differ from every saved unit and a restore, or its absence, shows.
  void SetUp() override {
    PluginFixture::SetUp();
    Attach(18);
    document_ = &session_->App().CreateDocument();
    document_->SetUnit(kInch);
    document_->SetFirstUnit(kInch);
    document_->SetSecondUnit(kPoint);
  }
  // Points at the document the application created; tests that close it read only its Id, and they
  // do so before closing it.
  hostsim::model::Document* document_ = nullptr;
};

// Every document-level host call in the logs is preceded by a fresh GetActiveDocument, and every
// unit-pair call also by GetUnitPair, so these two entries recur throughout the expected lists.
const std::string kDocument = "HostApplication.GetActiveDocument()";
const std::string kPair = "HostDocument.GetUnitPair()";

TEST_F(Bracket, BeginAndEndCallTheHostInOrder) {
  // BeginToolOperation takes bytes, so the name goes in as ANSI; the host log shows it decoded
  // back to the same characters.
  const std::string name = Ansi(u"矢量二维码");
  // Begin opens the named action group, saves state under "kqm", reads the second unit, the first
  // unit and the document unit in that order, sets all three to millimetres in the same order,
  // then turns batch mode on and notifications off, application first and document last.
  EXPECT_CALLS(CallsOf([&] { plugin_->BeginToolOperation(name.c_str()); }),
               {kDocument,
                R"(HostDocument.BeginActionGroup("矢量二维码"))",
                kDocument,
                R"(HostDocument.SaveState("kqm"))",
                kDocument,
                kPair,
                "HostUnitPair.GetSecondUnit()",
                kDocument,
                kPair,
                "HostUnitPair.GetFirstUnit()",
                kDocument,
                "HostDocument.GetUnit()",
                kDocument,
                kPair,
                "HostUnitPair.SetSecondUnit(3)",
                kDocument,
                kPair,
                "HostUnitPair.SetFirstUnit(3)",
                kDocument,
                "HostDocument.SetUnit(3)",
                "HostApplication.SetBatchMode(1)",
                "HostApplication.SetNotifications(0)",
                kDocument,
                "HostDocument.SetDocumentNotifications(0)"});
  // End turns notifications back on, restores the state, leaves batch mode and refreshes, then
  // writes back the units read by Begin (14, 1, 1); EndActionGroup comes last, so the unit restore
  // still falls inside the group.
  EXPECT_CALLS(
      CallsOf([&] { plugin_->EndToolOperation(); }),
      {kDocument, "HostDocument.SetDocumentNotifications(1)", kDocument,
       R"(HostDocument.RestoreState("kqm"))", "HostApplication.SetNotifications(1)",
       "HostApplication.SetBatchMode(0)", "HostApplication.RefreshWindows()", kDocument, kPair,
       "HostUnitPair.SetSecondUnit(14)", kDocument, kPair, "HostUnitPair.SetFirstUnit(1)",
       kDocument, "HostDocument.SetUnit(1)", kDocument, "HostDocument.EndActionGroup()"});
}

TEST_F(Bracket, InsideIsMillimetresWithoutNotificationsAndAfterwardsAsBefore) {
  plugin_->BeginToolOperation(Ansi(u"圆角").c_str());
  EXPECT_EQ(document_->Unit(), kMillimetre);
  EXPECT_EQ(document_->FirstUnit(), kMillimetre);
  EXPECT_EQ(document_->SecondUnit(), kMillimetre);
  EXPECT_TRUE(session_->App().BatchMode());
  EXPECT_FALSE(session_->App().Notifications());
  EXPECT_FALSE(document_->Notifications());
  // Lengths given inside are millimetres.
  HostShapePtr shape = app_->GetActiveLayer()->CreateRectangle(0, 0, 10, -5, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(shape->GetWidth(), 10);

  plugin_->EndToolOperation();
  EXPECT_EQ(document_->Unit(), kInch);
  EXPECT_EQ(document_->FirstUnit(), kInch);
  EXPECT_EQ(document_->SecondUnit(), kPoint);
  EXPECT_FALSE(session_->App().BatchMode());
  EXPECT_TRUE(session_->App().Notifications());
  EXPECT_TRUE(document_->Notifications());
  // After End the document reports in inches, so the same 10 mm reads 10 / 25.4, about 0.3937.
  EXPECT_NEAR(shape->GetWidth(), 10 / 25.4, 1e-9);  // the same rectangle, now in inches
}

// Two rectangles made inside one bracket add exactly one history step, named after the operation;
// undoing it returns that name and removes both shapes, so the page count drops to 0.
TEST_F(Bracket, TheChangeIsOneUndoStepNamedAfterTheOperation) {
  const auto stepsBefore = document_->History().Steps().size();
  plugin_->BeginToolOperation(Ansi(u"随机大小").c_str());
  auto layer = app_->GetActiveLayer();
  layer->CreateRectangle(0, 0, 10, -10, 0, 0, 0, 0);
  layer->CreateRectangle(20, 0, 30, -10, 0, 0, 0, 0);
  plugin_->EndToolOperation();

  const auto& steps = document_->History().Steps();
  ASSERT_EQ(steps.size(), stepsBefore + 1);
  EXPECT_EQ(steps.back().name, u"随机大小");
  EXPECT_EQ(document_->Undo(), u"随机大小");
  EXPECT_EQ(app_->GetActivePage()->GetShapes()->GetCount(), 0);
}

// The name's bytes are read in the machine's ANSI code page, whichever it is.
TEST_F(Bracket, TheNameIsReadInTheMachinesAnsiCodePage) {
  // Captures the current ANSI code page when it is built and puts it back in its destructor, so
  // switching to 1252 does not carry over into later tests, even when an expectation fails.
  struct Restore {
    UINT codePage = machine::AnsiCodePage();
    ~Restore() { machine::SetAnsiCodePage(codePage); }
  } restore;
  machine::SetAnsiCodePage(1252);
  // A single byte, which code page 1252 reads as é.
  plugin_->BeginToolOperation("Caf\xE9");
  plugin_->EndToolOperation();
  EXPECT_EQ(document_->History().Steps().back().name, u"Café");
}

TEST_F(Bracket, EmptyNameDoesNothing) {
  // Neither an empty name nor null reaches the host at all, not even GetActiveDocument.
  EXPECT_CALLS(CallsOf([&] { plugin_->BeginToolOperation(""); }), {});
  EXPECT_CALLS(CallsOf([&] { plugin_->BeginToolOperation(nullptr); }), {});
}

TEST_F(Bracket, EndAfterTheDocumentClosedRaisesAtItsFirstStep) {
  plugin_->BeginToolOperation(Ansi(u"拆段落").c_str());
  session_->App().CloseDocument(document_->Id());
  // ADD_FAILURE is reached only if End returns normally; the logged calls show End stops after the
  // failing GetActiveDocument.
  const auto calls = CallsOf([&] {
    try {
      plugin_->EndToolOperation();
      ADD_FAILURE() << "no host error raised";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), E_POINTER);
    }
  });
  EXPECT_CALLS(calls, {kDocument});
}

// A Begin that fails before it read the units leaves them untouched; End then closes the
// undo group without setting units that were never saved.
TEST_F(Bracket, EndAfterABeginThatFailedBeforeReadingTheUnitsClosesTheGroupAndKeepsTheUnits) {
  // SaveState fails after BeginActionGroup has run, so Begin throws with the group still open and
  // before any unit has been read.
  session_->Failures().Add({R"(HostDocument.SaveState("kqm"))"});
  EXPECT_THROW(plugin_->BeginToolOperation(Ansi(u"圆角").c_str()), _com_error);
  EXPECT_TRUE(document_->History().GroupOpen());
  // The expected log has no GetUnitPair, unit reads or unit writes; only the notification, state,
  // batch-mode, refresh and group steps run.
  EXPECT_CALLS(CallsOf([&] { plugin_->EndToolOperation(); }),
               {kDocument, "HostDocument.SetDocumentNotifications(1)", kDocument,
                R"(HostDocument.RestoreState("kqm"))", "HostApplication.SetNotifications(1)",
                "HostApplication.SetBatchMode(0)", "HostApplication.RefreshWindows()", kDocument,
                "HostDocument.EndActionGroup()"});
  EXPECT_FALSE(document_->History().GroupOpen());
  EXPECT_EQ(document_->Unit(), kInch);
  EXPECT_EQ(document_->FirstUnit(), kInch);
  EXPECT_EQ(document_->SecondUnit(), kPoint);

  // The next bracket saves and restores its units as always.
  plugin_->BeginToolOperation(Ansi(u"圆角").c_str());
  plugin_->EndToolOperation();
  EXPECT_EQ(document_->Unit(), kInch);
  EXPECT_EQ(document_->SecondUnit(), kPoint);
  EXPECT_FALSE(document_->History().GroupOpen());
}

TEST_F(Bracket, AfterABeginThatFailedBeforeSavingUnitsEndClosesTheGroupAndLeavesTheUnits) {
  // An earlier bracket saved inches; this document is in points and must stay so.
  plugin_->BeginToolOperation("kqm");
  plugin_->EndToolOperation();
  document_->SetUnit(kPoint);
  // Here the failure entry gives the call name alone, without the argument text.
  session_->Failures().Add({"HostDocument.SaveState"});
  EXPECT_THROW(plugin_->BeginToolOperation(Ansi(u"拆段落").c_str()), _com_error);
  EXPECT_TRUE(document_->History().GroupOpen());
  EXPECT_CALLS(CallsOf([&] { plugin_->EndToolOperation(); }),
               {kDocument, "HostDocument.SetDocumentNotifications(1)", kDocument,
                R"(HostDocument.RestoreState("kqm"))", "HostApplication.SetNotifications(1)",
                "HostApplication.SetBatchMode(0)", "HostApplication.RefreshWindows()", kDocument,
                "HostDocument.EndActionGroup()"});
  EXPECT_FALSE(document_->History().GroupOpen());
  // End sets no unit, so Unit keeps kPoint rather than the inch saved by the earlier bracket, and
  // FirstUnit keeps the kInch from SetUp.
  EXPECT_EQ(document_->Unit(), kPoint);
  EXPECT_EQ(document_->FirstUnit(), kInch);
}

TEST_F(Bracket, BeginWithoutDocumentRaises) {
  session_->App().CloseDocument(document_->Id());
  // With no active document, Begin raises a _com_error instead of doing nothing.
  EXPECT_THROW(plugin_->BeginToolOperation("kqm"), _com_error);
}

}  // namespace
