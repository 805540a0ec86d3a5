// The capture window driven by injected input: the drag and its rectangle, the information
// box, the saved picture and the clipboard, the reversed drag, Esc, the right button, Enter,
// the language line, the cursors, the hint box out of repaints, and the bitmap header.
#include <desktop/cursor.h>
#include <desktop/input.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "capture_fixture.h"
#include "parvane/capture/bitmap_file.h"
#include "parvane/capture/resource.h"
#include "parvane/qr/text_conversions.h"

namespace {

class CaptureWindow : public CaptureFixture {
 protected:
  // The pattern is painted before any capture window opens, so the window's frozen copy of the
  // screen holds it.
  void SetUp() override {
    PaintScreen();
    MakeCaptureFolder();
  }
  // Runs a capture window with these steps; its DoModal result. First the pointer passes
  // twice over the hint box in the top-left corner, which sends the box to the right, out of
  // the way, as it does for a user.
  INT_PTR Capture(std::vector<Step> steps, bool hintOutOfTheWay = true) {
    // The first move reaches the box at (10, 10) and the second sends it to the right, as
    // TheHintBoxIsLeftOutOfRepaintsAndDodgesThePointer shows; the last move takes the pointer away
    // from it.
    if (hintOutOfTheWay) {
      steps.insert(steps.begin(), [] {
        desktop::InjectMouseMove({60, 60});
        desktop::InjectMouseMove({61, 61});
        desktop::InjectMouseMove({700, 600});
      });
    }
    INT_PTR result = 0;
    // DoModal runs inside WithSteps, so the steps are carried out from the dialog's own modal loop
    // each time it goes idle.
    WithSteps(steps, [&] {
      CCatchScreenDlg dialog;
      result = dialog.DoModal();
    });
    return result;
  }
  static CCatchScreenDlg& Window() {
    CCatchScreenDlg* window = RunningCaptureWindow();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  static CString Hint() {
    CString text;
    Window().m_hintBox.GetWindowText(text);
    return text;
  }
  // Gives 0 when the current cursor is not one that DescribeCursor knows.
  static WORD CursorId() {
    const auto identity = desktop::DescribeCursor(GetCursor());
    return identity ? identity->id : 0;
  }
  // Puts `data` on the clipboard as a program's window would.
  static void PutOnClipboard(UINT format, HANDLE data) {
    // The clipboard is opened by a hidden window of its own, which is destroyed once the data is
    // set.
    HWND owner = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 nullptr);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // When SetClipboardData succeeds, the system owns `data` from then on, so the caller never
    // frees it.
    EXPECT_NE(SetClipboardData(format, data), nullptr);
    CloseClipboard();
    DestroyWindow(owner);
  }
  // The hint box's pixels on the screen, row after row.
  static std::vector<COLORREF> HintBoxPixels() {
    CMyEdit& box = RunningCaptureWindow()->m_hintBox;
    CRect client;
    box.GetClientRect(&client);
    box.ClientToScreen(&client);
    return ScreenPixels(client);
  }
  static void PutTextOnClipboard() {
    // 8 bytes hold three UTF-16 characters and the terminator.
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 8);
    std::memcpy(GlobalLock(text), u"old", 8);
    GlobalUnlock(text);
    PutOnClipboard(CF_UNICODETEXT, text);
  }
};

TEST_F(CaptureWindow, ADragAndADoubleClickSaveTheAreaOfTheFrozenScreen) {
  PutTextOnClipboard();
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  const INT_PTR result = Capture({
      [] {
        EXPECT_TRUE(Window().GetExStyle() & WS_EX_TOPMOST);
        CRect window;
        Window().GetWindowRect(&window);
        EXPECT_EQ(window,
                  CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        // The button is pressed but not released, so the next step sees the window in the middle
        // of a drag.
        desktop::InjectMouseDown(desktop::MouseButton::Left, {100, 100});
        desktop::InjectMouseMove({300, 250});
      },
      [] {
        CCatchScreenDlg& w = Window();
        // The rectangle starts one pixel past the press point (100, 100) and ends at the pointer
        // (300, 250).
        EXPECT_EQ(w.m_tracker.m_rect, CRect(101, 101, 300, 250));
        EXPECT_TRUE(w.m_bButtonDown && w.m_bDragging && w.m_bHasSelection);
        EXPECT_NE(Hint().Find(u"松开鼠标左键确定截取范围"), -1);
        CRect trueRect;
        w.m_tracker.GetTrueRect(&trueRect);
        const auto lines = InfoBoxLines(trueRect, CPoint(300, 250));
        // InfoBoxLines takes its figures from the true rectangle, which is larger than m_rect (199
        // x 149 here).
        EXPECT_EQ(lines, (std::array<CString, 6>{u" 顶点位置 ", u" (100,100)", u" 矩形大小 ",
                                                 u" (201,151)", u" 光标坐标 ", u" (300,250)"}));
        // The box lies above and right of the cursor, outlined in grey.
        HDC screen = GetDC(nullptr);
        // InfoBoxRect puts the box's left at x + 3 and its bottom at y - 3, so for the cursor
        // (300, 250) the box's left edge is column 303 and its last row is 246.
        EXPECT_EQ(GetPixel(screen, 303, 240), RGB(0x93, 0x93, 0x93));
        EXPECT_EQ(GetPixel(screen, 310, 246), RGB(0x93, 0x93, 0x93));
        ReleaseDC(nullptr, screen);
        desktop::InjectMouseUp(desktop::MouseButton::Left, {300, 250});
        desktop::InjectMouseMove({250, 200});  // the hint follows the pointer
        // The screen changes under the window; the frozen picture does not.
        HDC live = GetDC(nullptr);
        const RECT spot{150, 150, 160, 160};
        // A black square is painted on the live screen at (150, 150) to (160, 160), inside the
        // selected area.
        FillRect(live, &spot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(nullptr, live);
      },
      [] {
        EXPECT_FALSE(Window().m_bButtonDown || Window().m_bDragging);
        EXPECT_NE(Hint().Find(u"截取范围内双击鼠标左键保存图像"), -1);
        // The tracker's line lies around the rectangle; the information box is gone.
        HDC screen = GetDC(nullptr);
        // Column 100 lies just left of the rectangle, where the tracker draws its line.
        EXPECT_EQ(GetPixel(screen, 100, 175), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(screen, 303, 240), PatternAt(303, 240));
        ReleaseDC(nullptr, screen);
        // A double-click inside the rectangle saves it and ends the window with IDOK.
        desktop::InjectDoubleClick({200, 175});
      },
  });
  EXPECT_EQ(result, IDOK);

  const auto picture = ReadCapturedPicture(CaptureFile());
  ASSERT_TRUE(picture.has_value());
  // 199 = 300 - 101 and 149 = 250 - 101: the saved area is m_rect.
  EXPECT_EQ(picture->width, 199);
  EXPECT_EQ(picture->height, 149);
  EXPECT_EQ(picture->bitsPerPixel, 32);
  EXPECT_EQ(picture->pixelOffset, 54u);
  // 54 + 199 * 149 * 4 = 118658 bytes: the headers and then 32-bit pixels with no colour table.
  EXPECT_EQ(picture->fileSize, 54u + 199 * 149 * 4);
  // Picture point (50, 50) is screen (151, 151), inside the black square painted after the freeze;
  // it still matches the pattern, so the picture comes from the frozen copy.
  for (POINT p : {POINT{0, 0}, POINT{198, 148}, POINT{50, 50}, POINT{120, 7}})
    EXPECT_EQ(picture->At(p.x, p.y), PatternAt(101 + p.x, 101 + p.y)) << p.x << "," << p.y;

  // The clipboard holds the area now; the text it held is gone.
  ASSERT_TRUE(OpenClipboard(nullptr));
  HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  // Putting the bitmap on the clipboard emptied it first, so the text put there before the capture
  // is gone.
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  BITMAP size{};
  ASSERT_NE(GetObjectW(bitmap, sizeof size, &size), 0);
  EXPECT_EQ(size.bmWidth, 199);
  EXPECT_EQ(size.bmHeight, 149);
  CloseClipboard();
}

TEST_F(CaptureWindow, AReversedDragIsEmptyAndSavesWhatTheClipboardHeld) {
  // A 7 x 5 bitmap on the clipboard before the capture.
  HDC screen = GetDC(nullptr);
  HBITMAP held = CreateCompatibleBitmap(screen, 7, 5);
  ReleaseDC(nullptr, screen);
  PutOnClipboard(CF_BITMAP, held);

  const INT_PTR result = Capture({
      [] {
        // The drag runs up and to the left, so the rectangle's left and top end up greater than
        // its right and bottom.
        desktop::InjectDrag({300, 250}, {100, 100});
      },
      [] {
        // Left and top are one past the press point (300, 250); right and bottom are the release
        // point.
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(301, 251, 100, 100));
        desktop::InjectDoubleClick({200, 175});
      },
  });
  EXPECT_EQ(result, IDOK);
  const auto picture = ReadCapturedPicture(CaptureFile());
  ASSERT_TRUE(picture.has_value());
  // The saved file is 7 x 5, the size of the bitmap that was on the clipboard, not the size of any
  // area of the screen.
  EXPECT_EQ(picture->width, 7);
  EXPECT_EQ(picture->height, 5);
}

TEST_F(CaptureWindow, EscAndTheRightButtonRemoveTheRectangleThenEnd) {
  for (const bool rightButton : {false, true}) {
    SCOPED_TRACE(rightButton ? "right button" : "Esc");
    // Right clicks far apart, so that two are never one double-click.
    POINT rightAt{600, 500};
    const auto leave = [rightButton, &rightAt] {
      if (rightButton) {
        desktop::InjectClick(rightAt, desktop::MouseButton::Right);
        // Each right click lands 50 pixels further right than the last.
        rightAt.x += 50;
      } else {
        desktop::InjectKey(VK_ESCAPE);
      }
    };
    const INT_PTR result = Capture({
        [] {
          desktop::InjectDrag({100, 100}, {300, 250});
        },
        [&] {
          EXPECT_TRUE(Window().m_bHasSelection);
          leave();
          desktop::InjectMouseMove({650, 550});
        },
        [&] {
          EXPECT_FALSE(Window().m_bHasSelection);
          // With the selection removed, the tracker's rectangle goes back to (-1, -1, -1, -1).
          EXPECT_EQ(Window().m_tracker.m_rect, CRect(-1, -1, -1, -1));
          EXPECT_NE(Hint().Find(u"按下鼠标左键拖选截取范围"), -1) << "back to the start";
          // The second Esc or right click, now with no rectangle, ends the window with IDCANCEL.
          leave();
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(CaptureFile())) << "nothing is saved";
  }
}

TEST_F(CaptureWindow, EnterLeavesTheWindowOpen) {
  Capture({
      [] { desktop::InjectKey(VK_RETURN); },
      [] {
        // Enter does not end the modal loop, so the window is still shown for the Esc that
        // follows.
        EXPECT_TRUE(Window().IsWindowVisible());
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

TEST_F(CaptureWindow, SpaceCyclesTheRecognitionLanguageLine) {
  // Three presses of Space go through three languages, and the fourth line shows the cycle back at
  // the first.
  const char16_t* lines[] = {u"当前识别语种为中文简体", u"当前识别语种为台湾繁体",
                             u"当前识别语种为日语", u"当前识别语种为中文简体"};
  std::vector<Step> steps;
  for (const char16_t* line : lines) {
    steps.push_back([line] {
      EXPECT_NE(Hint().Find(line), -1) << ToUtf8Bytes(line);
      EXPECT_NE(Hint().Find(u"\u3000单击空格键切换识别语种"), -1);
      desktop::InjectKey(VK_SPACE);
    });
  }
  steps.push_back([] { desktop::InjectKey(VK_ESCAPE); });
  Capture(steps);
}

TEST_F(CaptureWindow, TheHintTellsThePixelUnderTheCursor) {
  Capture({
      [] {
        desktop::InjectMouseMove({400, 300});
      },
      [] {
        const COLORREF c = PatternAt(400, 300);
        CString pixel;
        pixel.Format(u" ◆当前像素RGB (%d,%d,%d)\r\n", GetRValue(c), GetGValue(c), GetBValue(c));
        // The pixel line sits at index 6, after three "\r\n" pairs of two characters each.
        EXPECT_EQ(Hint().Find(pixel), 6) << "after three line breaks";
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

TEST_F(CaptureWindow, TheCursorFollowsWhatIsUnderIt) {
  struct Place {
    POINT point;
    WORD cursor;
  };
  // The rectangle (101, 101, 300, 250) with its handles inside.
  const Place places[] = {{{600, 600}, IDC_CURSOR_SELECT},    {{200, 175}, IDC_CURSOR_MOVE},
                          {{102, 102}, IDC_CURSOR_SIZE_NWSE}, {{298, 248}, IDC_CURSOR_SIZE_NWSE},
                          {{298, 102}, IDC_CURSOR_SIZE_NESW}, {{102, 248}, IDC_CURSOR_SIZE_NESW},
                          {{200, 102}, IDC_CURSOR_SIZE_NS},   {{102, 175}, IDC_CURSOR_SIZE_WE}};
  // The first move gives the window a cursor position before anything is checked.
  std::vector<Step> steps = {[] { desktop::InjectMouseMove({50, 400}); }};
  steps.push_back([] {
    EXPECT_EQ(CursorId(), IDC_CURSOR_SELECT) << "no rectangle yet";
    desktop::InjectDrag({100, 100}, {300, 250});
  });
  for (const Place& place : places) {
    // The move and the check are separate steps, so the window handles the move before the cursor
    // is read.
    steps.push_back([place] { desktop::InjectMouseMove(place.point); });
    steps.push_back(
        [place] { EXPECT_EQ(CursorId(), place.cursor) << place.point.x << "," << place.point.y; });
  }
  steps.push_back([] {
    // Over the hint box, whatever the rectangle.
    CRect hint;
    Window().m_hintBox.GetWindowRect(&hint);
    desktop::InjectMouseMove(hint.CenterPoint());
  });
  steps.push_back([] {
    EXPECT_EQ(CursorId(), IDC_CURSOR_SELECT);
    desktop::InjectKey(VK_ESCAPE);
    // The first Esc removes the rectangle and the second ends the window.
    desktop::InjectKey(VK_ESCAPE);
  });
  Capture(steps);
}

TEST_F(CaptureWindow, TheTrackerMovesAndResizesTheRectangle) {
  Capture({
      [] {
        desktop::InjectDrag({100, 100}, {300, 250});
      },
      [] {
        ASSERT_EQ(Window().m_tracker.m_rect, CRect(101, 101, 300, 250));
        // A drag from inside moves the rectangle by (+50, +30): (101, 101, 300, 250) becomes (151,
        // 131, 350, 280).
        desktop::InjectDrag({200, 175}, {250, 205});  // inside: moves it
      },
      [] {
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(151, 131, 350, 280));
        EXPECT_FALSE(Window().m_bButtonDown || Window().m_bDragging);
        // (348, 278) lies on the bottom-right handle of the moved rectangle; dragging it by (+50,
        // +20) moves only that corner, to (400, 300).
        desktop::InjectDrag({348, 278}, {398, 298});  // the bottom-right handle: resizes it
      },
      [] {
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(151, 131, 400, 300));
        // (153, 215) lies on the left handle, 2 pixels in from left 151; dragging it 20 pixels
        // left gives a left edge of 131 and leaves the other edges where they were.
        desktop::InjectDrag({153, 215}, {133, 215});  // the left handle: only the left edge
      },
      [] {
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(131, 131, 400, 300));
        EXPECT_TRUE(Window().m_bHasSelection);
        desktop::InjectKey(VK_ESCAPE);
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

TEST_F(CaptureWindow, APressOutsideTheRectangleDoesNothing) {
  Capture({
      [] {
        desktop::InjectDrag({100, 100}, {300, 250});
      },
      [] {
        // The press and the move fall outside the rectangle and its handles, so no drag starts and
        // the rectangle stays as it was.
        desktop::InjectMouseDown(desktop::MouseButton::Left, {600, 500});
        desktop::InjectMouseMove({700, 560});
      },
      [] {
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(101, 101, 300, 250));
        EXPECT_FALSE(Window().m_bDragging);
        EXPECT_TRUE(Window().m_bHasSelection);
        desktop::InjectMouseUp(desktop::MouseButton::Left, {700, 560});
        desktop::InjectKey(VK_ESCAPE);
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

TEST_F(CaptureWindow, EscWhileDraggingEndsTheDrag) {
  Capture({
      [] {
        desktop::InjectMouseDown(desktop::MouseButton::Left, {100, 100});
        desktop::InjectMouseMove({300, 250});
      },
      [] {
        ASSERT_TRUE(Window().m_bDragging && Window().m_bHasSelection);
        desktop::InjectKey(VK_ESCAPE);
        // The button is still held after Esc; the move shows that the drag does not begin again.
        desktop::InjectMouseMove({350, 300});  // the button still held
      },
      [] {
        EXPECT_FALSE(Window().m_bDragging);
        EXPECT_FALSE(Window().m_bHasSelection) << "no new rectangle follows the pointer";
        EXPECT_EQ(Window().m_tracker.m_rect, CRect(-1, -1, -1, -1));
        desktop::InjectMouseUp(desktop::MouseButton::Left, {350, 300});
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

TEST_F(CaptureWindow, APressWithoutAMoveLeavesOnlyThePixelLineInTheHint) {
  Capture({
      [] {
        desktop::InjectMouseDown(desktop::MouseButton::Left, {400, 300});
        // The Space key makes the hint be written again while dragging is set and there is no
        // selection yet.
        desktop::InjectKey(VK_SPACE);  // the hint is written again, the drag not yet moved
      },
      [] {
        ASSERT_TRUE(Window().m_bDragging && !Window().m_bHasSelection);
        const COLORREF c = PatternAt(400, 300);
        CString expected;
        expected.Format(u"\r\n\r\n\r\n ◆当前像素RGB (%d,%d,%d)\r\n", GetRValue(c), GetGValue(c),
                        GetBValue(c));
        // The space goes on to the box as a typed character; the rest is the pixel line.
        EXPECT_EQ(Hint().Right(expected.GetLength()), expected);
        // Remove returns how many characters it took out: exactly one bullet shows that only the
        // pixel line is present.
        EXPECT_EQ(Hint().Remove(u'◆'), 1) << "no line of another state";
        desktop::InjectMouseUp(desktop::MouseButton::Left, {400, 300});
        desktop::InjectKey(VK_ESCAPE);
      },
  });
}

// HintText always starts with three line breaks and the pixel line. A drag with no selection adds
// nothing more; the other states add their own lines, and the language argument picks the language
// line shown when no button is down and no selection exists.
TEST(HintText, EachStateHasItsLines) {
  const CString pixel = u"\r\n\r\n\r\n ◆当前像素RGB (1,2,3)\r\n";
  struct {
    BOOL dragging, hasSelection;
    int language;
    const char16_t* rest;
  } cases[] = {
      {TRUE, TRUE, 1, u"\r\n ◆松开鼠标左键确定截取范围\r\n ◆按ESC键退出"},
      {TRUE, FALSE, 1, u""},
      {FALSE, FALSE, 2,
       u"\r\n ◆按下鼠标左键拖选截取范围\r\n\r\n ◆按ESC键或鼠标右键退出"
       u"\r\n\r\n ◆当前识别语种为台湾繁体\r\n\u3000单击空格键切换识别语种"},
      {FALSE, TRUE, 3,
       u"\r\n ◆用鼠标左键调整截取范围的\r\n 大小和位置\r\n "
       u"◆截取范围内双击鼠标左键保存图像，结束操作\r\n ◆点击鼠标右键重新选择"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HintText(RGB(1, 2, 3), c.dragging, c.hasSelection, c.language), pixel + c.rest)
        << c.dragging << c.hasSelection;
  }
}

TEST_F(CaptureWindow, TheHintBoxIsLeftOutOfRepaintsAndDodgesThePointer) {
  Capture({
              [] {
                CCatchScreenDlg& w = Window();
                CRect hint;
                w.m_hintBox.GetWindowRect(&hint);
                EXPECT_EQ(hint.TopLeft(), CPoint(10, 10));
                // Validating the whole window first leaves in the update region only what
                // InvalidateOutsideHint adds.
                w.ValidateRect(nullptr);
                w.InvalidateOutsideHint();
                CRgn update;
                // GetUpdateRgn copies into a region that already exists, so an empty one is
                // created first.
                update.CreateRectRgn(0, 0, 0, 0);
                ::GetUpdateRgn(w.m_hWnd, update, FALSE);
                EXPECT_FALSE(update.PtInRegion(hint.CenterPoint()));
                EXPECT_FALSE(update.PtInRegion(hint.left, hint.top));
                // The window rectangle's right edge is exclusive, so the point at hint.right lies
                // outside the box and must be invalidated.
                EXPECT_TRUE(update.PtInRegion(hint.right, hint.CenterPoint().y));
                EXPECT_TRUE(update.PtInRegion(900, 700));
                // The first move over the box leaves it; the next sends it to the right.
                desktop::InjectMouseMove(hint.CenterPoint());
              },
              [] {
                CRect hint;
                Window().m_hintBox.GetWindowRect(&hint);
                EXPECT_EQ(hint.left, 10);
                desktop::InjectMouseMove(hint.CenterPoint() + CPoint(1, 1));
              },
              [] {
                CRect hint;
                Window().m_hintBox.GetWindowRect(&hint);
                // The box moves to 180 pixels from the screen's right edge and stays at the top,
                // 10.
                EXPECT_EQ(hint.left, GetSystemMetrics(SM_CXSCREEN) - 180);
                EXPECT_EQ(hint.top, 10);
                desktop::InjectKey(VK_ESCAPE);
              },
          },
          false);
}

// Lines of `letter` filling the box, wider and taller than it.
CString HintLines(const char16_t* letter) {
  // 30 lines of 30 letters overrun the box both ways, so every pixel of the box is covered by
  // text.
  CString text;
  for (int line = 0; line < 30; ++line) {
    for (int i = 0; i < 30; ++i) text += letter;
    text += u"\r\n";
  }
  return text;
}

TEST_F(CaptureWindow, EveryPaintOfTheHintBoxShowsOnlyItsCurrentText) {
  // The pixels are taken after a wide text and then a narrow one were painted over each other;
  // they must equal a paint of the narrow text alone.
  std::vector<COLORREF> afterTwoTexts;
  Capture({[] {
             Window().m_hintBox.SetWindowText(HintLines(u"W"));
             Window().m_hintBox.UpdateWindow();
           },
           [] {
             Window().m_hintBox.SetWindowText(HintLines(u"i"));
             Window().m_hintBox.UpdateWindow();
           },
           [&] {
             afterTwoTexts = HintBoxPixels();
             // The same text painted afresh, the box shown anew over the frozen screen.
             CMyEdit& box = Window().m_hintBox;
             // Hiding the box and showing it again repaints it from scratch over the frozen
             // screen, which gives the clean picture to compare with.
             box.ShowWindow(SW_HIDE);
             box.SetWindowText(HintLines(u"i"));
             box.ShowWindow(SW_SHOW);
             box.UpdateWindow();
           },
           [&] {
             const std::vector<COLORREF> fresh = HintBoxPixels();
             // The ground is dark; the white text, smoothed, is light.
             EXPECT_GT(std::count_if(fresh.begin(), fresh.end(),
                                     [](COLORREF c) { return GetRValue(c) > 0xC0; }),
                       100)
                 << "the text is there";
             EXPECT_TRUE(afterTwoTexts == fresh) << "the earlier text shows through";
             desktop::InjectKey(VK_ESCAPE);
           }},
          false);
}

TEST_F(CaptureWindow, TheTemplateSizesTheHintBoxWhichStandsInTheCorner) {
  Capture({[] {
            CCatchScreenDlg& w = Window();
            // The template's place, whose size the box keeps when it moves to the corner.
            CRect place(79, 55, 79 + 115, 55 + 97);
            ASSERT_TRUE(MapDialogRect(w.m_hWnd, &place));
            CRect hint;
            w.m_hintBox.GetWindowRect(&hint);
            EXPECT_EQ(hint, CRect(10, 10, 10 + place.Width(), 10 + place.Height()));
            desktop::InjectKey(VK_ESCAPE);
          }},
          false);
}

// InfoBoxRect's box is 80 wide and 6 lines of 10 high. It normally lies at (x + 3, y - 63, x + 83,
// y - 3): (500, 400) gives (503, 337, 583, 397). The box flips to the left once x + 80 reaches
// 1920, and below once y - 60 is 0 or less.
TEST(InfoBox, ItFlipsNearTheRightAndTopEdges) {
  struct {
    POINT cursor;
    CRect box;
  } cases[] = {
      {{500, 400}, CRect(503, 400 - 60 - 3, 583, 397)},
      {{1850, 400}, CRect(1850 - 80 - 3, 337, 1847, 397)},  // x + w reaches the width
      {{1840, 400}, CRect(1840 - 80 - 3, 337, 1837, 397)},  // x + w is the width exactly
      {{1839, 400}, CRect(1842, 337, 1922, 397)},           // one short of it
      {{500, 60}, CRect(503, 63, 583, 123)},                // y - 6L is 0
      {{500, 61}, CRect(503, 61 - 60 - 3, 583, 58)},
      {{1900, 20}, CRect(1817, 23, 1897, 83)},  // both
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InfoBoxRect(c.cursor, 80, 10, 1920), c.box) << c.cursor.x << "," << c.cursor.y;
  }
}

TEST(BitmapHeader, DepthClassesImageSizesAndColourTables) {
  // Colours: 2 to the power planes * bits up to 16 bits, and 0 for 24 and 32. Image size: rows of
  // ((10 * planes * bits + 31) / 32) * 4 bytes, times 3 rows. At 4 bits that is (71 / 32) * 4 = 8,
  // then 8 * 3 = 24. The colour table takes 4 bytes for each colour.
  struct {
    WORD planes, bits;
    DWORD colours, imageSize;
    size_t infoSize;
  } cases[] = {
      {1, 1, 2, 4 * 3, 40 + 2 * 4},
      {1, 4, 16, 8 * 3, 40 + 16 * 4},
      {1, 8, 256, 12 * 3, 40 + 256 * 4},
      {1, 16, 65536, 20 * 3, 40 + 65536 * 4},
      {1, 24, 0, 32 * 3, 40},
      {1, 32, 0, 40 * 3, 40},
      {2, 2, 16, 8 * 3, 40 + 16 * 4},  // planes count too
  };
  for (const auto& c : cases) {
    // The BITMAP describes 10 x 3 pixels, with no row width and no bits pointer.
    BITMAP bitmap{0, 10, 3, 0, c.planes, c.bits, nullptr};
    const std::vector<BYTE> info = MakeBitmapInfo(bitmap);
    ASSERT_EQ(info.size(), c.infoSize) << c.bits;
    BITMAPINFOHEADER header;
    std::memcpy(&header, info.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 10);
    EXPECT_EQ(header.biHeight, 3);
    EXPECT_EQ(header.biBitCount, c.bits);
    EXPECT_EQ(header.biClrUsed, c.colours) << c.bits;
    EXPECT_EQ(header.biSizeImage, c.imageSize) << c.bits;
    EXPECT_EQ(header.biXPelsPerMeter, 0);
    // Every byte of the colour table that follows the 40-byte header is zero.
    EXPECT_TRUE(std::all_of(info.begin() + 40, info.end(), [](BYTE b) { return b == 0; }));
  }
}

TEST_F(CaptureWindow, FilesOfFewColoursCarryTheirColourTable) {
  // A 10 x 3 one-bit picture: rows of alternate pixels, 0xAA 0x80 (in the file padded to 4).
  const BYTE rows[] = {0xAA, 0x80, 0xAA, 0x80, 0xAA, 0x80};  // rows of whole 16-bit words
  // CreateBitmap takes rows aligned to 16 bits, so each 10-pixel row uses 2 bytes.
  HBITMAP bitmap = CreateBitmap(10, 3, 1, 1, rows);
  BITMAP description{};
  ASSERT_NE(GetObjectW(bitmap, sizeof description, &description), 0);
  std::vector<BYTE> info = MakeBitmapInfo(description);
  HDC screen = GetDC(nullptr);
  ASSERT_TRUE(WriteBitmapFile(u"c:\\pandrel\\bmp\\cap.bmp", info, bitmap, screen));
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);

  std::ifstream in(CaptureFile(), std::ios::binary);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  const auto at32 = [&](size_t at) {
    return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                      file[at + 3] << 24);
  };
  // 62 = 14-byte file header + 40-byte info header + two 4-byte colours; three rows padded to 4
  // bytes each make the file 74 bytes.
  const std::uint32_t offset = 14 + 40 + 2 * 4;
  ASSERT_EQ(file.size(), offset + 3 * 4);
  EXPECT_EQ(at32(2), file.size()) << "the file size counts the colour table";
  EXPECT_EQ(at32(10), offset) << "the pixels follow the colour table";
  // biClrUsed lies 32 bytes into the info header.
  EXPECT_EQ(at32(14 + 32), 2u) << "two colours used";
  EXPECT_EQ(at32(54), 0x000000u) << "black";
  EXPECT_EQ(at32(58), 0xFFFFFFu) << "white";
  for (size_t row = 0; row < 3; ++row) {
    EXPECT_EQ(file[offset + 4 * row], 0xAA) << row;
    // Only the top two bits of the second byte are pixels 9 and 10, the last two of the row; the
    // mask ignores the padding bits.
    EXPECT_EQ(file[offset + 4 * row + 1] & 0xC0, 0x80) << row;
  }
}

TEST_F(CaptureWindow, WithoutTheCaptureFolderNothingIsWritten) {
  // With the folder removed, the drag and the double-click still finish the capture, but no file
  // appears.
  std::filesystem::remove_all(CaptureFile().parent_path());
  Capture({
      [] {
        desktop::InjectDrag({100, 100}, {300, 250});
      },
      [] {
        desktop::InjectDoubleClick({200, 175});
      },
  });
  EXPECT_FALSE(std::filesystem::exists(CaptureFile()));
}

}  // namespace
