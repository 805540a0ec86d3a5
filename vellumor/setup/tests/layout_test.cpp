// Text measured against the place the templates give it: the missing-versions sentence in
// its window whatever the versions found, and the result dialog at the size its template
// makes in the dialog font.
#include "setup/resource.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

class Layout : public SetupTest {
 protected:
  // The sentence as the page's font static lays it out (its default face and cell height,
  // centred and broken at words) in its own client rectangle: the rectangle it needs.
  CRect SentenceNeeds(CRect* client) const {
    CWnd* label = window->GetPage()->GetDlgItem(IDC_MISSING_VERSIONS);
    CString text;
    label->GetWindowText(text);
    label->GetClientRect(client);
    CClientDC dc(label);
    CFont font;
    EXPECT_TRUE(font.CreateFont(8, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0,
                                u"MS Sans Serif"));
    CFont* old = dc.SelectObject(&font);
    CRect needs(0, 0, client->Width(), 0);
    dc.DrawText(text, &needs, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(old);
    return needs;
  }
};

TEST_F(Layout, MissingVersionsSentenceFitsItsWindowForNoneOneAndAllVersionsFound) {
  const struct {
    const char* name;
    std::vector<int> found;
    int lines;
  } cases[] = {{"none", {}, 2}, {"one", {4}, 2}, {"all", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int entry : c.found) AddHostEntry(entry);
    OpenMainWindow();
    CRect client;
    const CRect needs = SentenceNeeds(&client);
    EXPECT_LE(needs.Width(), client.Width()) << "no line runs off the right edge";
    EXPECT_LE(needs.Height(), client.Height()) << "no line is cut at the bottom";
    EXPECT_EQ(needs.Height(), c.lines * 13) << "lines of MS Sans Serif's 13-pixel cell";
    CloseMainWindow();
    window.reset();
  }
}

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
