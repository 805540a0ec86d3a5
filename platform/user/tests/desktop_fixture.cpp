/*
 * Implements the shared test helpers. One process-wide handler, kept in a function-local static,
 * is consulted by TestWindowProc before DefWindowProcW. MakeTopLevel and MakeChild create windows
 * of the "TestWindow" class that RegisterTestClass registers. The desktop's message trace is
 * turned into readable names, filtered per-window sequences and first-difference reports. TearDown
 * clears the handler before ResetDesktop, and RegisterTestClass clears it too. Sequence and
 * SequenceDifference both walk trace.Messages() in recorded order and keep only one window's
 * entries.
 */
#include "desktop_fixture.h"

#include <sstream>

namespace desktop_test {
namespace {

// A function-local static is built on first use; an empty std::function means no handler is
// installed.
Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

}  // namespace

// Passing nullptr empties the handler, so TestWindowProc falls through to DefWindowProcW.
void SetHandler(Handler handler) {
  CurrentHandler() = std::move(handler);
}

void DesktopTest::TearDown() {
  SetHandler(nullptr);
  desktop::ResetDesktop();
}

// The if tests whether the optional holds a value, not the LRESULT. A handler returning 0 still
// answers the message, and only std::nullopt lets DefWindowProcW run.
LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (CurrentHandler()) {
    if (auto answer = CurrentHandler()(hwnd, msg, wParam, lParam)) return *answer;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Clears any handler left behind before registering. Registration must return a nonzero atom, or
// the calling test stops.
void RegisterTestClass(UINT style) {
  SetHandler(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = TestWindowProc;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  wc.lpszClassName = u"TestWindow";
  ASSERT_NE(RegisterClassExW(&wc), 0);
}

// Turns the RECT into position and size: the default {100, 100, 500, 400} gives a 400×300 window
// at (100, 100), with no parent, menu or instance.
HWND MakeTopLevel(DWORD style, RECT r, DWORD exStyle) {
  return CreateWindowExW(exStyle, u"TestWindow", u"top", style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
}

// The child id travels in the HMENU parameter, widened through UINT_PTR before the pointer cast.
HWND MakeChild(HWND parent, int id, RECT r, DWORD style) {
  return CreateWindowExW(0, u"TestWindow", u"child", style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

std::string MessageName(UINT message) {
  static const std::map<UINT, const char*> names = {
      {WM_NULL, "WM_NULL"},
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_QUIT, "WM_QUIT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCPAINT, "WM_NCPAINT"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
      {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_MOUSEHOVER, "WM_MOUSEHOVER"},
      {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
      {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
      {WM_MOVING, "WM_MOVING"},
      {WM_SIZING, "WM_SIZING"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_GETFONT, "WM_GETFONT"},
      {WM_DESTROYCLIPBOARD, "WM_DESTROYCLIPBOARD"},
      {WM_STYLECHANGING, "WM_STYLECHANGING"},
      {WM_STYLECHANGED, "WM_STYLECHANGED"},
      {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"},
      {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
      {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
  };
  // Messages missing from the table print as lowercase hex, e.g. WM_USER + 1 as "0x401".
  auto it = names.find(message);
  if (it != names.end()) return it->second;
  std::ostringstream hex;
  hex << "0x" << std::hex << message;
  return hex.str();
}

// Joins names with ", "; an empty vector gives an empty string.
std::string Describe(const std::vector<UINT>& messages) {
  std::string text;
  for (UINT m : messages) {
    if (!text.empty()) text += ", ";
    text += MessageName(m);
  }
  return text;
}

std::vector<UINT> Sequence(const desktop::MessageTrace& trace, HWND hwnd, bool keepAll) {
  std::vector<UINT> result;
  // Paint tracking looks at every window's messages, before the hwnd filter. Messages a child's
  // WM_PAINT sends to `hwnd` therefore also count as painting.
  int paintDepth = -1;  // depth of the WM_PAINT being handled, -1 outside one
  for (const desktop::TracedMessage& traced : trace.Messages()) {
    // The first message at the recorded depth or shallower ends the paint. For example: WM_PAINT
    // at depth 0, WM_NCPAINT and WM_ERASEBKGND at depth 1, then WM_SIZE at depth 0. The two nested
    // messages are inside the paint and WM_SIZE is not. This check runs before the WM_PAINT test,
    // so a second WM_PAINT at the same depth closes the first and opens its own.
    if (paintDepth >= 0 && traced.depth <= paintDepth) paintDepth = -1;
    const UINT m = traced.message;
    // What a WM_PAINT sends while it is handled (BeginPaint's frame and erase) is painting too.
    const bool insidePaint = paintDepth >= 0;
    // Only an outermost WM_PAINT sets the depth; nested ones are already inside.
    if (m == WM_PAINT && !insidePaint) paintDepth = traced.depth;
    if (traced.hwnd != hwnd) continue;
    const bool noise = m == WM_NCHITTEST || m == WM_SETCURSOR || m == WM_PAINT ||
                       m == WM_ERASEBKGND || m == WM_GETTEXT || m == WM_CTLCOLORBTN ||
                       m == WM_CTLCOLORSTATIC || m == WM_CTLCOLORDLG || m == WM_GETDLGCODE ||
                       insidePaint;
    // With keepAll every message of `hwnd` is kept, including those sent during painting.
    if (keepAll || !noise) result.push_back(m);
  }
  return result;
}

namespace {

// Gives e.g. "WM_KEYDOWN (posted, wParam 9)".
std::string DescribeTraced(const desktop::TracedMessage& m) {
  std::ostringstream text;
  text << MessageName(m.message) << (m.posted ? " (posted, " : " (sent, ") << "wParam " << m.wParam
       << ")";
  return text.str();
}

// Any entry without the Posted bit reads as "sent", e.g. "WM_CHAR (sent, optional)".
std::string DescribeExpected(const ExpectedMessage& e) {
  std::ostringstream text;
  text << MessageName(e.message) << " (" << ((e.flags & Posted) ? "posted" : "sent");
  if (e.flags & WParam) text << ", wParam " << e.wParam;
  if (e.flags & Optional) text << ", optional";
  text << ")";
  return text.str();
}

// An entry with neither Sent nor Posted set accepts the message either way, and wParam is compared
// only under WParam.
bool Matches(const ExpectedMessage& e, const desktop::TracedMessage& m) {
  if (e.message != m.message) return false;
  if ((e.flags & Posted) && !m.posted) return false;
  if ((e.flags & Sent) && m.posted) return false;
  return !(e.flags & WParam) || e.wParam == m.wParam;
}

}  // namespace

std::string SequenceDifference(const desktop::MessageTrace& trace, HWND hwnd,
                               const std::vector<ExpectedMessage>& expected) {
  std::vector<desktop::TracedMessage> actual;
  for (const desktop::TracedMessage& m : trace.Messages())
    if (m.hwnd == hwnd) actual.push_back(m);
  std::string difference;
  size_t e = 0;
  size_t a = 0;
  // Matching is greedy with no backtracking. An optional entry that matches always consumes the
  // message, and one that does not match is skipped. Any other mismatch stops the loop and records
  // the difference.
  while (e < expected.size() && difference.empty()) {
    if (a < actual.size() && Matches(expected[e], actual[a])) {
      ++e, ++a;
    } else if (expected[e].flags & Optional) {
      ++e;
    } else {
      difference = "entry " + std::to_string(e) + ": expected " + DescribeExpected(expected[e]) +
                   ", got " + (a < actual.size() ? DescribeTraced(actual[a]) : "nothing");
    }
  }
  // Once every expected entry is used, any message left over is a difference; `e` then equals
  // expected.size().
  if (difference.empty() && a < actual.size())
    difference =
        "entry " + std::to_string(e) + ": expected the end, got " + DescribeTraced(actual[a]);
  if (difference.empty()) return "";
  // The report ends with every message `hwnd` received, one per line.
  difference += "\nreceived:";
  for (const desktop::TracedMessage& m : actual) difference += "\n  " + DescribeTraced(m);
  return difference;
}

}  // namespace desktop_test
