// The up-down control with an integer buddy: range, position, steps by click, the
// parent's say (UDN_DELTAPOS) and the scroll messages that follow.
#include "comctl_fixture.h"

namespace comctl_test {
namespace {

class UpDownControl : public ComctlTest {
 protected:
  // An edit and, after it, an up-down that takes it as its buddy.
  HWND MakeSpin(DWORD style = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS) {
    // The range 0 to 20 is set after creation, and the notes are cleared so each test counts only
    // its own notifications.
    buddy_ = MakeControl(u"Edit", ES_RIGHT, RECT{42, 38, 117, 60}, 3006);
    HWND spin = MakeControl(UPDOWN_CLASSW, style, RECT{0, 0, 16, 22}, 3007);
    SendMessageW(spin, UDM_SETRANGE32, 0, 20);
    notes_.clear();
    return spin;
  }

  static std::u16string TextOf(HWND hwnd) {
    WCHAR text[32] = {};
    // Reads at most 31 characters plus the terminator.
    GetWindowTextW(hwnd, text, 32);
    return text;
  }

  static void Click(HWND spin, bool up) {
    RECT r{};
    GetClientRect(spin, &r);
    // Clicks at the horizontal centre, 2 pixels from the top for up or 3 pixels above the bottom
    // for down, then pumps so the step completes.
    desktop::InjectClick(ScreenPoint(spin, POINT{r.right / 2, up ? 2 : r.bottom - 3}));
    desktop::PumpMessages();
  }

  // Each MakeSpin call replaces this handle, and tests keep using it after destroying the spin.
  HWND buddy_ = nullptr;
};

TEST_F(UpDownControl, ClicksStepTheBuddyIntegerWithinTheRange) {
  HWND spin = MakeSpin();
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(spin, UDM_GETBUDDY, 0, 0)), buddy_);
  SendMessageW(spin, UDM_SETPOS32, 0, 5);
  EXPECT_EQ(TextOf(buddy_), u"5");

  Click(spin, true);
  EXPECT_EQ(TextOf(buddy_), u"6");
  const std::vector<Note> deltas = NotesOf(UDN_DELTAPOS);
  ASSERT_EQ(deltas.size(), 1u);
  // UDN_DELTAPOS reports the position before the step, 5, and the step itself, 1.
  EXPECT_EQ(deltas[0].pos, 5);
  EXPECT_EQ(deltas[0].delta, 1);
  // The WM_VSCROLL notes are kept as code and position: SB_THUMBPOSITION at 6, then SB_ENDSCROLL
  // at 6.
  std::vector<std::pair<UINT, int>> scrolls;
  for (const Note& n : notes_) {
    if (n.message == WM_VSCROLL) scrolls.emplace_back(n.code, n.pos);
  }
  EXPECT_EQ(scrolls, (std::vector<std::pair<UINT, int>>{{SB_THUMBPOSITION, 6}, {SB_ENDSCROLL, 6}}));

  // Two down clicks from 6 reach 4. The error flag starts TRUE and must be cleared because the
  // buddy's text is valid.
  Click(spin, false);
  Click(spin, false);
  EXPECT_EQ(TextOf(buddy_), u"4");
  BOOL error = TRUE;
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 4);
  EXPECT_FALSE(error);
}

TEST_F(UpDownControl, TheBuddysTextIsReadBeforeEachStep) {
  HWND spin = MakeSpin();
  // Text typed straight into the buddy is picked up, so 12 steps to 13.
  SetWindowTextW(buddy_, u"12");
  Click(spin, true);
  EXPECT_EQ(TextOf(buddy_), u"13");

  // A text that is no integer of the range: the stored position is used, and said so.
  SetWindowTextW(buddy_, u"0.5");
  BOOL error = FALSE;
  // 0.5 is not an integer, so UDM_GETPOS32 returns the stored 13 and sets error. UDM_GETPOS
  // signals the same with a nonzero high word.
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 13);
  EXPECT_TRUE(error);
  EXPECT_NE(HIWORD(SendMessageW(spin, UDM_GETPOS, 0, 0)), 0);
  // Down from the stored 13 gives 12 and rewrites the text.
  Click(spin, false);
  EXPECT_EQ(TextOf(buddy_), u"12");
}

TEST_F(UpDownControl, TheBuddysArrowKeysStepTheControl) {
  HWND spin = MakeSpin();
  SendMessageW(spin, UDM_SETPOS32, 0, 3);
  SetFocus(buddy_);
  // With the focus in the buddy, up, up, down take 3 to 4, and each key sends a UDN_DELTAPOS.
  desktop::InjectKey(VK_UP);
  desktop::InjectKey(VK_UP);
  desktop::InjectKey(VK_DOWN);
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(buddy_), u"4");
  EXPECT_EQ(NotesOf(UDN_DELTAPOS).size(), 3u);

  // Without the control the buddy is a plain edit again.
  DestroyWindow(spin);
  // Once the spin is destroyed, VK_UP leaves the text at 4, typing replaces it normally, and no
  // further UDN_DELTAPOS arrives.
  desktop::InjectKey(VK_UP);
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(buddy_), u"4");
  SendMessageW(buddy_, EM_SETSEL, 0, -1);
  desktop::TypeText(u"7");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(buddy_), u"7");
  EXPECT_EQ(NotesOf(UDN_DELTAPOS).size(), 3u);
}

TEST_F(UpDownControl, EndsOfTheRangeHoldOrWrap) {
  HWND spin = MakeSpin();
  SendMessageW(spin, UDM_SETPOS32, 0, 20);
  // Without UDS_WRAP, an up click at the top of the range, 20, holds at 20.
  Click(spin, true);
  EXPECT_EQ(TextOf(buddy_), u"20");
  DestroyWindow(spin);
  DestroyWindow(buddy_);

  // With UDS_WRAP, up from 20 goes to 0, and down from 0 goes back to 20.
  HWND wrapping = MakeSpin(UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_WRAP);
  SendMessageW(wrapping, UDM_SETPOS32, 0, 20);
  Click(wrapping, true);
  EXPECT_EQ(TextOf(buddy_), u"0");
  Click(wrapping, false);
  EXPECT_EQ(TextOf(buddy_), u"20");
}

TEST_F(UpDownControl, TheParentMayRefuseOrChangeAStep) {
  HWND spin = MakeSpin();
  SendMessageW(spin, UDM_SETPOS32, 0, 10);
  answer_ = [](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != UDN_DELTAPOS)
      return std::nullopt;
    auto* step = reinterpret_cast<NMUPDOWN*>(lParam);
    // A negative step is refused with TRUE. Otherwise the step is rewritten to 5 and FALSE lets it
    // go ahead, so down leaves 10 and up gives 15.
    if (step->iDelta < 0) return TRUE;
    step->iDelta = 5;
    return FALSE;
  };
  Click(spin, false);
  EXPECT_EQ(TextOf(buddy_), u"10");
  Click(spin, true);
  EXPECT_EQ(TextOf(buddy_), u"15");
}

TEST_F(UpDownControl, RangesPositionsAndTheBuddysLayout) {
  HWND spin = MakeSpin();
  int low = 0;
  int high = 0;
  // The low bound is cast to WPARAM, and UDM_GETRANGE32 writes both bounds through the pointers.
  SendMessageW(spin, UDM_SETRANGE32, static_cast<WPARAM>(-360), 360);
  SendMessageW(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
               reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, -360);
  EXPECT_EQ(high, 360);
  // -400 lies below the range and is clamped to -360.
  SendMessageW(spin, UDM_SETPOS32, 0, -400);
  EXPECT_EQ(TextOf(buddy_), u"-360");
  SendMessageW(spin, UDM_SETRANGE32, 0, 5000);
  SendMessageW(spin, UDM_SETPOS32, 0, 1234);
  // Without UDS_NOTHOUSANDS, the buddy's text gets a thousands separator, so 1234 shows as 1,234.
  EXPECT_EQ(TextOf(buddy_), u"1,234");

  // UDS_ALIGNRIGHT: the control sits at the buddy's right edge and the buddy gives way.
  RECT edit{};
  RECT arrows{};
  GetWindowRect(buddy_, &edit);
  GetWindowRect(spin, &arrows);
  EXPECT_EQ(arrows.left, edit.right);
  EXPECT_EQ(arrows.top, edit.top);
  // The buddy was 75 wide (42 to 117). The spin sits at its right edge and the buddy narrows, so
  // together they still span 75.
  EXPECT_EQ(arrows.right - edit.left, 75);

  // Without a range of its own the control runs from 100 down to 0.
  HWND plain = MakeControl(UPDOWN_CLASSW, UDS_NOTHOUSANDS, RECT{200, 0, 216, 20}, 9);
  // UDM_GETRANGE puts the maximum in the low word and the minimum in the high word, so MAKELONG(0,
  // 100) means minimum 100 and maximum 0.
  EXPECT_EQ(SendMessageW(plain, UDM_GETRANGE, 0, 0), MAKELONG(0, 100));
}

}  // namespace
}  // namespace comctl_test
