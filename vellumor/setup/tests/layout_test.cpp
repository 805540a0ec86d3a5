// Text measured against the place the templates give it: the missing-versions sentence in
// its window whatever the versions found, and the result dialog at the size its template
// makes in the dialog font.
#include <suite_testing/case_name.h>

#include <algorithm>
#include <vector>

#include "setup/resource.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

class Layout : public SetupTest {
 protected:
  // Where the sentence's lines reach, as the page's font static lays them out (its default
  // face and cell height, centred and broken at words in its client rectangle), in the main
  // window's client coordinates; its height is the lines' height.
  CRect SentenceExtent() const {
    CWnd* label = window_->GetPage()->GetDlgItem(IDC_MISSING_VERSIONS);
    CString text;
    label->GetWindowText(text);
    CRect client;
    label->GetClientRect(&client);
    CClientDC dc(label);
    CFont font;
    EXPECT_TRUE(font.CreateFont(8, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0,
                                u"MS Sans Serif"));
    CFont* old = dc.SelectObject(&font);
    CRect needs(0, 0, client.Width(), 0);
    dc.DrawText(text, &needs, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(old);
    CRect extent((client.Width() - needs.Width()) / 2, 0, 0, needs.Height());
    extent.right = extent.left + needs.Width();
    label->MapWindowPoints(window_.get(), &extent);
    return extent;
  }
};

struct FoundCase {
  const char* name;
  std::vector<int> found;  // the host entries installed
};

class SentenceLayout : public Layout, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(SentenceLayout, MissingVersionsSentenceFitsItsWindow) {
  for (int entry : GetParam().found) AddHostEntry(entry);
  OpenMainWindow();
  CRect label, client;
  window_->GetPage()->GetDlgItem(IDC_MISSING_VERSIONS)->GetWindowRect(&label);
  window_->ScreenToClient(&label);
  window_->GetClientRect(&client);
  const CRect extent = SentenceExtent();
  // The label reaches past the main window's bottom edge: its lines must end above it.
  EXPECT_GE(extent.left, label.left) << "no line runs off the label's left edge";
  EXPECT_LE(extent.right, label.right) << "no line runs off the label's right edge";
  EXPECT_LE(extent.bottom, std::min(label.bottom, client.bottom)) << "no line is cut at the bottom";
}

const FoundCase kFound[] = {
    {"none", {}}, {"one", {4}}, {"X7_and_X8_64", {3, 8}}, {"all", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
INSTANTIATE_TEST_SUITE_P(Versions, SentenceLayout, ::testing::ValuesIn(kFound),
                         suite_testing::CaseName());

TEST_F(Layout, ResultDialogIsThreeHundredFiftyByTwoHundred) {
  AddHostEntry(4);
  OpenMainWindow();
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->rect.Width(), 350);
  EXPECT_EQ(result->rect.Height(), 200);
}

}  // namespace
}  // namespace setup_test
