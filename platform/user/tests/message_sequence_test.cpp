// The standard messages in their order: create, show, click, type, focus, close, destroy.
#include "desktop_fixture.h"
#include <suite_testing/case_name.h>

namespace desktop_test {
namespace {

// One scenario: a name for the test, the steps that build and act, and the messages the act must
// bring to the window that arrange returns.
struct SequenceCase {
  const char* name;
  // Builds what the case needs and returns the window whose messages are checked.
  std::function<HWND()> arrange;
  // Acts on it, while the trace records.
  std::function<void(HWND)> act;
  // The entries are listed in delivery order, and an entry marked Optional may be missing. An
  // entry whose flags include WParam carries the wParam it must match as its third value.
  std::vector<ExpectedMessage> expected;
};

// Entries that check their wParam.
constexpr unsigned kSentW = Sent | WParam;
constexpr unsigned kPostedW = Posted | WParam;
// What any mouse activity may bring besides the message that matters.
constexpr ExpectedMessage kHitTest{WM_NCHITTEST, Sent | Optional};
constexpr ExpectedMessage kSetCursor{WM_SETCURSOR, Sent | Optional};
// The repaint that pumping the queue may bring afterwards.
constexpr ExpectedMessage kLaterPaint{WM_PAINT, Posted | Optional};
constexpr ExpectedMessage kLaterErase{WM_ERASEBKGND, Sent | Optional};

class MessageSequenceTest : public DesktopTest, public ::testing::WithParamInterface<SequenceCase> {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

// The trace is made after arrange, so messages from building the windows are not checked, only
// those the act brings to the returned window.
TEST_P(MessageSequenceTest, FollowsWindowsOrder) {
  const SequenceCase& c = GetParam();
  HWND hwnd = c.arrange();
  ASSERT_NE(hwnd, nullptr);
  desktop::MessageTrace trace;
  c.act(hwnd);
  EXPECT_MESSAGES(trace, hwnd, c.expected);
}

// Read side by side, the lists show the following. Showing activates between WM_WINDOWPOSCHANGING
// and WM_WINDOWPOSCHANGED, while hiding deactivates after WM_WINDOWPOSCHANGED. A resize brings
// WM_NCCALCSIZE with TRUE and then WM_SIZE, while a move with SWP_NOSIZE brings neither.
// MoveWindow with FALSE brings no WM_NCPAINT, and its list has no WM_MOVE, so that case passes
// only if the window already stands at 100,100. Closing hides the window, deactivates it and
// destroys it, and SC_CLOSE gets there through WM_CLOSE.
const SequenceCase kCases[] = {
    {"show a hidden overlapped window",
     [] { return MakeTopLevel(WS_OVERLAPPEDWINDOW); },
     [](HWND hwnd) { ShowWindow(hwnd, SW_SHOW); },
     {{WM_SHOWWINDOW, kSentW, TRUE},
      {WM_WINDOWPOSCHANGING},
      {WM_NCACTIVATE, kSentW, TRUE},
      {WM_ACTIVATE, kSentW, WA_ACTIVE},
      {WM_SETFOCUS},
      {WM_NCPAINT},
      {WM_WINDOWPOSCHANGED}}},
    {"hide an active window",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { ShowWindow(hwnd, SW_HIDE); },
     {{WM_SHOWWINDOW, kSentW, FALSE},
      {WM_WINDOWPOSCHANGING},
      {WM_WINDOWPOSCHANGED},
      {WM_NCACTIVATE, kSentW, FALSE},
      {WM_ACTIVATE, kSentW, WA_INACTIVE},
      {WM_KILLFOCUS}}},
    {"show a child: no activation",
     [] {
       // The second argument is the child's id, which comes back in WM_PARENTNOTIFY below.
       // WS_CHILD without WS_VISIBLE makes the child start hidden, and showing a child brings no
       // activation messages.
       return MakeChild(MakeTopLevel(), 1, {0, 0, 50, 50}, WS_CHILD);
     },
     [](HWND hwnd) { ShowWindow(hwnd, SW_SHOW); },
     {{WM_SHOWWINDOW, kSentW, TRUE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}}},
    {"show a bordered child: its frame is painted",
     [] {
       // WS_BORDER gives the child a frame, which adds WM_NCPAINT between the two position
       // messages.
       return MakeChild(MakeTopLevel(), 1, {0, 0, 50, 50}, WS_CHILD | WS_BORDER);
     },
     [](HWND hwnd) { ShowWindow(hwnd, SW_SHOW); },
     {{WM_SHOWWINDOW, kSentW, TRUE}, {WM_WINDOWPOSCHANGING}, {WM_NCPAINT}, {WM_WINDOWPOSCHANGED}}},
    {"move and resize",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { MoveWindow(hwnd, 10, 20, 300, 200, TRUE); },
     {{WM_WINDOWPOSCHANGING},
      {WM_NCCALCSIZE, kSentW, TRUE},
      {WM_NCPAINT},
      {WM_WINDOWPOSCHANGED},
      {WM_MOVE},
      {WM_SIZE, kSentW, SIZE_RESTORED}}},
    {"resize without redrawing",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { MoveWindow(hwnd, 100, 100, 300, 200, FALSE); },
     {{WM_WINDOWPOSCHANGING},
      {WM_NCCALCSIZE, kSentW, TRUE},
      {WM_WINDOWPOSCHANGED},
      {WM_SIZE, kSentW, SIZE_RESTORED}}},
    {"caption text: drawn by the default procedure without WM_NCPAINT",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { SetWindowTextW(hwnd, u"新标题"); },
     {{WM_SETTEXT}}},
    {"frame redrawn at once",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) {
       // With RDW_UPDATENOW the paint happens at once. The erase is optional both before and after
       // WM_PAINT, so either place the background gets erased passes.
       RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
     },
     {{WM_NCPAINT},
      {WM_ERASEBKGND, Sent | Optional},
      {WM_PAINT, Sent | Optional},
      {WM_ERASEBKGND, Sent | Optional}}},
    {"move only",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { SetWindowPos(hwnd, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
     {{WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}, {WM_MOVE}}},
    {"click an inactive window",
     [] {
       // The window made later takes activation, so second is inactive when the click at 650,50
       // falls on it. That press brings WM_MOUSEACTIVATE and activation with WA_CLICKACTIVE before
       // WM_LBUTTONDOWN is posted.
       HWND second = MakeTopLevel(WS_POPUP | WS_VISIBLE, {600, 0, 800, 200});
       MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
       return second;
     },
     [](HWND) {
       desktop::InjectClick(POINT{650, 50});
       desktop::PumpMessages();
     },
     {kHitTest,
      kSetCursor,
      {WM_MOUSEMOVE, Posted},
      kHitTest,
      {WM_MOUSEACTIVATE},
      {WM_NCACTIVATE, kSentW, TRUE},
      {WM_ACTIVATE, kSentW, WA_CLICKACTIVE},
      {WM_SETFOCUS},
      kSetCursor,
      {WM_LBUTTONDOWN, kPostedW, MK_LBUTTON},
      kHitTest,
      kSetCursor,
      {WM_LBUTTONUP, kPostedW, 0},
      kLaterPaint,
      kLaterErase}},
    {"the window that loses the click activation",
     [] {
       // Here the checked window is the active one at 0..200. The click on the other window takes
       // activation and focus away from it.
       MakeTopLevel(WS_POPUP | WS_VISIBLE, {600, 0, 800, 200});
       return MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
     },
     [](HWND) {
       desktop::InjectClick(POINT{650, 50});
       desktop::PumpMessages();
     },
     {{WM_NCACTIVATE, kSentW, FALSE},
      {WM_ACTIVATE, kSentW, WA_INACTIVE},
      {WM_KILLFOCUS},
      kLaterPaint,
      kLaterErase}},
    {"right click in the client area",
     [] {
       return MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
     },
     [](HWND) {
       // WM_CONTEXTMENU follows the release, not the press.
       desktop::InjectClick(POINT{50, 50}, desktop::MouseButton::Right);
       desktop::PumpMessages();
     },
     {kHitTest,
      kSetCursor,
      {WM_MOUSEMOVE, Posted},
      kHitTest,
      kSetCursor,
      {WM_RBUTTONDOWN, kPostedW, MK_RBUTTON},
      kHitTest,
      kSetCursor,
      {WM_RBUTTONUP, kPostedW, 0},
      {WM_CONTEXTMENU},
      kLaterPaint,
      kLaterErase}},
    {"type a letter",
     [] { return MakeTopLevel(); },
     [](HWND) {
       // The key messages carry the virtual key 'A', while WM_CHAR carries the typed lowercase
       // 'a'.
       desktop::TypeText(u"a");
       desktop::PumpMessages();
     },
     {{WM_KEYDOWN, kPostedW, 'A'},
      {WM_CHAR, kPostedW, 'a'},
      {WM_KEYUP, kPostedW, 'A'},
      kLaterPaint,
      kLaterErase}},
    {"focus moves to a sibling",
     [] {
       // Focus is set during arrange so that the act only moves it. GW_HWNDNEXT from the first
       // child gives the next sibling in z-order, here child 2, and the first child then gets only
       // WM_KILLFOCUS.
       HWND top = MakeTopLevel();
       HWND first = MakeChild(top, 1, {0, 0, 10, 10});
       MakeChild(top, 2, {20, 0, 30, 10});
       SetFocus(first);
       return first;
     },
     [](HWND hwnd) { SetFocus(GetWindow(hwnd, GW_HWNDNEXT)); },
     {{WM_KILLFOCUS}}},
    {"close the only window",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { SendMessageW(hwnd, WM_CLOSE, 0, 0); },
     {{WM_CLOSE},
      {WM_WINDOWPOSCHANGING},
      {WM_WINDOWPOSCHANGED},
      {WM_NCACTIVATE, kSentW, FALSE},
      {WM_ACTIVATE, kSentW, WA_INACTIVE},
      {WM_KILLFOCUS},
      {WM_DESTROY},
      {WM_NCDESTROY}}},
    {"system close command",
     [] { return MakeTopLevel(); },
     [](HWND hwnd) { SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); },
     {{WM_SYSCOMMAND, kSentW, SC_CLOSE},
      {WM_CLOSE},
      {WM_WINDOWPOSCHANGING},
      {WM_WINDOWPOSCHANGED},
      {WM_NCACTIVATE, kSentW, FALSE},
      {WM_ACTIVATE, kSentW, WA_INACTIVE},
      {WM_KILLFOCUS},
      {WM_DESTROY},
      {WM_NCDESTROY}}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, MessageSequenceTest, ::testing::ValuesIn(kCases),
                         suite_testing::CaseName());

// No window is made in SetUp, so each trace can start before the window under test exists.
class CreationSequenceTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

TEST_F(CreationSequenceTest, VisibleOverlappedWindow) {
  desktop::MessageTrace trace;
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // A top-level window is asked WM_GETMINMAXINFO before WM_NCCREATE, and the child below gets no
  // such message. Being visible at creation adds the show and activation messages after WM_MOVE.
  EXPECT_MESSAGES(trace, hwnd,
                  {{WM_GETMINMAXINFO},
                   {WM_NCCREATE},
                   {WM_NCCALCSIZE, kSentW, FALSE},
                   {WM_CREATE},
                   {WM_SIZE, kSentW, SIZE_RESTORED},
                   {WM_MOVE},
                   {WM_SHOWWINDOW, kSentW, TRUE},
                   {WM_WINDOWPOSCHANGING},
                   {WM_NCACTIVATE, kSentW, TRUE},
                   {WM_ACTIVATE, kSentW, WA_ACTIVE},
                   {WM_SETFOCUS},
                   {WM_NCPAINT},
                   {WM_WINDOWPOSCHANGED}});
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(CreationSequenceTest, VisibleChildTellsItsParent) {
  HWND top = MakeTopLevel();
  desktop::MessageTrace trace;
  HWND child = MakeChild(top, 5, {0, 0, 20, 20});
  EXPECT_MESSAGES(trace, child,
                  {{WM_NCCREATE},
                   {WM_NCCALCSIZE, kSentW, FALSE},
                   {WM_CREATE},
                   {WM_SIZE, kSentW, SIZE_RESTORED},
                   {WM_MOVE},
                   {WM_SHOWWINDOW, kSentW, TRUE},
                   {WM_WINDOWPOSCHANGING},
                   {WM_WINDOWPOSCHANGED}});
  // The parent hears of the new child with WM_CREATE in the low word of wParam and the child's id,
  // 5, in the high word.
  EXPECT_MESSAGES(trace, top, {{WM_PARENTNOTIFY, kSentW, MAKEWPARAM(WM_CREATE, 5)}});
  ASSERT_FALSE(trace.Messages().empty());
}

TEST_F(CreationSequenceTest, CreateAnswerOfMinusOneDestroysTheWindow) {
  SetHandler([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Returning -1 from WM_CREATE makes the creation fail, and the half-made window is destroyed
    // before CreateWindowExW returns.
    if (msg == WM_CREATE) return -1;
    return std::nullopt;
  });
  desktop::MessageTrace trace;
  EXPECT_EQ(MakeTopLevel(WS_POPUP), nullptr);
  ASSERT_FALSE(trace.Messages().empty());
  // MakeTopLevel returned null, so the handle of the window that briefly existed is taken from the
  // first traced message.
  const HWND made = trace.Messages().front().hwnd;
  EXPECT_MESSAGES(
      trace, made,
      {{WM_NCCREATE}, {WM_NCCALCSIZE, kSentW, FALSE}, {WM_CREATE}, {WM_DESTROY}, {WM_NCDESTROY}});
  EXPECT_FALSE(IsWindow(made));
}

TEST_F(CreationSequenceTest, DestroyGoesDownWithWmDestroyAndUpWithWmNcDestroy) {
  HWND top = MakeTopLevel(WS_POPUP);
  HWND child = MakeChild(top, 1, {0, 0, 10, 10});
  HWND grandchild = MakeChild(child, 2, {0, 0, 5, 5});
  // With WS_POPUP, passing top makes the new window owned by top rather than its child.
  HWND owned =
      CreateWindowExW(0, u"TestWindow", u"", WS_POPUP, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
  desktop::MessageTrace trace;
  DestroyWindow(top);
  std::vector<std::pair<HWND, UINT>> order;
  for (const auto& m : trace.Messages()) {
    if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) order.emplace_back(m.hwnd, m.message);
  }
  // The owned window is destroyed completely first. Then WM_DESTROY goes down from top to the
  // grandchild, and WM_NCDESTROY comes back up from the grandchild to top.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY},   {owned, WM_NCDESTROY},    {top, WM_DESTROY},
      {child, WM_DESTROY},   {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
      {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  for (HWND hwnd : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(CreationSequenceTest, CbtHookSeesCreationFirstAndCanRefuseIt) {
  static std::vector<int> codes;
  // These are statics because the hook procedure is a captureless lambda, and both are reset
  // because statics keep their values from earlier runs.
  static bool refuse;
  codes.clear();
  refuse = false;
  HHOOK hook = SetWindowsHookExW(
      WH_CBT,
      [](int code, WPARAM, LPARAM) -> LRESULT {
        codes.push_back(code);
        // A nonzero answer to HCBT_CREATEWND refuses the creation. Every other code, and every
        // call while refuse is false, gets 0.
        return code == HCBT_CREATEWND && refuse ? 1 : 0;
      },
      nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  HWND hwnd = MakeTopLevel(WS_POPUP);
  ASSERT_NE(hwnd, nullptr);
  DestroyWindow(hwnd);
  // The hook sees exactly one creation code and one destruction code, in that order.
  EXPECT_EQ(codes, (std::vector<int>{HCBT_CREATEWND, HCBT_DESTROYWND}));
  refuse = true;
  EXPECT_EQ(MakeTopLevel(WS_POPUP), nullptr);
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  // The second unhook fails because the hook was already removed.
  EXPECT_FALSE(UnhookWindowsHookEx(hook));
}

}  // namespace
}  // namespace desktop_test
