// Registry calls at their edges as Windows documents them: room for a name and its
// terminator, sizes that count the terminators, a type asked for without the data.
#include <gtest/gtest.h>

#include <string>

#include "machine/scoped_prefix.h"
#include "winreg.h"

namespace {

class RegistryRulesTest : public ::testing::Test {
 protected:
  // The caller may leave out the disposition, in which case a dummy receives it. A failed create
  // is an expectation, not an assertion, so the test goes on with a null key.
  static HKEY Create(HKEY root, const char16_t* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    DWORD ignored = 0;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              disposition ? disposition : &ignored),
              ERROR_SUCCESS);
    return key;
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(RegistryRulesTest, AnEnumeratedNameNeedsRoomForItsTerminator) {
  RegCloseKey(Create(HKEY_CURRENT_USER, u"top\\Two"));
  HKEY top = Create(HKEY_CURRENT_USER, u"top");
  const struct {
    DWORD room;
    LSTATUS status;
    DWORD length;  // afterwards: the name's length without the terminator
  } cases[] = {{4, ERROR_SUCCESS, 3}, {3, ERROR_MORE_DATA, 3}, {64, ERROR_SUCCESS, 3}};
  for (const auto& c : cases) {
    WCHAR name[64] = {};
    DWORD length = c.room;
    EXPECT_EQ(RegEnumKeyExW(top, 0, name, &length, nullptr, nullptr, nullptr, nullptr), c.status)
        << c.room;
    // After ERROR_MORE_DATA the buffer and length are not checked.
    if (c.status != ERROR_SUCCESS) continue;
    EXPECT_EQ(length, c.length) << c.room;
    EXPECT_EQ(std::u16string(name), u"Two") << c.room;
  }
  RegCloseKey(top);
}

TEST_F(RegistryRulesTest, StringSizesCountTheirTerminatorsAndTheTypeComesAlone) {
  HKEY key = Create(HKEY_CURRENT_USER, u"k");
  const std::u16string expand = u"%TEMP%\\x";
  // The list's inner zeros are part of the string, and c_str's final zero becomes the list's
  // second closing zero: 5 + 1 units, 12 bytes.
  const std::u16string multi(u"ab\0c\0", 5);
  ASSERT_EQ(
      RegSetValueExW(key, u"e", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand.c_str()),
                     static_cast<DWORD>((expand.size() + 1) * 2)),
      ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"m", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi.c_str()),
                           static_cast<DWORD>((multi.size() + 1) * 2)),
            ERROR_SUCCESS);
  const struct {
    const char16_t* name;
    DWORD type;
    std::u16string data;  // with every terminator
  } cases[] = {
      {u"e", REG_EXPAND_SZ, std::u16string(u"%TEMP%\\x\0", 9)},  // never expanded
      {u"m", REG_MULTI_SZ, std::u16string(u"ab\0c\0\0", 6)},
  };
  for (const auto& c : cases) {
    DWORD type = 0;
    // Null data and size ask for the type alone, and the call still succeeds.
    EXPECT_EQ(RegQueryValueExW(key, c.name, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    WCHAR data[32] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueExW(key, c.name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    // The size comes back in bytes with every terminator: 9 units give 18, 6 units give 12.
    EXPECT_EQ(size, c.data.size() * 2);
    EXPECT_EQ(std::u16string(data, size / 2), c.data);
  }
  RegCloseKey(key);
}

TEST_F(RegistryRulesTest, CreatingTellsANewKeyFromAnOldOne) {
  DWORD disposition = 0;
  RegCloseKey(Create(HKEY_CURRENT_USER, u"a\\b", &disposition));
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  RegCloseKey(Create(HKEY_CURRENT_USER, u"a\\b", &disposition));
  // The same path created a second time reports an existing key.
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  RegCloseKey(Create(HKEY_CURRENT_USER, u"a\\c", &disposition));  // a new key under an old one
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
}

TEST_F(RegistryRulesTest, ListingSubkeysNeedsTheRightToEnumerate) {
  RegCloseKey(Create(HKEY_CURRENT_USER, u"top\\one"));
  HKEY top = nullptr;
  // KEY_QUERY_VALUE alone does not grant listing subkeys, so enumeration is denied even though the
  // key has one.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"top", 0, KEY_QUERY_VALUE, &top), ERROR_SUCCESS);
  WCHAR name[16];
  DWORD length = 16;
  EXPECT_EQ(RegEnumKeyExW(top, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_ACCESS_DENIED);
  RegCloseKey(top);
}

}  // namespace
