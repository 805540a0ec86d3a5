// The clipboard's formats as Windows documents them: what is listed and counted, what a
// delayed format asks of its owner, and text made afresh from the latest data.
#include "desktop_fixture.h"

#include <algorithm>
#include <cstring>

namespace desktop_test {
namespace {

// Copies size bytes into a new moveable block; callers count the terminator, so "r" takes 2 bytes
// and u"ab" 6.
HGLOBAL TextBlock(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  return block;
}

// Reads up to the first NUL byte, so the block must hold a terminated narrow string.
std::string Narrow(HANDLE block) {
  const auto* p = static_cast<const char*>(GlobalLock(block));
  std::string text(p);
  GlobalUnlock(block);
  return text;
}

class ClipboardRulesTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    owner_ = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  }

  HWND owner_ = nullptr;
};

TEST_F(ClipboardRulesTest, FormatsMadeFromOthersAreListedAfterThemAndCounted) {
  ASSERT_TRUE(OpenClipboard(owner_));
  ASSERT_TRUE(EmptyClipboard());
  const UINT rows = RegisterClipboardFormatW(u"Suite Rows");
  ASSERT_NE(SetClipboardData(rows, TextBlock("r", 2)), nullptr);
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"ab", 6)), nullptr);
  std::vector<UINT> listed;
  UINT format = 0;
  for (;;) {
    // Set to another value before each call, so the check at 559 proves the last call itself
    // reported ERROR_SUCCESS.
    SetLastError(ERROR_INVALID_FUNCTION);
    format = EnumClipboardFormats(format);
    if (format == 0) break;
    listed.push_back(format);
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));  // the end, not a failure
  // At least the two formats set plus CF_TEXT and CF_OEMTEXT made from the Unicode text.
  ASSERT_GE(listed.size(), 4u);
  EXPECT_EQ(listed[0], rows);  // in the order they were set
  EXPECT_EQ(listed[1], static_cast<UINT>(CF_UNICODETEXT));
  const std::vector<UINT> made(listed.begin() + 2, listed.end());
  EXPECT_NE(std::find(made.begin(), made.end(), CF_TEXT), made.end());
  EXPECT_NE(std::find(made.begin(), made.end(), CF_OEMTEXT), made.end());
  // The count includes the made formats, matching the enumeration one for one.
  EXPECT_EQ(CountClipboardFormats(), static_cast<int>(listed.size()));
  CloseClipboard();
}

TEST_F(ClipboardRulesTest, TextIsMadeFromTheLatestData) {
  ASSERT_TRUE(OpenClipboard(owner_));
  ASSERT_TRUE(EmptyClipboard());
  // u"one" is four 16-bit units with its terminator, 8 bytes.
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"one", 8)), nullptr);
  EXPECT_EQ(Narrow(GetClipboardData(CF_TEXT)), "one");
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"two", 8)), nullptr);
  // Replacing the Unicode text must not leave the earlier conversion in place.
  EXPECT_EQ(Narrow(GetClipboardData(CF_TEXT)), "two");
  CloseClipboard();
}

TEST_F(ClipboardRulesTest, OemTextGivesAnsiText) {
  ASSERT_TRUE(OpenClipboard(owner_));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_NE(SetClipboardData(CF_OEMTEXT, TextBlock("dos", 4)), nullptr);
  CloseClipboard();
  // Checked with the clipboard closed; "dos" is plain ASCII, so the ANSI text keeps the same
  // bytes.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(Narrow(GetClipboardData(CF_TEXT)), "dos");
  CloseClipboard();
}

// A format set without data is rendered by its owner when someone asks for it.
TEST_F(ClipboardRulesTest, ADelayedFormatIsRenderedByItsOwnerOnDemand) {
  std::vector<UINT> asked;
  // Answers only WM_RENDERFORMAT at owner_, setting the data while the request is in progress;
  // every other message is left alone.
  SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != owner_ || msg != WM_RENDERFORMAT) return std::nullopt;
    asked.push_back(static_cast<UINT>(wParam));
    SetClipboardData(static_cast<UINT>(wParam), TextBlock("late", 5));
    return 0;
  });
  ASSERT_TRUE(OpenClipboard(owner_));
  ASSERT_TRUE(EmptyClipboard());
  // A null handle marks the format as delayed.
  EXPECT_NE(SetClipboardData(CF_TEXT, nullptr), nullptr);  // success, though there is no data
  CloseClipboard();
  // Closing renders nothing: the request waits for a reader.
  EXPECT_TRUE(asked.empty());
  HWND reader = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  ASSERT_TRUE(OpenClipboard(reader));
  HANDLE data = GetClipboardData(CF_TEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Narrow(data), "late");
  // The owner was asked exactly once, for CF_TEXT, when the reader asked for it.
  EXPECT_EQ(asked, std::vector<UINT>{CF_TEXT});
  CloseClipboard();
}

TEST_F(ClipboardRulesTest, ClosingForgetsTheOpenerAndANamelessFormatIsRefused) {
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(GetOpenClipboardWindow(), owner_);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  // Both an empty and a null name give format 0.
  EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
  EXPECT_EQ(RegisterClipboardFormatW(nullptr), 0u);
}

}  // namespace
}  // namespace desktop_test
