// The clipboard: open and close rules, ownership, round trips and synthesised formats.
#include "desktop_fixture.h"

#include <machine/settings.h>

#include <cstring>

namespace desktop_test {
namespace {

// Copies size bytes into a new moveable block; sizes passed in count any terminator the reader
// needs.
HGLOBAL Block(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  return block;
}

std::string BlockText(HANDLE block) {
  const auto* p = static_cast<const char*>(GlobalLock(block));
  std::string text(p);
  GlobalUnlock(block);
  return text;
}

// Reads 16-bit units up to the first zero unit.
std::u16string BlockWide(HANDLE block) {
  const auto* p = static_cast<const char16_t*>(GlobalLock(block));
  std::u16string text(p);
  GlobalUnlock(block);
  return text;
}

class ClipboardTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    owner_ = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  }

  // Leaves owner_ owning just this one format with the clipboard closed; a failed ASSERT returns
  // from Put only, not from the test.
  void Put(UINT format, HANDLE data) {
    ASSERT_TRUE(OpenClipboard(owner_));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(format, data), nullptr);
    ASSERT_TRUE(CloseClipboard());
  }

  HWND owner_ = nullptr;
};

TEST_F(ClipboardTest, OneOpenerAtATime) {
  // Before any open, reading fails with ERROR_CLIPBOARD_NOT_OPEN, and emptying and closing fail as
  // well.
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(GetOpenClipboardWindow(), owner_);
  // While owner_ holds it nobody can open it, not even owner_ again or a call with no window.
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(owner_));
  ASSERT_TRUE(CloseClipboard());
  // Once it is free, opening without a window succeeds.
  EXPECT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, EmptyingMakesTheOpenerTheOwnerAndTellsTheOldOne) {
  HWND other = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  Put(CF_TEXT, Block("one", 4));
  EXPECT_EQ(GetClipboardOwner(), owner_);
  desktop::MessageTrace trace;
  ASSERT_TRUE(OpenClipboard(other));
  EmptyClipboard();
  CloseClipboard();
  // The old owner hears WM_DESTROYCLIPBOARD when another window empties the clipboard, and its
  // data is gone.
  EXPECT_SEQUENCE(Sequence(trace, owner_), WM_DESTROYCLIPBOARD);
  EXPECT_EQ(GetClipboardOwner(), other);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  // Emptied while opened without a window: there is no owner to hold data.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_EQ(SetClipboardData(CF_TEXT, Block("x", 2)), nullptr);
  CloseClipboard();
}

TEST_F(ClipboardTest, UnicodeTextRoundTripsAndMakesAnsiText) {
  // Mixes non-ASCII characters with a tab and CRLF; sizeof counts the terminator.
  const char16_t text[] = u"名称\tQty\r\nA\t2";
  Put(CF_UNICODETEXT, Block(text, sizeof(text)));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // Only text formats are made from text; CF_DIB is not.
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(BlockWide(GetClipboardData(CF_UNICODETEXT)), text);
  // The ANSI code page of this machine is GBK.
  EXPECT_EQ(BlockText(GetClipboardData(CF_TEXT)), "\xC3\xFB\xB3\xC6\tQty\r\nA\t2");
  // Asking twice returns the same handle: the made text is kept, not converted anew on each
  // request.
  EXPECT_EQ(GetClipboardData(CF_TEXT), GetClipboardData(CF_TEXT));
  CloseClipboard();
}

// A code page of more than two bytes a character (UTF-8 as the ANSI code page) still gets
// the whole text.
TEST_F(ClipboardTest, AnsiTextOfALongerCodePageIsWhole) {
  // The machine's code page is saved and put back at 732 so later tests run under it.
  const UINT before = machine::AnsiCodePage();
  machine::SetAnsiCodePage(CP_UTF8);
  const char16_t text[] = u"名称名称名称";
  Put(CF_UNICODETEXT, Block(text, sizeof(text)));
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(BlockText(GetClipboardData(CF_TEXT)),
            "\xE5\x90\x8D\xE7\xA7\xB0\xE5\x90\x8D\xE7\xA7\xB0\xE5\x90\x8D\xE7\xA7\xB0");
  CloseClipboard();
  machine::SetAnsiCodePage(before);
}

TEST_F(ClipboardTest, AnsiTextMakesUnicodeTextAndAMissingTerminatorIsSafe) {
  const char unterminated[] = {'a', 'b', 'c'};
  // Three bytes with no NUL: the conversion must stop at the block's end and still give "abc".
  Put(CF_TEXT, Block(unterminated, sizeof(unterminated)));
  ASSERT_TRUE(OpenClipboard(owner_));
  HANDLE wide = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(BlockWide(wide), u"abc");
  UINT formats[4] = {};
  formats[0] = EnumClipboardFormats(0);
  // The format set comes first, followed by at least one format made from it.
  formats[1] = EnumClipboardFormats(formats[0]);
  EXPECT_EQ(formats[0], static_cast<UINT>(CF_TEXT));
  EXPECT_NE(formats[1], 0u);
  CloseClipboard();
  EXPECT_GE(CountClipboardFormats(), 2);
}

TEST_F(ClipboardTest, BitmapBecomesADibAndBack) {
  HDC screen = GetDC(nullptr);
  // A 3 by 2 bitmap, with red at (0, 0) and blue at (2, 1).
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  SetPixel(memory, 0, 0, RGB(255, 0, 0));
  SetPixel(memory, 2, 1, RGB(0, 0, 255));
  // The bitmap is deselected and its DC deleted before it is handed to the clipboard.
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  Put(CF_BITMAP, bitmap);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  ASSERT_TRUE(OpenClipboard(owner_));
  HANDLE dib = GetClipboardData(CF_DIB);
  ASSERT_NE(dib, nullptr);
  const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
  EXPECT_EQ(header->biWidth, 3);
  EXPECT_EQ(header->biHeight, 2);
  EXPECT_EQ(header->biBitCount, 32);
  // Bottom-up rows of 4-byte pixels (blue, green, red, unused): (0,0) is the second row.
  const auto* pixels = reinterpret_cast<const BYTE*>(header + 1);
  // Rows are 3 × 4 = 12 bytes and row y = 1 comes first, so red of (0, 0) sits at 12 + 0 × 4 + 2 =
  // 14 and blue of (2, 1) at 0 + 2 × 4 + 0 = 8.
  EXPECT_EQ(pixels[12 + 2], 255);  // red at (0, 0)
  EXPECT_EQ(pixels[8], 255);       // blue at (2, 1)
  // Copies the whole block, header and pixels, to be put back as CF_DIB.
  std::vector<BYTE> copy(reinterpret_cast<const BYTE*>(header),
                         reinterpret_cast<const BYTE*>(header) + GlobalSize(dib));
  GlobalUnlock(dib);
  CloseClipboard();

  Put(CF_DIB, Block(copy.data(), copy.size()));
  ASSERT_TRUE(OpenClipboard(owner_));
  HBITMAP back = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(back, nullptr);
  BITMAP info{};
  GetObjectW(back, sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 3);
  HDC dc = CreateCompatibleDC(nullptr);
  old = SelectObject(dc, back);
  // Turning the DIB back into a bitmap keeps both pixels where they were.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 255));
  SelectObject(dc, old);
  DeleteDC(dc);
  CloseClipboard();
}

TEST_F(ClipboardTest, ADamagedDibGivesNoBitmap) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  // The header claims 1000 × 1000 pixels of 4 bytes, four million bytes, while the block holds
  // only the 40-byte header; the conversion must refuse it.
  header.biWidth = 1000;
  header.biHeight = 1000;
  header.biPlanes = 1;
  header.biBitCount = 32;
  Put(CF_DIB, Block(&header, sizeof(header)));  // no pixels at all
  ASSERT_TRUE(OpenClipboard(owner_));
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  CloseClipboard();
}

TEST_F(ClipboardTest, DestroyingTheOwnerForgetsIt) {
  Put(CF_TEXT, Block("x", 2));
  DestroyWindow(owner_);
  // Destroying the owner clears the ownership but keeps its data available.
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // Format names are registered without regard to case: both spellings give the same id.
  EXPECT_EQ(RegisterClipboardFormatW(u"Suite Rows"), RegisterClipboardFormatW(u"suite rows"));
}

}  // namespace
}  // namespace desktop_test
