#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/fixture_ids.h"
#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

class ModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prefix_.driveC() / "Plugins");
    std::filesystem::copy_file(KERNEL_FIXTURE_MODULE, prefix_.driveC() / "Plugins" / "Fixture.DLL");
  }

  machine::ScopedPrefix prefix_;
};

using AnswerFunction = int (*)();

TEST_F(ModulesTest, LoadsAModuleFromTheMachine) {
  HMODULE module = LoadLibraryW(u"C:\\plugins\\fixture.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_NE(module, GetModuleHandleW(nullptr));
  EXPECT_EQ(GetModuleHandleW(u"Fixture.DLL"), module);
  EXPECT_EQ(GetModuleHandleW(u"fixture"), module);

  const auto answer = reinterpret_cast<AnswerFunction>(GetProcAddress(module, "FixtureAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  HMODULE owner = nullptr;
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<LPCWSTR>(answer), &owner));
  EXPECT_EQ(owner, module);

  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(module, "LoadLibraryW"), nullptr);  // an import is not an export

  WCHAR path[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(module, path, MAX_PATH), 22u);
  EXPECT_EQ(std::u16string(path), u"C:\\Plugins\\Fixture.DLL");
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(FreeLibrary(module));
}

TEST_F(ModulesTest, ResourcesBelongToTheirModule) {
  HMODULE module = LoadLibraryW(u"c:\\Plugins\\Fixture.dll");
  ASSERT_NE(module, nullptr);
  WCHAR text[64];
  EXPECT_EQ(LoadStringW(module, IDS_MODULE, text, 64), 15);
  EXPECT_EQ(std::u16string(text), u"from the module");
  EXPECT_EQ(LoadStringW(nullptr, IDS_MODULE, text, 64), 0);
  EXPECT_EQ(LoadStringW(module, IDS_HELLO, text, 64), 0);
  HRSRC skin = FindResourceW(module, MAKEINTRESOURCEW(IDP_SKIN), u"PNG");
  ASSERT_NE(skin, nullptr);
  EXPECT_NE(skin, FindResourceW(nullptr, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"));
  FreeLibrary(module);
  // Unloading withdraws the module's resources.
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"), nullptr);
}

TEST_F(ModulesTest, MissingModulesFail) {
  EXPECT_EQ(LoadLibraryW(u"c:\\plugins\\absent.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  kernel_test::WriteHostFile(prefix_.driveC() / "Plugins" / "broken.dll", "not a library");
  EXPECT_EQ(LoadLibraryW(u"c:\\plugins\\broken.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleW(u"absent.dll"), nullptr);
}

TEST_F(ModulesTest, BareNamesAreLookedForInTheCurrentDirectory) {
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\plugins"));
  HMODULE module = LoadLibraryW(u"FIXTURE.dll");
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(ModulesTest, TheProgramHasAWindowsStyleFileName) {
  WCHAR path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(n, 0u);
  const std::u16string name(path, n);
  EXPECT_EQ(name.substr(0, 3), u"Z:\\");
  EXPECT_EQ(name.substr(name.size() - 13), u"\\kernel_tests");
  EXPECT_EQ(GetModuleFileNameW(nullptr, path, 4), 4u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::u16string(path), u"Z:\\");
}

}  // namespace
