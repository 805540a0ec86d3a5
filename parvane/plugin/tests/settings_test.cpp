// The settings store on the registry stand-in: key path, value names and formats, the read
// rules and the framework message boxes on failure.
#include <windows.h>

#include "plugin_fixture.h"

namespace {

// The key the fixture's host key "18.0" leads to under HKEY_CURRENT_USER; SetUp sets m_bstrHostKey
// so the paths match.
const std::u16string kKey18 = u"pandrel\\18.0\\MFC\\parvane";

class Settings : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    Attach(18);
    plugin_->m_bstrHostKey = u"18.0";
  }
  // A value as stored: its type and bytes; none when missing.
  std::optional<std::pair<DWORD, std::vector<BYTE>>> Stored(const std::u16string& key,
                                                            const char16_t* name) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return std::nullopt;
    // A value larger than 1024 bytes fails the query and reads as missing; on success the buffer
    // is cut to the size returned.
    std::vector<BYTE> data(1024);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(data.size());
    const LSTATUS status = RegQueryValueExW(handle, name, nullptr, &type, data.data(), &size);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS) return std::nullopt;
    data.resize(size);
    return std::make_pair(type, data);
  }
  // REG_SZ with its terminating zero.
  static std::pair<DWORD, std::vector<BYTE>> Text(const std::u16string& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    // UTF-16 units plus the terminating zero, so "2" gives four bytes.
    return {REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(char16_t))};
  }
  void Store(const char16_t* name, DWORD type, const void* data, DWORD size) {
    HKEY handle = nullptr;
    // Inside this void helper a failed ASSERT leaves only the helper, and the test goes on.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey18.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(handle, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(handle);
  }
  void StoreText(const char16_t* name, const std::u16string& text) {
    Store(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
  }
  void StoreNumber(const char16_t* name, DWORD value) {
    Store(name, REG_DWORD, &value, sizeof value);
  }
  bool KeyExists(const std::u16string& key) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return false;
    RegCloseKey(handle);
    return true;
  }
};

ToolSettings Sample() {
  // Every number is non-zero and the flags are mixed, so a value read from the wrong name or left
  // at its default shows.
  ToolSettings s;
  s.cornerType = 2;
  s.fountainType = 3;
  s.radius = 4.5;
  s.angleLimit = 37.5;
  s.colourCount = 6;
  s.limitAngle = true;
  s.limitColours = false;
  s.evenlyDistributed = true;
  s.fixedCentre = false;
  return s;
}

TEST_F(Settings, FirstUseCreatesTheKeyAndReadsZeros) {
  // The key is absent at first; LoadWindowPosition creates it, and values missing from it read as
  // zeros without any box.
  ASSERT_FALSE(KeyExists(kKey18));
  const POINT position = plugin_->LoadWindowPosition();
  EXPECT_TRUE(KeyExists(kKey18));
  EXPECT_EQ(position.x, 0);
  EXPECT_EQ(position.y, 0);
  const ToolSettings read = plugin_->LoadToolSettings();
  EXPECT_EQ(read.cornerType, 0);
  EXPECT_EQ(read.fountainType, 0);
  EXPECT_EQ(read.radius, 0);
  EXPECT_EQ(read.angleLimit, 0);
  EXPECT_EQ(read.colourCount, 0);
  EXPECT_FALSE(read.limitAngle || read.limitColours || read.evenlyDistributed || read.fixedCentre);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(Settings, ToolSettingsAreStoredAsTextsInTableOrder) {
  // The key must exist before saving, as the test on writing without it shows.
  plugin_->LoadWindowPosition();  // creates the key
  plugin_->SaveToolSettings(Sample());
  const struct {
    const char16_t* name;
    const char16_t* text;
  } expected[] = {{u"bj", u"2"},    {u"jb", u"3"},   {u"bjbj", u"4.5"},
                  {u"jd", u"37.5"}, {u"ss", u"6.0"}, {u"xzjd", u"1"},
                  {u"xzss", u"1"},  {u"pjfb", u"1"}, {u"gdzx", u"0"}};
  for (const auto& value : expected) {
    SCOPED_TRACE(
        std::string(value.name, value.name + std::char_traits<char16_t>::length(value.name)));
    EXPECT_EQ(Stored(kKey18, value.name), Text(value.text));
  }
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(Settings, EveryValueComesBackExceptTheColourLimitWhichIsAlwaysOn) {
  plugin_->LoadWindowPosition();
  const ToolSettings saved = Sample();
  plugin_->SaveToolSettings(saved);
  const ToolSettings read = plugin_->LoadToolSettings();
  EXPECT_EQ(read.cornerType, saved.cornerType);
  EXPECT_EQ(read.fountainType, saved.fountainType);
  EXPECT_DOUBLE_EQ(read.radius, saved.radius);
  EXPECT_DOUBLE_EQ(read.angleLimit, saved.angleLimit);
  EXPECT_DOUBLE_EQ(read.colourCount, saved.colourCount);
  EXPECT_EQ(read.limitAngle, saved.limitAngle);
  // Because "xzss" is always written as "1", it reads back true whatever was saved.
  EXPECT_TRUE(read.limitColours);
  EXPECT_EQ(read.evenlyDistributed, saved.evenlyDistributed);
  EXPECT_EQ(read.fixedCentre, saved.fixedCentre);
}

TEST_F(Settings, RadiusIsRaisedToATenthAndRoundedToOneDecimal) {
  plugin_->LoadWindowPosition();
  const struct {
    double radius;
    const char16_t* stored;
  } cases[] = {{0.05, u"0.1"}, {0, u"0.1"}, {-3, u"0.1"}, {0.1, u"0.1"}, {2.26, u"2.3"}};
  for (const auto& c : cases) {
    ToolSettings s = Sample();
    s.radius = c.radius;
    plugin_->SaveToolSettings(s);
    EXPECT_EQ(Stored(kKey18, u"bjbj"), Text(c.stored)) << c.radius;
  }
}

TEST_F(Settings, WindowPositionRoundTripsAndFarPositionsAreBroughtBack) {
  plugin_->LoadWindowPosition();
  const struct {
    int x, y;
    LONG readX, readY;
  } cases[] = {{120, 80, 120, 80},    {5000, 3001, 500, 50}, {3000, 3000, 3000, 3000},
               {3001, 5000, 500, 50}, {-40, -7, -40, -7},    {0, 0, 0, 0}};
  for (const auto& c : cases) {
    plugin_->SaveWindowPosition(c.x, c.y);
    EXPECT_EQ(Stored(kKey18, u"px")->first, DWORD(REG_DWORD));
    const POINT read = plugin_->LoadWindowPosition();
    EXPECT_EQ(read.x, c.readX) << c.x;
    EXPECT_EQ(read.y, c.readY) << c.y;
  }
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(Settings, EachHostVersionKeepsItsOwnSettings) {
  plugin_->LoadWindowPosition();
  plugin_->SaveWindowPosition(100, 200);
  plugin_->SaveToolSettings(Sample());

  // Switching the host key moves to a separate key: "17.0" starts empty, and its save creates that
  // key.
  plugin_->m_bstrHostKey = u"17.0";
  EXPECT_EQ(plugin_->LoadWindowPosition().x, 0);
  EXPECT_EQ(plugin_->LoadToolSettings().cornerType, 0);
  plugin_->SaveWindowPosition(300, 400);

  plugin_->m_bstrHostKey = u"18.0";
  EXPECT_EQ(plugin_->LoadWindowPosition().x, 100);
  EXPECT_EQ(plugin_->LoadToolSettings().cornerType, 2);
  EXPECT_TRUE(KeyExists(u"pandrel\\17.0\\MFC\\parvane"));
}

TEST_F(Settings, BeginSessionTakesTheHostVersionIntoTheKeyPath) {
  session_->App().Log().Clear();
  plugin_->m_bstrHostKey = u"";
  // BeginSession reads the host version into m_bstrHostKey even though the import fails without
  // workspace files.
  plugin_->BeginSession();  // without workspace files: the import fails, the version is read
  EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(plugin_->m_bstrHostKey)), u"18.0");
  plugin_->LoadWindowPosition();
  EXPECT_TRUE(KeyExists(kKey18));
}

// A value that cannot be read takes the text read just before it: "jb" takes "2", "jd" (a DWORD)
// and the over-long "ss" take "3.5", and "gdzx" takes "-4x"; "nan" gives false and "-4x" gives
// true.
TEST_F(Settings, UnreadableValuesTakeTheTextReadBefore) {
  StoreText(u"bj", u"2");
  // "jb" missing: it takes "2"
  StoreText(u"bjbj", u"3.5");
  StoreNumber(u"jd", 45);                       // not a text: takes "3.5"
  StoreText(u"ss", std::u16string(200, u'9'));  // longer than the buffer: takes "3.5"
  StoreText(u"xzjd", u"0");
  StoreText(u"xzss", u"nan");  // not a number of the page
  StoreText(u"pjfb", u"-4x");
  // "gdzx" missing: takes "-4x"
  const ToolSettings read = plugin_->LoadToolSettings();
  EXPECT_EQ(read.cornerType, 2);
  EXPECT_EQ(read.fountainType, 2);
  EXPECT_DOUBLE_EQ(read.radius, 3.5);
  EXPECT_DOUBLE_EQ(read.angleLimit, 3.5);
  EXPECT_DOUBLE_EQ(read.colourCount, 3.5);
  EXPECT_FALSE(read.limitAngle);
  EXPECT_FALSE(read.limitColours);
  EXPECT_TRUE(read.evenlyDistributed);
  EXPECT_TRUE(read.fixedCentre);
}

// Infinity, NaN and the overflowing "1e999" all read as 0.
TEST_F(Settings, NonFiniteFractionsReadAsZero) {
  StoreText(u"bj", u"1");
  StoreText(u"jb", u"1");
  StoreText(u"bjbj", u"inf");
  StoreText(u"jd", u"nan");
  StoreText(u"ss", u"1e999");
  const ToolSettings read = plugin_->LoadToolSettings();
  EXPECT_EQ(read.radius, 0);
  EXPECT_EQ(read.angleLimit, 0);
  EXPECT_EQ(read.colourCount, 0);
}

TEST_F(Settings, PositionValuesOfAnotherTypeReadAsZero) {
  // Position values are read only as REG_DWORD: the text "700" gives 0 while the DWORD 90 is
  // taken.
  StoreText(u"px", u"700");
  StoreNumber(u"py", 90);
  const POINT read = plugin_->LoadWindowPosition();
  EXPECT_EQ(read.x, 0);
  EXPECT_EQ(read.y, 90);
}

TEST_F(Settings, WritingWithoutTheKeyShowsTheFrameworkBoxes) {
  // No load ran first, so the key does not exist; each failed write shows one framework box, two
  // for the position.
  plugin_->SaveWindowPosition(10, 20);
  ASSERT_EQ(desktop::MessageBoxes().size(), 2u);  // one for "px", one for "py"
  for (const auto& box : desktop::MessageBoxes()) {
    EXPECT_EQ(box.text, u"错误：无法查询有关的注册表信息");
    EXPECT_EQ(box.caption, u"Pandrel 2013");
    EXPECT_EQ(box.style & MB_TYPEMASK, UINT(MB_OK));
  }
  desktop::ClearMessageBoxes();

  plugin_->SaveToolSettings(Sample());
  const auto& boxes = desktop::MessageBoxes();
  // Nine values give 27 boxes: the key path with a trailing backslash, the value name and its
  // text, in table order, from "bj" to "gdzx"; the key is still not created.
  ASSERT_EQ(boxes.size(), 27u);  // path, name and text for each of the nine values
  EXPECT_EQ(boxes[0].text, kKey18 + u"\\");
  EXPECT_EQ(boxes[1].text, u"bj");
  EXPECT_EQ(boxes[2].text, u"2");
  EXPECT_EQ(boxes[24].text, kKey18 + u"\\");
  EXPECT_EQ(boxes[25].text, u"gdzx");
  EXPECT_EQ(boxes[26].text, u"0");
  EXPECT_EQ(boxes[0].caption, u"Pandrel 2013");
  EXPECT_FALSE(KeyExists(kKey18));
}

}  // namespace
