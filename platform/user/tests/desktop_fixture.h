// What the desktop tests share: a fresh desktop per test, a window class whose windows
// record nothing themselves (the desktop's message trace does), and readable comparisons
// of message sequences.
#pragma once

#include <windows.h>

#include <desktop/idle.h>
#include <desktop/input.h>
#include <desktop/message_trace.h>
#include <desktop/reset.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop_test {

// Runs before and after every test: nothing of one test reaches the next.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop::ResetDesktop(); }
  // The test's handler goes first: it may hold references to the test's locals, and the
  // windows still get messages while they are destroyed.
  void TearDown() override;
};

// A window procedure for tests: an optional handler may answer a message first.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
void SetHandler(Handler handler);
LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Registers "TestWindow" (CS_DBLCLKS, arrow cursor, white background) once per test.
void RegisterTestClass(UINT style = CS_DBLCLKS);

HWND MakeTopLevel(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 100, 500, 400},
                  DWORD exStyle = 0);
HWND MakeChild(HWND parent, int id, RECT r, DWORD style = WS_CHILD | WS_VISIBLE);

std::string MessageName(UINT message);
std::string Describe(const std::vector<UINT>& messages);

// The messages that matter for a sequence test: the trace of `hwnd` without the
// messages that any mouse or paint activity adds (hit tests, cursor, painting, and what a
// WM_PAINT sends while it is handled) unless `keepAll`.
std::vector<UINT> Sequence(const desktop::MessageTrace& trace, HWND hwnd, bool keepAll = false);

// One entry of an expected message sequence, as Wine's tests write them: the message, how it
// came (sent: by SendMessageW or the desktop itself; posted: from the queue), and flags that
// check its wParam or let it be missing.
enum MessageFlags : unsigned {
  Sent = 1,
  Posted = 2,
  WParam = 4,    // the entry's wParam must match
  Optional = 8,  // the message may be missing here
};
struct ExpectedMessage {
  UINT message;
  unsigned flags = Sent;
  WPARAM wParam = 0;
};

// Compares every message `hwnd` received while `trace` recorded with `expected`, entry by
// entry. Empty when they agree, else the index of the first expected entry that differs, what
// came instead and the whole record.
std::string SequenceDifference(const desktop::MessageTrace& trace, HWND hwnd,
                               const std::vector<ExpectedMessage>& expected);

}  // namespace desktop_test

// The messages `hwnd` received while `trace` recorded, against a table of ExpectedMessage.
#define EXPECT_MESSAGES(trace, hwnd, ...)                                                \
  EXPECT_EQ(::desktop_test::SequenceDifference(                                          \
                trace, hwnd, std::vector<::desktop_test::ExpectedMessage>(__VA_ARGS__)), \
            "")

#define EXPECT_SEQUENCE(actual, ...)          \
  EXPECT_EQ(::desktop_test::Describe(actual), \
            ::desktop_test::Describe(std::vector<UINT>{__VA_ARGS__}))
