// The hint box's text against its picture: every hint the capture window shows, in the box's
// own font (宋体 at 9 points) and broken at its width, fits the picture drawn behind it.
#include <desktop/input.h>

#include <algorithm>

#include "capture_fixture.h"
#include "parvane/capture/resource.h"

namespace {

// Each test starts from a painted screen and an existing capture folder, which SetUp makes before
// the capture window is opened.
class HintLayout : public CaptureFixture {
 protected:
  void SetUp() override {
    PaintScreen();
    MakeCaptureFolder();
  }
};

TEST_F(HintLayout, EveryHintFitsThePictureBehindIt) {
  // The first lambda runs as a step while the capture window is open and ends it with Escape. The
  // second lambda opens that window modally, so the assertions run against a live window.
  WithSteps(
      {[] {
        CCatchScreenDlg* window = RunningCaptureWindow();
        ASSERT_NE(window, nullptr);
        CMyEdit& box = window->m_hintBox;
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(IDB_CAPTURE_HINT));
        BITMAP size{};
        picture.GetBitmap(&size);
        CRect client;
        box.GetClientRect(&client);
        CClientDC dc(&box);
        // The font the box itself uses is selected, so DrawText measures the text as the box draws
        // it. The previous font is put back once the loop ends.
        CFont* old = dc.SelectObject(box.GetFont());
        // There are six states: the three languages with no drag and no selection, then three drag
        // and selection mixes in language 1.
        const struct {
          BOOL dragging;
          BOOL hasSelection;
          int language;
        } states[] = {{FALSE, FALSE, 1}, {FALSE, FALSE, 2}, {FALSE, FALSE, 3},
                      {TRUE, FALSE, 1},  {TRUE, TRUE, 1},   {FALSE, TRUE, 1}};
        for (const auto& s : states) {
          const CString text = HintText(RGB(255, 255, 255), s.dragging, s.hasSelection, s.language);
          SCOPED_TRACE(::testing::Message() << "dragging " << s.dragging << ", selection "
                                            << s.hasSelection << ", language " << s.language);
          // The rectangle starts at the client width with zero height. DT_CALCRECT with
          // DT_WORDBREAK grows the height to the wrapped text, and its width can pass the client
          // width when one word cannot break.
          CRect needs(0, 0, client.Width(), 0);
          dc.DrawText(text, &needs, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
          // The wrapped height must fit under whichever is smaller, the picture's height or the
          // box's client height.
          EXPECT_LE(needs.Height(), std::min<int>(size.bmHeight, client.Height()));
          EXPECT_LE(needs.Width(), size.bmWidth);
        }
        dc.SelectObject(old);
        desktop::InjectKey(VK_ESCAPE);
      }},
      [] {
        CCatchScreenDlg dialog;
        dialog.DoModal();
      });
}

}  // namespace
