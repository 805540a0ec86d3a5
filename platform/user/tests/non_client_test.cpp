// The frame of windows: client rectangles by style, WM_NCPAINT and WM_NCACTIVATE through
// the default procedure, captions with their text (Chinese included), buttons that answer
// hit tests where they are drawn, window DCs, scroll bars and DrawEdge.
#include "desktop_fixture.h"

#include <desktop/screenshot.h>
#include <gdi/surface.h>
#include <gdi_testing/picture.h>
#include <suite_testing/case_name.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace desktop_test {
namespace {

class NonClientTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

// The zero start leaves an empty rectangle if GetWindowRect fails.
RECT WindowRectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

RECT ScreenClientRect(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  // GetClientRect starts at 0,0, and MapWindowPoints treats the RECT as two POINTs, moving both
  // corners into screen coordinates. For example, the overlapped window at 100,100,400,300 gets a
  // client rectangle of 104,126,396,296.
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// RECT has no ==, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + "}";
}

int HitAt(HWND hwnd, int x, int y) {
  // WM_NCHITTEST takes screen coordinates packed into lParam, with x in the low word and y in the
  // high word.
  return static_cast<int>(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)));
}

int Count(const desktop::MessageTrace& trace, HWND hwnd, UINT message) {
  const std::vector<UINT> all = trace.MessagesOf(hwnd);
  return static_cast<int>(std::count(all.begin(), all.end(), message));
}

// Caption texts are drawn in dark colours on a light bar; nothing else in the text area is dark.
bool IsDark(COLORREF c) {
  // A colour counts as dark only when all three channels are below 110, so a colour with one
  // bright channel is not ink.
  return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110;
}

// Counts the dark pixels and the span of columns they cover.
struct Ink {
  int pixels = 0;
  // left starts at the area's right edge so that any ink pulls it down. With no ink, left stays
  // there and right stays 0.
  int left = 0;
  int right = 0;  // one past the last column with ink
};

// Every pixel of the area is visited, rows top to bottom - 1 and columns left to right - 1,
// through any callable that gives the colour at x,y. The same count therefore works on the live
// screen and on a saved picture.
template <typename PixelAt>
Ink InkIn(const RECT& area, PixelAt pixel) {
  Ink ink;
  ink.left = area.right;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!IsDark(pixel(x, y))) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x + 1);
    }
  }
  return ink;
}

// The caption's text area of a WS_OVERLAPPEDWINDOW at `window` (screen): right of the icon
// slot, left of the middle, the rows of the caption bar.
RECT CaptionTextArea(const RECT& window) {
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  // With a frame of 4 and a caption of 22, as the overlapped-window insets below imply, a window
  // at 100,100,500,300 gives 126,104,300,125. The left side skips the frame plus a caption-high
  // slot, the right side stops at the window's middle, and the bottom leaves out the caption's
  // last row.
  return RECT{window.left + frame + caption, window.top + frame, (window.left + window.right) / 2,
              window.top + frame + caption - 1};
}

Ink ScreenInk(const RECT& area) {
  // Reads the live screen surface, so it sees what is shown now, including anything drawn over the
  // window.
  return InkIn(area, [](int x, int y) { return gdi::GetSurfacePixel(POINT{x, y}); });
}

// ---- Client and window rectangles by style

struct StyleCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  RECT insets;      // client inside the window: left, top, right, bottom widths
  bool windowEdge;  // WS_EX_WINDOWEDGE after creation
};

class RectanglesByStyleTest : public NonClientTest,
                              public ::testing::WithParamInterface<StyleCase> {};

TEST_P(RectanglesByStyleTest, ClientAreaLiesInsideFrameCaptionAndEdges) {
  const StyleCase& c = GetParam();
  const RECT window{100, 100, 400, 300};
  HWND hwnd = MakeTopLevel(c.style, window, c.exStyle);
  ASSERT_NE(hwnd, nullptr);
  // Creation must keep the requested window rectangle, so each style shows only in where the
  // client area lies.
  EXPECT_TRUE(SameRect(WindowRectOf(hwnd), window)) << Show(WindowRectOf(hwnd));
  const RECT expected{window.left + c.insets.left, window.top + c.insets.top,
                      window.right - c.insets.right, window.bottom - c.insets.bottom};
  const RECT client = ScreenClientRect(hwnd);
  EXPECT_TRUE(SameRect(client, expected)) << Show(client) << " expected " << Show(expected);
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  // WS_EX_WINDOWEDGE ends up set on windows with a dialog frame, caption or sizing frame, and is
  // dropped from a plain popup that asked for it, as the table's last column shows.
  EXPECT_EQ((exStyle & WS_EX_WINDOWEDGE) != 0, c.windowEdge);
  // AdjustWindowRectEx gives back the window for the client (it leaves scroll bars out).
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  if (!(style & (WS_VSCROLL | WS_HSCROLL))) {
    RECT adjusted = client;
    ASSERT_TRUE(AdjustWindowRectEx(&adjusted, style, FALSE, exStyle));
    EXPECT_TRUE(SameRect(adjusted, window)) << Show(adjusted);
  }
}

// The insets add up part by part. In the overlapped window with a client edge, the sizing frame of
// 4 plus the client edge of 2 gives 6 on the sides, and 4 plus the caption of 22 plus 2 gives 28
// on top. A tool window's caption leaves 21 on top instead of 25, and scroll bars take 17 more on
// the right and at the bottom.
const StyleCase kStyles[] = {
    {"popup", WS_POPUP, 0, {0, 0, 0, 0}, false},
    {"popup with a window edge only", WS_POPUP, WS_EX_WINDOWEDGE, {0, 0, 0, 0}, false},
    {"thin border", WS_POPUP | WS_BORDER, 0, {1, 1, 1, 1}, false},
    {"dialog frame", WS_POPUP | WS_DLGFRAME, 0, {3, 3, 3, 3}, true},
    {"modal dialog frame", WS_POPUP, WS_EX_DLGMODALFRAME, {3, 3, 3, 3}, true},
    {"caption", WS_POPUP | WS_CAPTION, 0, {3, 25, 3, 3}, true},
    {"tool window caption", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, {3, 21, 3, 3}, true},
    {"sizing frame", WS_POPUP | WS_THICKFRAME, 0, {4, 4, 4, 4}, true},
    {"overlapped", WS_OVERLAPPED, 0, {3, 25, 3, 3}, true},
    {"overlapped window", WS_OVERLAPPEDWINDOW, 0, {4, 26, 4, 4}, true},
    {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 2, 2}, false},
    {"border and client edge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 3, 3}, false},
    {"static edge", WS_POPUP, WS_EX_STATICEDGE, {1, 1, 1, 1}, false},
    {"overlapped window with client edge",
     WS_OVERLAPPEDWINDOW,
     WS_EX_CLIENTEDGE,
     {6, 28, 6, 6},
     true},
    {"scroll bars",
     WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
     0,
     {4, 26, 4 + 17, 4 + 17},
     true},
};

INSTANTIATE_TEST_SUITE_P(Styles, RectanglesByStyleTest, ::testing::ValuesIn(kStyles),
                         suite_testing::CaseName());

// ---- Caption parts: what answers a hit test is what is drawn there

struct Segment {
  // A half-open run of screen columns, [left, right), that share one hit code.
  int code;
  int left;
  int right;
};

// The hit codes along one screen row of `hwnd`, runs of equal codes merged.
std::vector<Segment> HitRow(HWND hwnd, int y) {
  // Every column of the window is asked once with WM_NCHITTEST. Codes A, A, B from column 100 give
  // {A,100,102} and {B,102,103}.
  const RECT r = WindowRectOf(hwnd);
  std::vector<Segment> row;
  for (int x = r.left; x < r.right; ++x) {
    const int code = HitAt(hwnd, x, y);
    if (!row.empty() && row.back().code == code) {
      row.back().right = x + 1;
    } else {
      row.push_back({code, x, x + 1});
    }
  }
  return row;
}

struct CaptionCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  std::vector<int> codes;  // along the middle row of the caption, left to right
};

class CaptionPartsTest : public NonClientTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionPartsTest, ButtonsAndIconAnswerWhereTheyAreDrawn) {
  const CaptionCase& c = GetParam();
  HWND hwnd = MakeTopLevel(c.style | WS_VISIBLE, {100, 100, 400, 300}, c.exStyle);
  ASSERT_NE(hwnd, nullptr);
  // Pumping first lets the frame be painted before its pixels are read.
  desktop::PumpMessages();
  const RECT window = WindowRectOf(hwnd);
  const RECT client = ScreenClientRect(hwnd);
  // With the window top at 100 and the client top at 126, this is row 113.
  const int y = (window.top + client.top) / 2;  // the middle of the caption
  const std::vector<Segment> row = HitRow(hwnd, y);
  std::vector<int> codes;
  for (const Segment& s : row) codes.push_back(s.code);
  ASSERT_EQ(codes, c.codes);
  // The loop starts at 1 because the check below looks at the segment on the left.
  for (size_t i = 1; i < row.size(); ++i) {
    const Segment& s = row[i];
    if (s.code == HTCLOSE || s.code == HTMAXBUTTON || s.code == HTMINBUTTON) {
      // Inside the raised edge of the button is its face; next to the button, the caption bar.
      EXPECT_EQ(gdi::GetSurfacePixel(POINT{s.left + 2, y}), GetSysColor(COLOR_3DFACE)) << s.code;
      // The pixel just left of the button is compared only where the caption bar is the left
      // neighbour. It must differ from the face colour, which shows that the drawn button begins
      // where its hit code begins.
      if (row[i - 1].code == HTCAPTION) {
        EXPECT_NE(gdi::GetSurfacePixel(POINT{s.left - 1, y}), GetSysColor(COLOR_3DFACE)) << s.code;
      }
    }
    if (s.code == HTSYSMENU) {
      // The small window picture's white middle.
      EXPECT_EQ(gdi::GetSurfacePixel(POINT{(s.left + s.right) / 2, y}), GetSysColor(COLOR_WINDOW));
    }
  }
  // A press and release on the close button closes the window.
  for (const Segment& s : row) {
    // Each table case has at most one HTCLOSE run, so the window is clicked at most once, and a
    // case without one stays open.
    if (s.code != HTCLOSE) continue;
    desktop::InjectClick(POINT{(s.left + s.right) / 2, y});
    desktop::PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// An overlapped window's sizing frame answers HTTOPLEFT and HTTOPRIGHT at both ends of the caption
// row, where fixed frames answer HTBORDER. The HTCAPTION runs between buttons are gaps in the bar.
// A tool window keeps only its close button despite WS_MINIMIZEBOX, and without WS_SYSMENU no
// button is drawn even with WS_MAXIMIZEBOX.
const CaptionCase kCaptions[] = {
    {"overlapped window",
     WS_OVERLAPPEDWINDOW,
     0,
     {HTTOPLEFT, HTSYSMENU, HTCAPTION, HTMINBUTTON, HTMAXBUTTON, HTCAPTION, HTCLOSE, HTCAPTION,
      HTTOPRIGHT}},
    {"dialog without an icon",
     WS_POPUP | WS_CAPTION | WS_SYSMENU,
     WS_EX_DLGMODALFRAME,
     {HTBORDER, HTCAPTION, HTCLOSE, HTCAPTION, HTBORDER}},
    {"tool window: close only",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
     WS_EX_TOOLWINDOW,
     {HTBORDER, HTCAPTION, HTCLOSE, HTCAPTION, HTBORDER}},
    {"no system menu: no buttons",
     WS_POPUP | WS_CAPTION | WS_MAXIMIZEBOX,
     0,
     {HTBORDER, HTCAPTION, HTBORDER}},
};

INSTANTIATE_TEST_SUITE_P(Captions, CaptionPartsTest, ::testing::ValuesIn(kCaptions),
                         suite_testing::CaseName());

// ---- Caption text and colours

HWND MakeCaptioned(const char16_t* title, RECT r) {
  // Creates the window directly with a title and the overlapped style, turning the rectangle into
  // a position and a size.
  return CreateWindowExW(0, u"TestWindow", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(NonClientTest, ScreenshotShowsTheChineseCaptionText) {
  const char16_t* title = u"二维码工具窗口";
  HWND hwnd = MakeCaptioned(title, {100, 100, 500, 300});
  const auto path = std::filesystem::path(DESKTOP_TEST_OUTPUT) / "captioned_window.png";
  ASSERT_TRUE(desktop::SaveScreenshot(hwnd, path));
  const std::optional<gdi_testing::Picture> shot = gdi_testing::ReadPicture(path);
  ASSERT_TRUE(shot.has_value());
  // The picture covers the window alone, 400 by 200 pixels, which matches the window's size rather
  // than the screen's.
  ASSERT_EQ(shot->width, 400);
  ASSERT_EQ(shot->height, 200);
  RECT area = CaptionTextArea(WindowRectOf(hwnd));
  OffsetRect(&area, -100, -100);  // into the picture's coordinates
  const Ink ink = InkIn(area, [&](int x, int y) { return shot->At(x, y); });
  EXPECT_GT(ink.pixels, 100);
  // Seven full-width characters of a 12-pixel font, drawn one after another.
  const int length = static_cast<int>(std::char_traits<char16_t>::length(title));
  // Seven characters at 10 or more columns each span at least 70 columns of ink.
  EXPECT_GE(ink.right - ink.left, length * 10);
  // The same window without a title has no ink there.
  SetWindowTextW(hwnd, u"");
  // The live screen is read with no pump in between, so SetWindowTextW itself must have cleared
  // the old text.
  EXPECT_EQ(ScreenInk(CaptionTextArea(WindowRectOf(hwnd))).pixels, 0);
}

TEST_F(NonClientTest, SetWindowTextRedrawsTheCaptionAtOnce) {
  HWND hwnd = MakeCaptioned(u"甲", {100, 100, 500, 300});
  desktop::PumpMessages();
  const RECT area = CaptionTextArea(WindowRectOf(hwnd));
  const Ink before = ScreenInk(area);
  EXPECT_GT(before.pixels, 0);
  // A single character is at most 14 columns wide.
  EXPECT_LE(before.right - before.left, 14);
  SetWindowTextW(hwnd, u"甲乙丙丁戊己庚辛");
  const Ink after = ScreenInk(area);
  // Eight characters need at least 80 columns. Nothing pumped in between, so SetWindowTextW must
  // have repainted the caption itself.
  EXPECT_GE(after.right - after.left, 8 * 10);
  // The text starts at the same column however long it is.
  EXPECT_EQ(after.left, before.left);
  char16_t text[32] = {};
  GetWindowTextW(hwnd, text, 32);
  EXPECT_EQ(std::u16string(text), u"甲乙丙丁戊己庚辛");
}

TEST_F(NonClientTest, ActivationRepaintsBothCaptionsInTheirColours) {
  HWND first = MakeCaptioned(u"一", {100, 100, 400, 300});
  HWND second = MakeCaptioned(u"一", {500, 100, 800, 300});
  desktop::PumpMessages();
  // The window made last is the active one.
  ASSERT_EQ(GetActiveWindow(), second);
  // The first column of each caption bar starts its gradient.
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const POINT firstCorner{100 + frame, 100 + frame};
  const POINT secondCorner{500 + frame, 100 + frame};
  EXPECT_EQ(gdi::GetSurfacePixel(secondCorner), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(gdi::GetSurfacePixel(firstCorner), GetSysColor(COLOR_INACTIVECAPTION));
  // The text is drawn in the colours of the state too.
  const Ink activeText = ScreenInk(CaptionTextArea(WindowRectOf(second)));
  // No pump follows, so SetActiveWindow must repaint both captions before it returns.
  SetActiveWindow(first);
  EXPECT_EQ(gdi::GetSurfacePixel(firstCorner), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(gdi::GetSurfacePixel(secondCorner), GetSysColor(COLOR_INACTIVECAPTION));
  // The same title drawn in the active colours gives the same ink count in the first window as it
  // gave in the second.
  EXPECT_EQ(ScreenInk(CaptionTextArea(WindowRectOf(first))).pixels, activeText.pixels);
  // A deactivation that asks for no repaint (lParam -1) leaves the pixels alone.
  SendMessageW(first, WM_NCACTIVATE, FALSE, -1);
  // The window is now inactive, yet its caption keeps the active colour.
  EXPECT_EQ(gdi::GetSurfacePixel(firstCorner), GetSysColor(COLOR_ACTIVECAPTION));
}

// ---- When WM_NCPAINT comes

struct FrameCountCase {
  const char* name;
  DWORD style;
  int expected;  // WM_NCPAINT messages for creation, one forced and one waiting frame repaint
};

class FramePaintCountTest : public NonClientTest,
                            public ::testing::WithParamInterface<FrameCountCase> {};

TEST_P(FramePaintCountTest, OnlyAWindowWithAFrameIsSentWmNcPaint) {
  const FrameCountCase& c = GetParam();
  desktop::MessageTrace trace;
  HWND hwnd = MakeTopLevel(c.style | WS_VISIBLE, {50, 50, 250, 150});
  ASSERT_NE(hwnd, nullptr);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  desktop::PumpMessages();
  // A framed style counts 3: one at creation, one from the RDW_UPDATENOW repaint and one from the
  // waiting repaint that the pump delivers. A frameless popup gets none of them.
  EXPECT_EQ(Count(trace, hwnd, WM_NCPAINT), c.expected);
}

const FrameCountCase kFrameCounts[] = {
    {"popup without a frame", WS_POPUP, 0},
    {"popup with a border", WS_POPUP | WS_BORDER, 3},
    {"captioned popup", WS_POPUP | WS_CAPTION, 3},
};

INSTANTIATE_TEST_SUITE_P(Frames, FramePaintCountTest, ::testing::ValuesIn(kFrameCounts),
                         suite_testing::CaseName());

TEST_F(NonClientTest, TheDefaultFramePaintLeavesAFramelessPopupAlone) {
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150});
  desktop::PumpMessages();
  HDC dc = GetDC(hwnd);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  // wParam 1 asks for the whole window's frame to be painted. A popup without a frame has a client
  // area as large as the window, so the black fill from the client DC covers 50,50 to 149,149 and
  // must survive.
  SendMessageW(hwnd, WM_NCPAINT, 1, 0);
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{50, 50}), RGB(0, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{149, 149}), RGB(0, 0, 0));
}

struct RedrawCase {
  const char* name;
  UINT flags;
  std::optional<RECT> rect;      // client coordinates; none: the whole window
  std::vector<UINT> during;      // sent by RedrawWindow itself
  std::vector<UINT> afterwards;  // sent when the queue is pumped
};

class RedrawFrameTest : public NonClientTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawFrameTest, FrameFlagBringsWmNcPaintBeforeTheErase) {
  const RedrawCase& c = GetParam();
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  desktop::PumpMessages();
  desktop::MessageTrace trace;
  RedrawWindow(hwnd, c.rect ? &*c.rect : nullptr, nullptr, c.flags);
  EXPECT_SEQUENCE(Sequence(trace, hwnd, true), c.during);
  // Clearing between the two phases keeps the messages sent by RedrawWindow out of the pumped
  // list.
  trace.Clear();
  desktop::PumpMessages();
  EXPECT_SEQUENCE(Sequence(trace, hwnd, true), c.afterwards);
}

// Without RDW_UPDATENOW or RDW_ERASENOW nothing is sent during the call; when the pump paints, the
// waiting WM_NCPAINT comes after WM_PAINT. A rectangle inside the client area does not touch the
// frame, while one starting at y -10, above the client area, reaches the caption and brings
// WM_NCPAINT.
const RedrawCase kRedraws[] = {
    {"frame now",
     RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW,
     std::nullopt,
     {WM_NCPAINT, WM_ERASEBKGND, WM_PAINT},
     {}},
    {"client only now",
     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW,
     std::nullopt,
     {WM_ERASEBKGND, WM_PAINT},
     {}},
    {"frame erased now, painted later",
     RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ERASENOW,
     std::nullopt,
     {WM_NCPAINT, WM_ERASEBKGND},
     {WM_PAINT}},
    {"frame later: BeginPaint sends it",
     RDW_INVALIDATE | RDW_FRAME,
     std::nullopt,
     {},
     {WM_PAINT, WM_NCPAINT}},
    {"a rectangle inside the client area leaves the frame",
     RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW,
     RECT{10, 10, 20, 20},
     {WM_PAINT},
     {}},
    {"a rectangle over the caption reaches the frame",
     RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW,
     RECT{10, -10, 20, 5},
     {WM_NCPAINT, WM_PAINT},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Flags, RedrawFrameTest, ::testing::ValuesIn(kRedraws),
                         suite_testing::CaseName());

TEST_F(NonClientTest, NoFrameValidationCancelsAWaitingFramePaint) {
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  desktop::PumpMessages();
  desktop::MessageTrace trace;
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  // Even though this validation leaves the frame out with RDW_NOFRAME, it also removes the frame's
  // waiting repaint along with the client's, so the pump brings neither message.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
  desktop::PumpMessages();
  EXPECT_EQ(Count(trace, hwnd, WM_NCPAINT), 0);
  EXPECT_EQ(Count(trace, hwnd, WM_PAINT), 0);
}

// ---- Window DCs and the frames of controls

TEST_F(NonClientTest, GetWindowDcDrawsOverTheWholeWindowButNotOverWindowsAbove) {
  HWND hwnd = MakeCaptioned(u"窗口", {100, 100, 400, 300});
  ASSERT_NE(MakeTopLevel(WS_POPUP | WS_VISIBLE, {350, 250, 450, 350}), nullptr);  // above it
  desktop::PumpMessages();
  // Read before the fill, so the overlapping window's pixel can be checked unchanged afterwards.
  const COLORREF aboveColour = gdi::GetSurfacePixel(POINT{380, 280});
  HDC dc = GetWindowDC(hwnd);
  ASSERT_NE(dc, nullptr);
  // A window DC has its origin at the window's top-left corner, so 0,0 to 300,200 covers the whole
  // window from 100,100 to 400,300. The point 380,280 lies where the other popup is on top.
  RECT all{0, 0, 300, 200};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{100, 100}), RGB(0, 0, 0));  // frame corner
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{200, 112}), RGB(0, 0, 0));  // caption
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{200, 200}), RGB(0, 0, 0));  // client
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{380, 280}), aboveColour);
  // A client DC of the same window stays off the caption.
  dc = GetDC(hwnd);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(hwnd, dc);
  // The client DC is clipped to the client area, so the caption at 200,112 stays black while
  // 200,200 turns white.
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{200, 112}), RGB(0, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{200, 200}), RGB(255, 255, 255));
  // Repainting the frame brings the caption back.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_NE(gdi::GetSurfacePixel(POINT{200, 112}), RGB(0, 0, 0));
}

TEST_F(NonClientTest, InvalidatingTheWholeDesktopRepaintsCaptions) {
  HWND hwnd = MakeCaptioned(u"窗口", {100, 100, 400, 300});
  desktop::PumpMessages();
  const COLORREF caption = gdi::GetSurfacePixel(POINT{200, 112});
  HDC dc = GetWindowDC(hwnd);
  RECT all{0, 0, 300, 200};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  // A null window invalidates every window, frames included, so the pump repaints the blackened
  // caption and frame.
  InvalidateRect(nullptr, nullptr, TRUE);
  desktop::PumpMessages();
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{200, 112}), caption);
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{100, 100}),
            GetSysColor(COLOR_3DLIGHT));  // the raised frame's corner
}

TEST_F(NonClientTest, ControlEdgesAreDrawnWithTheFrameAndSurviveTheParentsErase) {
  HWND parent = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  HWND sunken = CreateWindowExW(WS_EX_CLIENTEDGE, u"Edit", u"", WS_CHILD | WS_VISIBLE, 10, 10, 100,
                                30, parent, nullptr, nullptr, nullptr);
  HWND bordered = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 100,
                                  30, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(sunken, nullptr);
  ASSERT_NE(bordered, nullptr);
  // The second round checks the same pixels after the parent's erase, so the children's frames
  // must have been drawn again after it.
  for (int round = 0; round < 2; ++round) {
    desktop::PumpMessages();
    // The edit's client edge is sunken, with shadow and then dark shadow at the top-left and
    // highlight and then light at the bottom-right, like the sunken case in the DrawEdge table.
    // The bordered static has a one-pixel frame.
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{10, 10}), GetSysColor(COLOR_BTNSHADOW)) << round;
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{11, 11}), GetSysColor(COLOR_3DDKSHADOW)) << round;
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{109, 39}), GetSysColor(COLOR_BTNHIGHLIGHT)) << round;
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{108, 38}), GetSysColor(COLOR_3DLIGHT)) << round;
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{10, 60}), GetSysColor(COLOR_WINDOWFRAME)) << round;
    EXPECT_EQ(gdi::GetSurfacePixel(POINT{109, 89}), GetSysColor(COLOR_WINDOWFRAME)) << round;
    // The parent erases its whole client area, children included (no WS_CLIPCHILDREN).
    InvalidateRect(parent, nullptr, TRUE);
  }
}

// ---- Scroll bars

TEST_F(NonClientTest, ScrollBarThumbFollowsThePosition) {
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {0, 0, 100, 200});
  desktop::PumpMessages();
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  // The bar lies along the right edge of the window that spans 0..100, so this column is its
  // middle.
  const int x = 100 - bar / 2;
  EXPECT_EQ(HitAt(hwnd, x, 100), HTVSCROLL);
  // A range of 0 to 99 with a page of 10 and position 0 puts the thumb at the top of the track.
  // The pixel near the top therefore shows the thumb's face, and the one near the bottom shows the
  // track's colour.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
  SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  desktop::PumpMessages();
  // Both rows lie 6 pixels past one bar width from their end of the 200-pixel-high bar.
  const int nearTop = bar + 6;
  const int nearBottom = 200 - bar - 6;
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearTop}), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearBottom}), GetSysColor(COLOR_SCROLLBAR));
  // A redraw waits for the window's next paint, when the queue is idle.
  SetScrollPos(hwnd, SB_VERT, 90, TRUE);
  // Position 90 is the highest a page of 10 allows in 0 to 99, so once painted, the thumb sits at
  // the bottom of the track.
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearTop}), GetSysColor(COLOR_3DFACE));
  desktop::PumpMessages();
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearTop}), GetSysColor(COLOR_SCROLLBAR));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearBottom}), GetSysColor(COLOR_3DFACE));
  // Without a redraw the pixels wait for the next frame paint.
  SetScrollPos(hwnd, SB_VERT, 0, FALSE);
  desktop::PumpMessages();
  // With FALSE, the pump brings no repaint, so the thumb's old place still shows the track.
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearTop}), GetSysColor(COLOR_SCROLLBAR));
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  // The forced frame repaint draws the thumb back at the top.
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{x, nearTop}), GetSysColor(COLOR_3DFACE));
}

// ---- DrawEdge

struct EdgeCase {
  const char* name;
  UINT edge;
  UINT flags;
  int outerTopLeft;  // colour indexes; -1: the background is left
  int outerBottomRight;
  int innerTopLeft;
  int middle;
  // The rectangle DrawEdge leaves in r; BF_ADJUST shrinks it by the width of the sides drawn.
  RECT adjusted;
};

class DrawEdgeTest : public NonClientTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DrawEdgeTest, BordersTakeTheirSystemColours) {
  const EdgeCase& c = GetParam();
  // A frameless popup at 0,0, so client DC coordinates equal screen coordinates for the pixel
  // checks.
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40});
  desktop::PumpMessages();
  // Filling with this colour first lets the pixels DrawEdge leaves alone be matched by colour
  // index -1.
  constexpr COLORREF kBackground = RGB(1, 2, 3);
  HDC dc = GetDC(hwnd);
  HBRUSH background = CreateSolidBrush(kBackground);
  RECT all{0, 0, 40, 40};
  FillRect(dc, &all, background);
  RECT r{10, 10, 30, 30};
  EXPECT_TRUE(DrawEdge(dc, &r, c.edge, c.flags));
  ReleaseDC(hwnd, dc);
  DeleteObject(background);
  auto colour = [&](int index) { return index < 0 ? kBackground : GetSysColor(index); };
  // 10,10 and 29,29 are the outer corners of the 10..30 rectangle, 11,11 is the inner border's
  // top-left, and 20,20 is the middle.
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{10, 10}), colour(c.outerTopLeft));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{29, 29}), colour(c.outerBottomRight));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{11, 11}), colour(c.innerTopLeft));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{20, 20}), colour(c.middle));
  EXPECT_TRUE(SameRect(r, c.adjusted)) << Show(r);
  // DrawEdge fails when there is no DC.
  EXPECT_FALSE(DrawEdge(nullptr, &r, EDGE_RAISED, BF_RECT));
}

// EDGE_RAISED and EDGE_SUNKEN draw two one-pixel borders, so BF_ADJUST moves every side in by 2
// and 10..30 becomes 12..28. BDR_SUNKENOUTER on the top and left sides moves only those two sides
// in by 1. Without BF_ADJUST the rectangle stays 10..30, and with BF_FLAT both outer sides take
// the shadow colour and the inner one takes the face colour.
const EdgeCase kEdges[] = {
    {"raised with middle",
     EDGE_RAISED,
     BF_RECT | BF_MIDDLE | BF_ADJUST,
     COLOR_3DLIGHT,
     COLOR_3DDKSHADOW,
     COLOR_BTNHIGHLIGHT,
     COLOR_3DFACE,
     {12, 12, 28, 28}},
    {"sunken",
     EDGE_SUNKEN,
     BF_RECT | BF_ADJUST,
     COLOR_BTNSHADOW,
     COLOR_BTNHIGHLIGHT,
     COLOR_3DDKSHADOW,
     -1,
     {12, 12, 28, 28}},
    {"outer border on two sides",
     BDR_SUNKENOUTER,
     BF_TOPLEFT | BF_ADJUST,
     COLOR_BTNSHADOW,
     -1,
     -1,
     -1,
     {11, 11, 30, 30}},
    {"flat, not adjusted",
     EDGE_RAISED,
     BF_RECT | BF_FLAT,
     COLOR_BTNSHADOW,
     COLOR_BTNSHADOW,
     COLOR_3DFACE,
     -1,
     {10, 10, 30, 30}},
};

INSTANTIATE_TEST_SUITE_P(Edges, DrawEdgeTest, ::testing::ValuesIn(kEdges),
                         suite_testing::CaseName());

}  // namespace
}  // namespace desktop_test
