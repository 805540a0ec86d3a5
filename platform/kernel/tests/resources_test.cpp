/*
 * Checks that the kernel's resource calls find, load and measure the resources built into the test
 * program: bitmaps, custom types, icons, dialog templates, dialog initialisation data and string
 * tables, plus the errors for resources that are absent. Most tests read a resource through Bytes,
 * which calls FindResourceW, LoadResource, LockResource and SizeofResource in that order. They
 * then compare the bytes, or fields copied out of them, with what the resource script puts there.
 * The string tests call LoadStringW and LoadStringA instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/fixture_ids.h"
#include "winbase.h"
#include "winnls.h"

namespace {

// Copies exactly SizeofResource bytes into a string, so embedded zero bytes are kept; when the
// lookup fails it returns the text "<missing>" instead of bytes.
std::string Bytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return "<missing>";
  HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const char*>(LockResource(loaded));
  return std::string(data, SizeofResource(module, found));
}

TEST(ResourcesTest, FindsTheProgramsOwnResources) {
  // The program's own module handle; the bitmap lookup passes nullptr instead, which names the
  // same module.
  const HMODULE self = GetModuleHandleW(nullptr);
  ASSERT_NE(self, nullptr);
  // A bitmap is kept without its file header: it starts with the BITMAPINFOHEADER.
  const std::string bitmap = Bytes(nullptr, MAKEINTRESOURCEW(IDB_PIXEL), RT_BITMAP);
  ASSERT_EQ(bitmap.size(), 56u);
  // The first byte is the header's own size field, 40.
  EXPECT_EQ(bitmap[0], 40);
  EXPECT_EQ(Bytes(self, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"),
            std::string("\x89PNG\r\n\x1a\nnot a real picture"));
  // Type names compare without regard to case, and a name written as "#" followed by digits stands
  // for that integer id, so both lookups must reach the same PNG bytes.
  EXPECT_EQ(Bytes(self, MAKEINTRESOURCEW(IDP_SKIN), u"png"), Bytes(self, u"#178", u"PNG"));
  EXPECT_EQ(Bytes(self, MAKEINTRESOURCEW(IDR_ARCHIVE), u"MYZIP").substr(0, 4), "PK\x05\x06");
  // A group icon is a 6-byte directory header followed by one 14-byte entry per icon, so this
  // group lists one icon.
  EXPECT_EQ(Bytes(self, MAKEINTRESOURCEW(IDI_APP), RT_GROUP_ICON).size(), 6u + 14u);
  EXPECT_EQ(Bytes(self, MAKEINTRESOURCEW(1), RT_ICON).size(), 40u);
}

TEST(ResourcesTest, DialogTemplatesAreExtendedTemplates) {
  const std::string dialog = Bytes(nullptr, MAKEINTRESOURCEW(IDD_FIXTURE), RT_DIALOG);
  // The fields read below end at byte 18, so the template must be longer than that.
  ASSERT_GT(dialog.size(), 26u);
  WORD version, signature, count;
  DWORD style;
  // The offsets follow the extended template's layout: version at 0, signature at 2, help id and
  // extended style at 4 and 8, style at 12, item count at 16; memcpy avoids reading WORDs and
  // DWORDs through unaligned pointers into the string.
  std::memcpy(&version, dialog.data(), 2);
  std::memcpy(&signature, dialog.data() + 2, 2);
  std::memcpy(&style, dialog.data() + 12, 4);
  std::memcpy(&count, dialog.data() + 16, 2);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(signature, 0xFFFF);
  EXPECT_EQ(style, 0x80000000u | 0x00C00000u | 0x00080000u | 0x40u);
  // The fixture dialog holds two controls.
  EXPECT_EQ(count, 2);
  // The data is aligned for readers that walk the template in WORDs and DWORDs.
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_FIXTURE), RT_DIALOG);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(LockResource(LoadResource(nullptr, found))) % 4, 0u);
}

// Dialog initialisation data written in the script: the list item's text is kept in the
// ANSI code page (红绿 in GBK), the byte counts as written.
TEST(ResourcesTest, DialogInitDataIsStoredAsWritten) {
  // The type is passed as the integer 240, and the resource shares the dialog's id.
  const std::string data = Bytes(nullptr, MAKEINTRESOURCEW(IDD_FIXTURE), MAKEINTRESOURCEW(240));
  // The lengths are given explicitly because the literals contain zero bytes that would otherwise
  // end them: 13 bytes for the first entry and 14 for the second, 27 in all.
  const std::string expected = std::string(
                                   "\xDF\x07\x03\x04\x05\0\0\0"
                                   "\xBA\xEC\xC2\xCC\0",
                                   13) +
                               std::string(
                                   "\xDF\x07\x7F\x03\x04\0\0\0"
                                   "on\0\0"
                                   "\0\0",
                                   14);
  EXPECT_EQ(data, expected);
  WCHAR item[8] = {};
  // Starts 8 bytes in, where the first entry's text begins; with a length of -1 the count includes
  // the terminating zero, so two characters give 3.
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, data.data() + 8, -1, item, 8), 3);
  EXPECT_EQ(std::u16string(item), u"红绿");
}

struct Missing {
  LPCWSTR name;
  LPCWSTR type;
  DWORD error;
};

TEST(ResourcesTest, ReportsWhatIsMissing) {
  // A missing id and a missing type give different errors, and the string name "SKIN" does not
  // reach the resource stored under the integer id IDP_SKIN.
  const Missing cases[] = {
      {MAKEINTRESOURCEW(999), u"PNG", ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(IDP_SKIN), u"GIF", ERROR_RESOURCE_TYPE_NOT_FOUND},
      {u"SKIN", u"PNG", ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindResourceW(nullptr, c.name, c.type), nullptr);
    // Read straight after the failing call, before any other call can change the last error.
    EXPECT_EQ(GetLastError(), c.error);
  }
  int local = 0;
  // The address of a local int stands in for a module handle that belongs to no loaded module.
  HMODULE notAModule = reinterpret_cast<HMODULE>(&local);
  EXPECT_EQ(FindResourceW(notAModule, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

struct StringCase {
  UINT id;
  int room;
  const char16_t* expected;
};

TEST(ResourcesTest, LoadsStrings) {
  const StringCase cases[] = {
      {IDS_HELLO, 64, u"Hello"},
      {IDS_HELLO, 3, u"He"},  // cut to the room, terminated
      {IDS_CHINESE, 64, u"请先设置好搜索路径"},
      {IDS_LAST, 64, u"last of block 2"},
      {2, 64, u""},    // absent in a block that exists
      {500, 64, u""},  // in no block
  };
  for (const auto& c : cases) {
    WCHAR buffer[64];
    // Each case checks both the text copied and the count returned, which leaves out the
    // terminator: room 3 holds two characters and the zero, giving "He" and 2.
    const int n = LoadStringW(nullptr, c.id, buffer, c.room);
    EXPECT_EQ(std::u16string(buffer), c.expected) << c.id;
    EXPECT_EQ(n, static_cast<int>(std::u16string(c.expected).size())) << c.id;
  }
  const WCHAR* inside = nullptr;
  // With room 0 the buffer argument receives a pointer to the text inside the resource rather than
  // a copy, so the length comes from the return value, 5.
  EXPECT_EQ(LoadStringW(nullptr, IDS_HELLO, reinterpret_cast<LPWSTR>(&inside), 0), 5);
  EXPECT_EQ(std::u16string(inside, 5), u"Hello");
  char ansi[32];
  // The ANSI variant counts bytes, not characters: the nine characters take two bytes each in GBK,
  // 18 in all.
  EXPECT_EQ(LoadStringA(nullptr, IDS_CHINESE, ansi, sizeof ansi), 18);
  EXPECT_EQ(std::string(ansi, 2), "\xC7\xEB");  // 请 in GBK
}

}  // namespace
