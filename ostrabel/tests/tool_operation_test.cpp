// The bracket around each command, driven directly against the simulated host.
#include <hostsim/model/creation.h>
#include <hostsim/model/document.h>

#include "host_fixture.h"
#include "texts.h"
#include "tool_operation.h"

namespace {

using ostrabel::BeginToolOperation;
using ostrabel::EndToolOperation;

// The host calls BeginToolOperation makes when a document is open, in order. The active document
// is fetched again before each document call. The action group opens first, then state is saved as
// "kqm", all three units are set to 3, batch mode goes on (-1) and notifications off. A second
// SaveState with an empty name follows, and document notifications go off last.
const std::vector<std::string> kBegin = {
    "HostApplication.GetActiveDocument()",
    "HostApplication.GetActiveDocument()",
    "HostDocument.BeginActionGroup(\"文字转曲\")",
    "HostApplication.GetActiveDocument()",
    "HostDocument.SaveState(\"kqm\")",
    "HostApplication.GetActiveDocument()",
    "HostDocument.GetUnitPair()",
    "HostUnitPair.SetSecondUnit(3)",
    "HostApplication.GetActiveDocument()",
    "HostDocument.GetUnitPair()",
    "HostUnitPair.SetFirstUnit(3)",
    "HostApplication.GetActiveDocument()",
    "HostDocument.SetUnit(3)",
    "HostApplication.SetBatchMode(-1)",
    "HostApplication.SetNotifications(0)",
    "HostApplication.GetActiveDocument()",
    "HostDocument.SaveState(\"\")",
    "HostApplication.GetActiveDocument()",
    "HostDocument.SetDocumentNotifications(0)",
};

// The close runs roughly in reverse: document notifications come back on, "kqm" is restored,
// application notifications and batch mode are reset, windows are refreshed, and the action group
// is ended last.
const std::vector<std::string> kEnd = {
    "HostApplication.GetActiveDocument()",  "HostDocument.SetDocumentNotifications(-1)",
    "HostApplication.GetActiveDocument()",  "HostDocument.RestoreState(\"kqm\")",
    "HostApplication.SetNotifications(-1)", "HostApplication.SetBatchMode(0)",
    "HostApplication.RefreshWindows()",     "HostApplication.GetActiveDocument()",
    "HostDocument.EndActionGroup()",
};

class ToolOperationTest : public HostFixture {
 protected:
  void SetUp() override { StartHost(18); }
};

// With no active document, Begin stops after its single GetActiveDocument query.
TEST_F(ToolOperationTest, WithoutDocumentReturnsFalseAndDoesNothingMore) {
  EXPECT_FALSE(BeginToolOperation(*app_, ostrabel::kUndoToCurves));
  EXPECT_EQ(Calls("Host"), std::vector<std::string>{"HostApplication.GetActiveDocument()"});
}

TEST_F(ToolOperationTest, OpensAndClosesInTheOrderOfItsSteps) {
  NewDocument();
  // Clears the calls NewDocument made, so only the bracket's own calls are compared.
  ClearCalls();
  EXPECT_TRUE(BeginToolOperation(*app_, ostrabel::kUndoToCurves));
  EXPECT_CALLS(Calls("Host"), kBegin);
  EXPECT_TRUE(Model().BatchMode());
  EXPECT_FALSE(Model().Notifications());
  EXPECT_FALSE(Model().ActiveDocument()->Notifications());
  ClearCalls();
  EndToolOperation(*app_);
  EXPECT_CALLS(Calls("Host"), kEnd);
  EXPECT_FALSE(Model().BatchMode());
  EXPECT_TRUE(Model().Notifications());
  EXPECT_TRUE(Model().ActiveDocument()->Notifications());
}

// Starts from three different unit values, so the test shows that each one is reset to 3.
TEST_F(ToolOperationTest, LeavesEveryUnitInMillimetres) {
  hostsim::model::Document& doc = NewDocument();
  doc.SetUnit(1);
  doc.SetFirstUnit(14);
  doc.SetSecondUnit(4);
  // Uses ASSERT because End with no open bracket would not be a meaningful check.
  ASSERT_TRUE(BeginToolOperation(*app_, ostrabel::kUndoToText));
  EndToolOperation(*app_);
  EXPECT_EQ(doc.Unit(), 3);
  EXPECT_EQ(doc.FirstUnit(), 3);
  EXPECT_EQ(doc.SecondUnit(), 3);
  // Overwritten without being read first.
  EXPECT_TRUE(Calls("HostDocument.GetUnit(").empty());
  EXPECT_TRUE(Calls("HostUnitPair.Get").empty());
}

TEST_F(ToolOperationTest, MakesOneUndoStepNamedAfterTheCommand) {
  hostsim::model::Document& doc = NewDocument();
  const std::size_t before = doc.History().Steps().size();
  ASSERT_TRUE(BeginToolOperation(*app_, ostrabel::kUndoDeleteCurves));
  // Both rectangles are created inside one bracket, so they must fold into the single new history
  // step.
  hostsim::model::CreateRectangle(doc, DrawingLayer(doc), 0, 10, 10, 0);
  hostsim::model::CreateRectangle(doc, DrawingLayer(doc), 20, 10, 30, 0);
  EndToolOperation(*app_);
  ASSERT_EQ(doc.History().Steps().size(), before + 1);
  EXPECT_EQ(doc.History().Steps().back().name, u"删除曲线");
}

// No document is opened, so End's first document call fails. That failure surfaces as a _com_error
// carrying E_POINTER, and ADD_FAILURE runs only if nothing is thrown.
TEST_F(ToolOperationTest, EndWithoutDocumentFailsWithEPointer) {
  try {
    EndToolOperation(*app_);
    ADD_FAILURE() << "no host error";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_POINTER);
  }
}

}  // namespace
