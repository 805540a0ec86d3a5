// The common tool frame: the document and selection checks with their messages (Chinese
// while no tool window says otherwise), the silent checks of the random size, and the
// failure box when the bracket itself cannot open.
#include <functional>

#include "tool_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// A tool with its name for SCOPED_TRACE and a call that runs it with fixed arguments.
struct CheckedTool {
  const char* name;
  std::function<void(CVGAppPlugin&)> run;
};

const CheckedTool kCheckedTools[] = {
    {"ApplyCorners", [](CVGAppPlugin& p) { p.ApplyCorners(0, 1); }},
    {"SplitParagraphs", [](CVGAppPlugin& p) { p.SplitParagraphs(); }},
};

class ToolFrame : public ToolFixture {
 protected:
  // Check messages carry MB_OK with no icon, unlike the failure box; clearing after each lets the
  // loop expect one box per tool.
  void ExpectCheckMessage(const std::u16string& text) {
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    const auto& box = desktop::MessageBoxes()[0];
    EXPECT_EQ(box.owner, hostWindow_);
    EXPECT_EQ(box.caption, u"请联系Pandrel：");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
    desktop::ClearMessageBoxes();
  }
};

TEST_F(ToolFrame, WithoutADocumentEachCheckedToolShowsTheMessageAndLooksAtNothingElse) {
  session_->App().CloseDocument(Doc().Id());
  for (const CheckedTool& tool : kCheckedTools) {
    SCOPED_TRACE(tool.name);
    // Without a document the only calls are the documents' count, and nothing else is read.
    EXPECT_CALLS(CallsOf([&] { tool.run(*plugin_); }),
                 Calls{"HostApplication.GetDocuments()", "HostDocuments.GetCount()"});
    ExpectCheckMessage(u"没有打开的文档");
  }
}

TEST_F(ToolFrame, WithAnEmptySelectionEachCheckedToolShowsTheMessageAndChangesNothing) {
  // A shape exists but none is selected, so only the selection check fails.
  Rectangle(0, 10, 10, 0);
  Select({});
  const auto steps = Doc().History().Steps().size();
  for (const CheckedTool& tool : kCheckedTools) {
    SCOPED_TRACE(tool.name);
    EXPECT_CALLS(CallsOf([&] { tool.run(*plugin_); }), Checks());
    ExpectCheckMessage(u"至少选择一个对象");
  }
  // No undo step was added by any tool.
  EXPECT_EQ(Doc().History().Steps().size(), steps);
}

TEST_F(ToolFrame, RandomSizeChecksSilentlyAndMakesNoUndoGroup) {
  Rectangle(0, 10, 10, 0);
  Select({});
  const auto steps = Doc().History().Steps().size();
  // RandomSize reads the active document and the selection count, then stops with no box and no
  // undo step.
  EXPECT_CALLS(CallsOf([&] { plugin_->RandomSize(); }),
               Calls{"HostApplication.GetActiveDocument()", "HostApplication.GetSelection()",
                     "HostShape.GetShapes()", "HostShapes.GetCount()"});
  EXPECT_EQ(Doc().History().Steps().size(), steps);
  session_->App().CloseDocument(Doc().Id());
  // Without a document it stops after asking for the active document.
  EXPECT_CALLS(CallsOf([&] { plugin_->RandomSize(); }),
               Calls{"HostApplication.GetActiveDocument()"});
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(ToolFrame, ABracketThatCannotOpenIsClosedOnceAndReported) {
  Select({Rectangle(0, 10, 10, 0)});
  // SaveState fails as the bracket opens.
  session_->Failures().Add({"HostDocument.SaveState", 0, E_OUTOFMEMORY, "No room for the state"});
  const auto calls = CallsOf([&] { plugin_->SplitParagraphs(); });
  // The begun group ends exactly once and GetActivePage is never called; units are back at 3 and
  // the failure box shows the system's out-of-memory text.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostDocument.EndActionGroup()"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostApplication.GetActivePage()"), 0);
  ExpectBracketClosed(3);
  ExpectFailureBox(
      u"Not enough storage is available to complete this operation.,"
      u"HostDocument,No room for the state");
}

}  // namespace
