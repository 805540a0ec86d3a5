/*
 * Tests LoadLibraryW on a library stored in the machine prefix. It covers finding the module by
 * name and by code address, exports, resources, file names, unloading, and refusing files that are
 * not whole libraries. SetUp copies the fixture library into C:\Plugins as "Fixture.DLL". Each
 * test names it with a different case, which shows that lookups ignore case. EndOfSegments reads
 * the fixture's ELF program headers to find how short a cut copy can be and still load.
 */
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <filesystem>
#include <fstream>

#include "fixtures/fixture_ids.h"
#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

class ModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prefix_.DriveC() / "Plugins");
    // The mixed-case stored name "Fixture.DLL" is what GetModuleFileNameW reports later, whatever
    // case the load used.
    std::filesystem::copy_file(KERNEL_FIXTURE_MODULE, prefix_.DriveC() / "Plugins" / "Fixture.DLL");
  }

  machine::ScopedPrefix prefix_;
};

using AnswerFunction = int (*)();

TEST_F(ModulesTest, LoadsAModuleFromTheMachine) {
  HMODULE module = LoadLibraryW(u"C:\\plugins\\fixture.dll");
  ASSERT_NE(module, nullptr);
  // A null name gives the program's own module, which is a different module.
  EXPECT_NE(module, GetModuleHandleW(nullptr));
  EXPECT_EQ(GetModuleHandleW(u"Fixture.DLL"), module);
  // Finding a module by name also works without the ".dll" extension.
  EXPECT_EQ(GetModuleHandleW(u"fixture"), module);

  const auto answer = reinterpret_cast<AnswerFunction>(GetProcAddress(module, "FixtureAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  HMODULE owner = nullptr;
  // With FROM_ADDRESS the name argument is read as a code address, and the result is the module
  // that contains it.
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<LPCWSTR>(answer), &owner));
  EXPECT_EQ(owner, module);

  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(module, "LoadLibraryW"), nullptr);  // an import is not an export

  WCHAR path[MAX_PATH];
  // 22 is the length of "C:\Plugins\Fixture.DLL" without the terminator.
  EXPECT_EQ(GetModuleFileNameW(module, path, MAX_PATH), 22u);
  EXPECT_EQ(std::u16string(path), u"C:\\Plugins\\Fixture.DLL");
  EXPECT_TRUE(FreeLibrary(module));
  // The single load reference is already gone, so a second FreeLibrary fails.
  EXPECT_FALSE(FreeLibrary(module));
}

TEST_F(ModulesTest, ResourcesBelongToTheirModule) {
  HMODULE module = LoadLibraryW(u"c:\\Plugins\\Fixture.dll");
  ASSERT_NE(module, nullptr);
  WCHAR text[64];
  // 15 is the length of "from the module" without the terminator.
  EXPECT_EQ(LoadStringW(module, IDS_MODULE, text, 64), 15);
  EXPECT_EQ(std::u16string(text), u"from the module");
  // A null module searches the program's own resources, and this string is not there.
  EXPECT_EQ(LoadStringW(nullptr, IDS_MODULE, text, 64), 0);
  EXPECT_EQ(LoadStringW(module, IDS_HELLO, text, 64), 0);
  HRSRC skin = FindResourceW(module, MAKEINTRESOURCEW(IDP_SKIN), u"PNG");
  ASSERT_NE(skin, nullptr);
  // The same ID and type in the program give a different handle, so each resource handle belongs
  // to its own module.
  EXPECT_NE(skin, FindResourceW(nullptr, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"));
  FreeLibrary(module);
  // Unloading withdraws the module's resources.
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(IDP_SKIN), u"PNG"), nullptr);
}

TEST_F(ModulesTest, MissingModulesFail) {
  EXPECT_EQ(LoadLibraryW(u"c:\\plugins\\absent.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleW(u"absent.dll"), nullptr);
}

// Where the fixture's last segment ends in its file.
std::uintmax_t EndOfSegments(const std::filesystem::path& file) {
  // Reads the ELF header, then each program header in turn from e_phoff, and keeps the largest
  // p_offset + p_filesz. For example, segments at offset 0 with size 0x800 and at offset 0x1000
  // with size 0x300 give 0x1300.
  std::ifstream in(file, std::ios::binary);
  ElfW(Ehdr) header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  std::uintmax_t end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    in.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
    in.read(reinterpret_cast<char*>(&segment), sizeof segment);
    end = std::max<std::uintmax_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

TEST_F(ModulesTest, FilesThatAreNotWholeLibrariesAreRefusedBeforeLoading) {
  const auto whole = prefix_.DriveC() / "Plugins" / "Fixture.DLL";
  const auto broken = prefix_.DriveC() / "Plugins" / "broken.dll";
  const std::uintmax_t segmentsEnd = EndOfSegments(whole);
  // The "cut to 4 KB" case only cuts into a segment if the segments run past 4096 bytes.
  ASSERT_GT(segmentsEnd, 4096u);
  struct Case {
    const char* what;
    std::uintmax_t keep;  // bytes of the fixture kept; 0: a text file instead
  };
  for (const Case& c :
       {Case{"a text file", 0}, Case{"the ELF header cut", 20},
        Case{"the program headers cut", sizeof(ElfW(Ehdr)) + 8}, Case{"cut to 4 KB", 4096},
        Case{"the last segment one byte short", segmentsEnd - 1}}) {
    SCOPED_TRACE(c.what);
    if (c.keep == 0) {
      kernel_test::WriteHostFile(broken, "not a library");
    } else {
      std::filesystem::copy_file(whole, broken, std::filesystem::copy_options::overwrite_existing);
      std::filesystem::resize_file(broken, c.keep);
    }
    // Clearing the last error first means ERROR_BAD_EXE_FORMAT must come from this load.
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(u"c:\\plugins\\broken.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    // A refused file leaves no module registered under its name.
    EXPECT_EQ(GetModuleHandleW(u"broken.dll"), nullptr);
  }
  // Cut only past its segments (the section table) it is still whole enough to load.
  std::filesystem::copy_file(whole, broken, std::filesystem::copy_options::overwrite_existing);
  // This copy is one byte longer than the last refused case.
  std::filesystem::resize_file(broken, segmentsEnd);
  HMODULE module = LoadLibraryW(u"c:\\plugins\\broken.dll");
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(ModulesTest, BareNamesAreLookedForInTheCurrentDirectory) {
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\plugins"));
  // A bare name, in a different case, is found in the current directory C:\Plugins.
  HMODULE module = LoadLibraryW(u"FIXTURE.dll");
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(ModulesTest, TheProgramHasAWindowsStyleFileName) {
  WCHAR path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(n, 0u);
  const std::u16string name(path, n);
  // The program's host path is shown on drive Z:.
  EXPECT_EQ(name.substr(0, 3), u"Z:\\");
  EXPECT_EQ(name.substr(name.size() - 13), u"\\kernel_tests");
  // With a four-character buffer, the call fills the buffer and returns its size, 4. The result is
  // cut to "Z:\" plus the terminator, and the error is ERROR_INSUFFICIENT_BUFFER.
  EXPECT_EQ(GetModuleFileNameW(nullptr, path, 4), 4u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::u16string(path), u"Z:\\");
}

}  // namespace
