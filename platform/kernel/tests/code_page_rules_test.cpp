// What the conversion calls refuse, and the OEM code page that goes with the ANSI one.
#include <gtest/gtest.h>

#include "machine/settings.h"
#include "winbase.h"
#include "winnls.h"

namespace {

// Changes the process-wide code page and restores it at the end; a failed EXPECT does not return
// early, so the restore still runs.
TEST(CodePageRulesTest, TheOemCodePageGoesWithTheAnsiOne) {
  const UINT before = machine::AnsiCodePage();
  machine::SetAnsiCodePage(1252);
  EXPECT_EQ(GetOEMCP(), 437u);  // Western Europe and the US
  machine::SetAnsiCodePage(936);
  EXPECT_EQ(GetOEMCP(), 936u);
  machine::SetAnsiCodePage(before);
}

TEST(CodePageRulesTest, RefusedRequestsFailAndSayWhy) {
  // A lone high surrogate between two letters.
  const std::u16string broken = std::u16string(u"a") + char16_t(0xD800) + u"b";
  const struct {
    const char* what;
    UINT codePage;
    DWORD flags;
    const char16_t* text;
    int length;
    int room;
    const char* defaultChar;
    DWORD error;
  } cases[] = {
      {"a default character for UTF-8", CP_UTF8, 0, u"a", 1, 8, "?", ERROR_INVALID_PARAMETER},
      {"a broken pair refused, measured", CP_UTF8, WC_ERR_INVALID_CHARS, broken.c_str(), 3, 0,
       nullptr, ERROR_NO_UNICODE_TRANSLATION},
      {"a broken pair refused, converted", CP_UTF8, WC_ERR_INVALID_CHARS, broken.c_str(), 3, 8,
       nullptr, ERROR_NO_UNICODE_TRANSLATION},
      {"a negative room", 936, 0, u"a", 1, -2, nullptr, ERROR_INVALID_PARAMETER},
      {"a length below -1", 936, 0, u"a", -2, 8, nullptr, ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    char out[8];
    // Cleared first, so the check shows that this call set the error.
    SetLastError(0);
    // A room of 0 or less passes a null buffer, so requests that only measure the size are covered
    // too.
    EXPECT_EQ(WideCharToMultiByte(c.codePage, c.flags, c.text, c.length, c.room > 0 ? out : nullptr,
                                  c.room, c.defaultChar, nullptr),
              0)
        << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  WCHAR wide[4];
  SetLastError(0);
  // A negative output size is refused even with a real buffer.
  EXPECT_EQ(MultiByteToWideChar(936, 0, "ab", 2, wide, -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
