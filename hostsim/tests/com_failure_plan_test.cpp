// Failures that tests plan: the chosen call of the chosen operation fails with the planned
// code and description, is logged as failed and changes nothing; other calls run as usual.
#include "com_test_support.h"

namespace hostsim::com {
namespace {

// Gives each test an open document and its active layer; Record and LastCallFailed read the
// session's model and call log directly, past the interfaces under test.
class PlannedFailures : public HostFixture {
 protected:
  PlannedFailures() {
    app_->CreateDocument();
    layer_ = app_->GetActiveLayer();
  }
  // Looks the host shape up in the active document's model by the id the interface reports, so a
  // test can see whether a failed call changed anything.
  const model::Shape& Record(const HostShapePtr& shape) {
    return session_->App().ActiveDocument()->Content().GetShape(
        static_cast<model::ShapeId>(shape->GetId()));
  }
  // Reads the newest log entry, so at least one call must have been logged first.
  bool LastCallFailed() const { return session_->App().Log().Calls().back().failed; }

  HostLayerPtr layer_;
};

TEST_F(PlannedFailures, TheChosenCallFailsWithTheCodeDescriptionAndSource) {
  HostShapePtr rect = layer_->CreateRectangle(0, 20, 20, 0, 0, 0, 0, 0);
  // The 1 lets one matching call through: the first Fillet below runs and only the second one
  // fails.
  session_->Failures().Add({"HostShape.Fillet", 1, E_ACCESSDENIED, "Fillet refused"});

  rect->Fillet(1, VARIANT_TRUE);
  EXPECT_FALSE(LastCallFailed());
  EXPECT_DOUBLE_EQ(Record(rect).cornerRadii[0], 1);

  try {
    rect->Fillet(3, VARIANT_TRUE);
    ADD_FAILURE() << "the planned failure did not happen";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_ACCESSDENIED);
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(e.Description())), u"Fillet refused");
    // The source names the interface that was called.
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(e.Source())), u"HostShape");
  }
  EXPECT_EQ(Calls().back(), "HostShape.Fillet(3, -1)");
  EXPECT_TRUE(LastCallFailed());
  EXPECT_DOUBLE_EQ(Record(rect).cornerRadii[0], 1);  // nothing changed

  rect->Fillet(2, VARIANT_TRUE);  // a planned failure happens once
  EXPECT_DOUBLE_EQ(Record(rect).cornerRadii[0], 2);
  // The used plan is dropped from the list, which leaves it empty.
  EXPECT_TRUE(session_->Failures().Empty());
}

TEST_F(PlannedFailures, AnExceptionLeavesTheCallBeforeItReachesTheHost) {
  HostShapePtr rect = layer_->CreateRectangle(0, 20, 20, 0, 0, 0, 0, 0);
  // With FailureKind::Exception the planned description becomes the what() of a std::runtime_error
  // instead of an HRESULT.
  session_->Failures().Add(
      {"HostShape.Fillet", 1, E_FAIL, "No memory left", FailureKind::Exception});
  rect->Fillet(1, VARIANT_TRUE);
  // The count is taken before the failing call so the check below shows that call was never
  // logged.
  const std::size_t logged = Calls().size();
  try {
    rect->Fillet(3, VARIANT_TRUE);
    ADD_FAILURE() << "the planned failure did not happen";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No memory left");
  }
  EXPECT_EQ(Calls().size(), logged);
  EXPECT_DOUBLE_EQ(Record(rect).cornerRadii[0], 1);  // nothing changed
  rect->Fillet(2, VARIANT_TRUE);                     // once
  EXPECT_DOUBLE_EQ(Record(rect).cornerRadii[0], 2);
  EXPECT_TRUE(session_->Failures().Empty());
}

TEST_F(PlannedFailures, OnlyTheNamedInterfaceAndOperationFail) {
  HostShapePtr rect = layer_->CreateRectangle(0, 20, 20, 0, 0, 0, 0, 0);
  HostShapeRangePtr range = app_->CreateShapeRange();
  range->Add(rect);
  session_->Failures().Add({"HostShapeRange.Fille"});  // a name cut short names nothing
  session_->Failures().Add({"HostShapeRange.Fillet(2"});
  session_->Failures().Add({"HostShapeRange.Fillet"});
  // Trace: calls on HostShape never match a HostShapeRange plan; the cut name matches nothing; the
  // first range Fillet(1) meets the plain-name plan, fails with its default E_FAIL and uses it up;
  // the next Fillet(1) meets nothing left; Fillet(2) meets the plan whose text carries the start
  // of the arguments.
  EXPECT_EQ(RaisedCode([&] { rect->Fillet(1, VARIANT_TRUE); }), S_OK);
  EXPECT_EQ(RaisedCode([&] { rect->Scallop(1, VARIANT_TRUE); }), S_OK);
  EXPECT_EQ(RaisedCode([&] { range->Fillet(1, VARIANT_TRUE); }), E_FAIL);
  EXPECT_EQ(RaisedCode([&] { range->Fillet(1, VARIANT_TRUE); }), S_OK);
  EXPECT_EQ(RaisedCode([&] { range->Fillet(2, VARIANT_TRUE); }), E_FAIL);  // these arguments
}

TEST_F(PlannedFailures, AnOperationWithAResultGivesNoneAndSeveralPlansCountEachCall) {
  // Each plan counts matching calls on its own: the first call fails by the index-0 plan, the
  // second is the second call the index-1 plan has seen and fails with the default E_FAIL, and the
  // third meets neither.
  session_->Failures().Add({"HostApplication.GetActiveLayer", 0, E_POINTER, "no layer"});
  session_->Failures().Add({"HostApplication.GetActiveLayer", 1});
  HostLayer* raw = nullptr;
  // Through the raw_ form the planned code is the return value, and the out pointer stays null.
  EXPECT_EQ(app_->raw_GetActiveLayer(&raw), E_POINTER);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(RaisedCode([&] { app_->GetActiveLayer(); }), E_FAIL);
  EXPECT_EQ(RaisedCode([&] { app_->GetActiveLayer(); }), S_OK);
  EXPECT_TRUE(session_->Failures().Empty());
}

}  // namespace
}  // namespace hostsim::com
