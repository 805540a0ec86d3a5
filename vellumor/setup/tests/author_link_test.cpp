// The author link: its address deciphered with the key of the setting or the built-in one,
// and opened by the shell.
#include <shell/records.h>

#include "author_link.h"
#include "setup/resource.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

class AuthorLink : public SetupTest {
 protected:
  static void SetKey(const std::u16string& key, DWORD type = REG_SZ) {
    HKEY settings = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &settings, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(settings, kAuthorLinkKeyValue, 0, type,
                   reinterpret_cast<const BYTE*>(key.c_str()),
                   static_cast<DWORD>((key.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(settings);
  }
};

TEST_F(AuthorLink, TheButtonOpensTheAuthorsPageMaximised) {
  OpenMainWindow();
  RunOperation(IDC_AUTHOR_LINK);
  const auto& opened = shell::ShellExecutions();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].file, u"http://www.pandrel.example/blog/");
  EXPECT_EQ(opened[0].verb, u"open");
  EXPECT_EQ(opened[0].showCommand, SW_SHOWMAXIMIZED);
  EXPECT_EQ(opened[0].owner, nullptr);
}

TEST_F(AuthorLink, TheKeyIsTheSettingWhenItIsEightCharacters) {
  EXPECT_EQ(AuthorLinkKey(), u"Vl8m@r4q") << "built in";
  SetKey(u"12345678");
  EXPECT_EQ(AuthorLinkKey(), u"12345678");
  // A wrong key deciphers into something else of the same length.
  EXPECT_NE(AuthorLinkAddress(), u"http://www.pandrel.example/blog/");
  for (const char16_t* unusable : {u"short", u"123456789", u""}) {
    SetKey(unusable);
    EXPECT_EQ(AuthorLinkKey(), u"Vl8m@r4q");
  }
  SetKey(u"12345678", REG_EXPAND_SZ);
  EXPECT_EQ(AuthorLinkKey(), u"Vl8m@r4q");
  SetKey(u"Vl8m@r4q");
  EXPECT_EQ(AuthorLinkAddress(), u"http://www.pandrel.example/blog/");
}

}  // namespace
}  // namespace setup_test
