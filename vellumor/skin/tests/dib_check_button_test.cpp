// The bitmap check box: the frame of the strip for each state through hover, press, release,
// leave, double click and space; its check state; the box and caption on screen.
#include <vector>

#include "skin/dib_check_button.h"
#include "skin/skin_pictures.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

constexpr int kBoxId = 218;

class CommandHost : public HostWindow {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED) ++clicks;
    return HostWindow::OnCommand(wParam, lParam);
  }
  int clicks = 0;
};

class DibCheckButton : public SkinTest {
 protected:
  void Make(int height = 20, LPCWSTR caption = u"X4") {
    ASSERT_TRUE(box_.Create(caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                            CRect(30, 40, 90, 40 + height), &host_, kBoxId));
    box_.SetTextColours(RGB(255, 255, 255), RGB(255, 255, 255));
    box_.Invalidate();
    desktop::PumpMessages();
  }
  void At(void (*act)(desktop::MouseButton, POINT), int x = 7, int y = 10) {
    act(desktop::MouseButton::Left, ScreenPoint(box_, x, y));
    desktop::PumpMessages();
  }
  void MoveTo(int x, int y) {
    desktop::InjectMouseMove(ScreenPoint(box_, x, y));
    desktop::PumpMessages();
  }
  int Check() { return static_cast<int>(box_.SendMessage(BM_GETCHECK)); }
  // The strip frame the screen shows at the box's place (y = 2 of a 20-pixel control), or -1.
  int FrameOnScreen(int top = 2) {
    const HBITMAP strip =
        LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_SKIN_CHECK_STRIP));
    HDC memory = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(memory, strip);
    int found = -1;
    for (int frame = 0; frame < 7 && found < 0; ++frame) {
      bool same = true;
      for (int y = 0; y < 15 && same; ++y) {
        for (int x = 0; x < 15 && same; ++x)
          same = GetPixel(memory, frame * 15 + x, y) == ScreenPixel(box_, x, top + y);
      }
      if (same) found = frame;
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(strip);
    return found;
  }

  CommandHost host_;
  CDibCheckButton box_;
};

TEST_F(DibCheckButton, IsAnOwnerDrawnAutomaticCheckBoxThatStartsOff) {
  Make();
  EXPECT_EQ(box_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(box_.GetFrame(), 1);
  EXPECT_EQ(FrameOnScreen(), 1);
  // A new style keeps it owner-drawn.
  box_.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(box_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(DibCheckButton, SettingTheCheckShowsTheFrameWithoutThePointer) {
  Make();
  MoveTo(7, 10);
  desktop::AdvanceTime(10);
  EXPECT_EQ(FrameOnScreen(), 3);
  box_.SendMessage(BM_SETCHECK, 1);
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(FrameOnScreen(), 0) << "not 2 until the next hover notification";
  box_.SendMessage(BM_SETCHECK, 0);
  EXPECT_EQ(FrameOnScreen(), 1);
}

// Each step: what the user does, then the frame on screen, the check and the clicks so far.
TEST_F(DibCheckButton, FramesThroughHoverPressReleaseLeaveDoubleClickAndSpace) {
  Make();
  enum Act { Move, Wait, Down, Up, Leave, DoubleClick, SpaceDown, SpaceUp };
  const struct {
    Act act;
    int frame;
    int check;
    int clicks;
  } steps[] = {
      {Move, 1, 0, 0},   // the pointer arrives: no change before the notification
      {Wait, 3, 0, 0},   // off, pointer over it
      {Down, 4, 0, 0},   // pressed
      {Up, 2, 1, 1},     // toggled on, pointer over it; the parent is told
      {Leave, 0, 1, 1},  // on
      {Move, 0, 1, 1},        {Wait, 2, 1, 1},
      {DoubleClick, 3, 0, 3},  // the first click toggles, the second only notifies
      {SpaceDown, 0, 1, 3},    // space toggles on key down ...
      {SpaceUp, 0, 1, 4},      // ... and the parent hears of it on key up
  };
  int number = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(++number);
    switch (step.act) {
      case Move:
        MoveTo(7, 10);
        break;
      case Wait:
        desktop::AdvanceTime(10);
        break;
      case Down:
        At(desktop::InjectMouseDown);
        break;
      case Up:
        At(desktop::InjectMouseUp);
        break;
      case Leave:
        MoveTo(-20, 10);
        break;
      case DoubleClick:
        desktop::InjectDoubleClick(ScreenPoint(box_, 7, 10));
        desktop::PumpMessages();
        break;
      case SpaceDown:
        box_.SetFocus();
        desktop::InjectKeyDown(VK_SPACE);
        desktop::PumpMessages();
        break;
      case SpaceUp:
        desktop::InjectKeyUp(VK_SPACE);
        desktop::PumpMessages();
        break;
    }
    EXPECT_EQ(box_.GetFrame(), step.frame);
    EXPECT_EQ(FrameOnScreen(), step.frame);
    EXPECT_EQ(Check(), step.check);
    EXPECT_EQ(host_.clicks, step.clicks);
  }
}

TEST_F(DibCheckButton, AReleaseOutsideTheControlChangesNothing) {
  Make();
  At(desktop::InjectMouseDown);
  At(desktop::InjectMouseUp, 200, 10);
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(box_.GetFrame(), 4) << "until the next hover or leave notification";
  EXPECT_EQ(host_.clicks, 0);
}

TEST_F(DibCheckButton, AControl20PixelsHighHasItsBoxAt2AndItsCaptionFrom19Across4Down) {
  Make(20, u"X8 64位");
  EXPECT_EQ(FrameOnScreen(2), 1);
  int left = 100;
  int top = 100;
  for (int y = 0; y < 20; ++y) {
    for (int x = 15; x < 60; ++x) {
      if (IsLight(ScreenPixel(box_, x, y))) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  EXPECT_GE(left, 19);
  EXPECT_LE(left, 21);
  EXPECT_GE(top, 4);
  EXPECT_LE(top, 8);
  // Nothing is erased: the parent's black shows around the box and the caption.
  EXPECT_EQ(ScreenPixel(box_, 16, 1), RGB(0, 0, 0));
  EXPECT_EQ(ScreenPixel(box_, 59, 19), RGB(0, 0, 0));
  // A 30-pixel control centres its box at 7.
  CDibCheckButton tall;
  ASSERT_TRUE(tall.Create(u"", WS_CHILD | WS_VISIBLE, CRect(200, 40, 260, 70), &host_, 1));
  desktop::PumpMessages();
  EXPECT_EQ(ScreenPixel(tall, 7, 6), RGB(0, 0, 0));
}

TEST_F(DibCheckButton, ADisabledControlShowsTheDisabledFrames) {
  Make();
  box_.EnableWindow(FALSE);
  desktop::PumpMessages();
  EXPECT_EQ(FrameOnScreen(), 6);
  box_.SendMessage(BM_SETCHECK, 1);
  desktop::PumpMessages();
  EXPECT_EQ(FrameOnScreen(), 5);
}

TEST_F(DibCheckButton, WithoutItsStripOnlyTheCaptionIsDrawn) {
  for (const char* module : {"empty", "damaged"}) {
    SCOPED_TRACE(module);
    UseResourceModule(module);
    CDibCheckButton bare;
    ASSERT_TRUE(bare.Create(u"MM", WS_CHILD | WS_VISIBLE, CRect(100, 100, 160, 120), &host_, 1));
    bare.SetTextColours(RGB(255, 255, 255), RGB(255, 255, 255));
    bare.Invalidate();
    for (int x = 0; x < 15; x += 2) EXPECT_EQ(ScreenPixel(bare, x, 8), RGB(0, 0, 0)) << x;
    int white = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 19; x < 60; ++x) white += IsLight(ScreenPixel(bare, x, y));
    }
    EXPECT_GT(white, 5);
  }
}

// Pixels of the control's caption area in exactly this colour.
int CaptionPixels(CWnd& box, COLORREF colour) {
  int count = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 19; x < 60; ++x) count += ScreenPixel(box, x, y) == colour;
  }
  return count;
}

int LightCaptionPixels(CWnd& box) {
  int count = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 19; x < 60; ++x) count += IsLight(ScreenPixel(box, x, y));
  }
  return count;
}

TEST_F(DibCheckButton, TheFocusDrawsTheCaptionInTheFocusColour) {
  const COLORREF normal = RGB(200, 0, 0);
  Make(20, u"MM");
  box_.SetTextColours(normal, normal);
  box_.Invalidate();
  desktop::PumpMessages();
  ASSERT_GT(CaptionPixels(box_, normal), 0);
  box_.SetFocus();
  desktop::PumpMessages();
  EXPECT_EQ(CaptionPixels(box_, normal), 0) << "white while focused";
  EXPECT_GT(LightCaptionPixels(box_), 5);
  host_.SetFocus();
  desktop::PumpMessages();
  EXPECT_GT(CaptionPixels(box_, normal), 0);
}

// Each painting starts from what the parent shows: drawn again and again, the caption stays
// as it was instead of growing bolder.
TEST_F(DibCheckButton, RepaintingLeavesTheCaptionAsItWas) {
  Make(20, u"X8 64位");
  const int light = LightCaptionPixels(box_);
  ASSERT_GT(light, 5);
  for (int i = 0; i < 5; ++i) {
    box_.Invalidate(FALSE);
    desktop::PumpMessages();
  }
  EXPECT_EQ(LightCaptionPixels(box_), light);
}

}  // namespace
}  // namespace skin_test
