/*
 * Exercises ScriptCompiler end to end: each test writes a script, and sometimes headers and
 * resource files, into a fresh temporary folder. It compiles the script and reads the returned
 * resources byte by byte. Find picks a resource by its type and name keys. Word, Dword and TextAt
 * decode little-endian words, double words and zero-terminated UTF-16 text, and TextAt moves a
 * shared offset forward so checks walk a structure in order. Failure tests expect a CompileError
 * whose message contains a given part, often the file and line. The last test calls EmitCpp
 * directly and searches the C++ text it generates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compile_error.h"
#include "cpp_emitter.h"
#include "script_compiler.h"

namespace {

namespace fs = std::filesystem;

// A folder of script files for one test, removed afterwards.
class ScriptFolder {
 public:
  ScriptFolder() {
    std::string pattern = (fs::temp_directory_path() / "rc-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and creates the directory, so the pattern
    // must be a writable copy.
    root_ = mkdtemp(pattern.data());
  }
  ~ScriptFolder() { fs::remove_all(root_); }

  // Creates missing parent folders so names such as "res/pic.bmp" work, and writes in binary mode
  // so the content's bytes, zeros and line ends arrive unchanged.
  fs::path Write(const std::string& name, const std::string& content) const {
    const auto path = root_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

 private:
  fs::path root_;
};

// Every script is named test.rc, which is why expected messages start with "test.rc:"; no include
// folders or defines are given, so headers the tests write beside the script are reached from the
// script's own folder.
std::vector<rc::CompiledResource> Compile(const ScriptFolder& folder, const std::string& script) {
  rc::ScriptCompiler compiler({}, {});
  return compiler.Compile(folder.Write("test.rc", script));
}

// Linear search; the pointer points into the vector and is null when no resource has both keys.
const rc::CompiledResource* Find(const std::vector<rc::CompiledResource>& resources,
                                 rc::ResourceKey type, rc::ResourceKey name) {
  for (const auto& r : resources) {
    if (r.type == type && r.name == name) return &r;
  }
  return nullptr;
}

// Little-endian: bytes 0x34, 0x12 read as 0x1234.
uint16_t Word(const std::vector<uint8_t>& data, std::size_t at) {
  return static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
}
uint32_t Dword(const std::vector<uint8_t>& data, std::size_t at) {
  return Word(data, at) | (static_cast<uint32_t>(Word(data, at + 2)) << 16);
}

// Reads UTF-16 units up to a zero unit and leaves at just past that zero; "ab" starting at 30
// returns with at equal to 36.
std::u16string TextAt(const std::vector<uint8_t>& data, std::size_t& at) {
  std::u16string text;
  while (Word(data, at) != 0) {
    text += static_cast<char16_t>(Word(data, at));
    at += 2;
  }
  at += 2;
  return text;
}

TEST(RcCompilerTest, DialogBecomesAnExtendedTemplate) {
  ScriptFolder folder;
  // The header also holds a class declaration; the test expects compiling to succeed anyway, so
  // only its #define lines matter here.
  folder.Write("resource.h",
               "// ids shared with the C++ code\n"
               "#pragma once\n"
               "#define IDD_MAIN 102\n"
               "#define IDC_LIST 2015\n"
               "class NotForTheScript { int x; };\n");
  const auto resources = Compile(
      folder,
      "#include \"resource.h\"\n"
      "#include <windows.h>\n"
      "IDD_MAIN DIALOGEX 0, 0, 358, 302\n"
      "STYLE DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU\n"
      "EXSTYLE WS_EX_APPWINDOW | WS_EX_TOPMOST\n"
      "CAPTION \"数据整理\"\n"
      "FONT 9, \"MS Shell Dlg\", 400, 0, 0x86\n"
      "BEGIN\n"
      "    PUSHBUTTON \"选择导出目录\", 3009, 9, 5, 51, 17, BS_MULTILINE\n"
      "    LTEXT \"填入文件名：\", IDC_STATIC, 196, 9, 42, 8\n"
      "    CONTROL \"\", IDC_LIST, \"SysListView32\", LVS_REPORT | WS_BORDER, 6, 53, 335, 134\n"
      "    PUSHBUTTON \"EXCEL开\", 3017, 288, 195, 33, 21, NOT WS_VISIBLE\n"
      "END\n");
  // Type 5 holds dialogs; name 102 comes from IDD_MAIN in the included header.
  const auto* dialog = Find(resources, rc::ResourceKey::Number(5), rc::ResourceKey::Number(102));
  ASSERT_NE(dialog, nullptr);
  const auto& d = dialog->data;
  EXPECT_EQ(Word(d, 0), 1);
  EXPECT_EQ(Word(d, 2), 0xFFFF);
  // Within the fixed header, the double word at 8 carries the EXSTYLE value and the one at 12 the
  // STYLE value, each expected as the OR of its flags.
  EXPECT_EQ(Dword(d, 8), 0x00040008u);  // extended style
  EXPECT_EQ(Dword(d, 12), 0x80000000u | 0x10000000u | 0x00C00000u | 0x00080000u | 0x40u);
  // Offset 16 counts the four control statements; 18 and 20 hold the zero x and y, which the test
  // skips.
  EXPECT_EQ(Word(d, 16), 4);  // controls
  EXPECT_EQ(Word(d, 22), 358);
  EXPECT_EQ(Word(d, 24), 302);
  std::size_t at = 26;
  EXPECT_EQ(Word(d, at), 0);      // no menu
  EXPECT_EQ(Word(d, at + 2), 0);  // no class
  // Past the zero menu and class words, the caption starts at 30, converted from the UTF-8 script
  // to UTF-16.
  at += 4;
  EXPECT_EQ(TextAt(d, at), u"数据整理");
  // Font fields: point size, weight, then bytes at+4 and at+5 from the fourth and fifth FONT
  // numbers; only the fifth, 0x86, is checked before the face name at at+6.
  EXPECT_EQ(Word(d, at), 9);
  EXPECT_EQ(Word(d, at + 2), 400);
  EXPECT_EQ(d[at + 5], 0x86);
  at += 6;
  EXPECT_EQ(TextAt(d, at), u"MS Shell Dlg");

  struct Expected {
    uint32_t style;
    uint32_t id;
    uint16_t classOrdinal;  // 0: a class name
    std::u16string className;
    std::u16string title;
  };
  // The IDC_STATIC label is expected with id 0xFFFFFFFF, the 32-bit form of -1; the CONTROL line
  // names its class as text, so its ordinal is 0.
  const Expected controls[] = {
      {0x50012000u, 3009, 0x80, u"", u"选择导出目录"},
      {0x50020000u, 0xFFFFFFFFu, 0x82, u"", u"填入文件名："},
      {0x50800001u, 2015, 0, u"SysListView32", u""},
      {0x40010000u, 3017, 0x80, u"", u"EXCEL开"},
  };
  for (const auto& c : controls) {
    // Each control starts on a 4-byte boundary: 43 rounds to 44, and 44 stays.
    at = (at + 3) & ~std::size_t{3};
    // Each control has 24 fixed bytes, with its style at +8 and its id at +20; the id is printed
    // in hex on failure.
    EXPECT_EQ(Dword(d, at + 8), c.style) << std::hex << c.id;
    EXPECT_EQ(Dword(d, at + 20), c.id);
    at += 24;
    // A class is either 0xFFFF followed by an ordinal word or a zero-terminated name.
    if (c.classOrdinal != 0) {
      EXPECT_EQ(Word(d, at), 0xFFFF);
      EXPECT_EQ(Word(d, at + 2), c.classOrdinal);
      at += 4;
    } else {
      EXPECT_EQ(TextAt(d, at), c.className);
    }
    EXPECT_EQ(TextAt(d, at), c.title);
    EXPECT_EQ(Word(d, at), 0);  // creation data
    at += 2;
  }
  // Landing exactly on the size proves no bytes follow the last control.
  EXPECT_EQ(at, d.size());
}

// Covers a separating comma, adjacent strings joined, an L prefix, a doubled quote and a \n
// escape.
TEST(RcCompilerTest, StringsGoIntoBlocksOfSixteen) {
  ScriptFolder folder;
  const auto resources = Compile(folder,
                                 "STRINGTABLE\n"
                                 "BEGIN\n"
                                 "    1 \"one\"\n"
                                 "    17, \"seven\" \"teen\"\n"
                                 "    18 L\"say \"\"hi\"\"\\n\"\n"
                                 "END\n");
  // Type 6 holds string blocks; id 1 falls in block 1, and ids 17 and 18 fall in block 2.
  const auto* first = Find(resources, rc::ResourceKey::Number(6), rc::ResourceKey::Number(1));
  const auto* second = Find(resources, rc::ResourceKey::Number(6), rc::ResourceKey::Number(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Sixteen count words plus the three units of "one" make 32 + 6 = 38 bytes.
  EXPECT_EQ(first->data.size(), 2u * 16 + 2 * 3);
  EXPECT_EQ(Word(first->data, 0), 0);  // id 0 is absent
  EXPECT_EQ(Word(first->data, 2), 3);
  EXPECT_EQ(Word(first->data, 4), u'o');
  EXPECT_EQ(Word(second->data, 0), 0);
  // Offset 2 is id 17, the second slot of block 2, and "seven" "teen" joins to 9 units.
  EXPECT_EQ(Word(second->data, 2), 9);           // "seventeen"
  // Offset 22 skips the count of id 16 (2 bytes), the count of id 17 (2) and its 9 units (18); id
  // 18's text is say "hi" (8 units) plus the line feed, 9 in all.
  EXPECT_EQ(Word(second->data, 2 + 2 + 18), 9);  // say "hi" and a line feed
  // Eight units (16 bytes) after the count word at 22, the ninth unit is the line feed.
  EXPECT_EQ(Word(second->data, 2 + 2 + 18 + 2 + 16), u'\n');
}

TEST(RcCompilerTest, FilesBecomeBitmapsIconsAndCustomTypes) {
  ScriptFolder folder;
  // "BM" and twelve zero bytes form a 14-byte file header, and the resource is expected to keep
  // only the bytes after it.
  std::string bitmap = "BM" + std::string(12, '\0') + "DIB-BYTES";
  folder.Write("res/pic.bmp", bitmap);
  std::string icon("\0\0\1\0\2\0", 6);
  // Two entries: 16x16 at 4 bpp (4 bytes at 38), 32x32 with bit count 0 taken from the image (PNG,
  // 8 bytes at 42).
  icon += std::string("\x10\x10\x10\0\1\0\4\0\4\0\0\0\x26\0\0\0", 16);
  icon += std::string("\x20\x20\0\0\0\0\0\0\x08\0\0\0\x2A\0\0\0", 16);
  icon += "ABCD";
  icon += "\x89PNG\r\n\x1a\n";
  folder.Write("res/app.ico", icon);
  folder.Write("res/skin.png", "\x89PNG-data");
  folder.Write("res/setup.zip", "PK-archive");
  // Mixes escaped backslashes and forward slashes in paths, the DISCARDABLE word, number and name
  // keys, and custom types both bare and quoted.
  const auto resources = Compile(folder,
                                 "#define IDB_PIC 130\n"
                                 "IDB_PIC BITMAP \"res\\\\pic.bmp\"\n"
                                 "128 ICON DISCARDABLE \"res/app.ico\"\n"
                                 "178 PNG \"res/skin.png\"\n"
                                 "188 MYZIP \"res\\\\setup.zip\"\n"
                                 "logo \"Png\" \"res/skin.png\"\n");
  const auto* bmp = Find(resources, rc::ResourceKey::Number(2), rc::ResourceKey::Number(130));
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(std::string(bmp->data.begin(), bmp->data.end()), "DIB-BYTES");

  // Type 14 is the icon group: 6 header bytes plus 14 per entry, with entries at 6 and 20, the bit
  // count at entry + 6 and the image id at entry + 12; the images themselves are type 3, numbered
  // 1 and 2.
  const auto* group = Find(resources, rc::ResourceKey::Number(14), rc::ResourceKey::Number(128));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->data.size(), 6u + 2 * 14);
  EXPECT_EQ(Word(group->data, 4), 2);
  EXPECT_EQ(group->data[6], 16);
  EXPECT_EQ(Word(group->data, 6 + 6), 4);    // bit count
  EXPECT_EQ(Word(group->data, 6 + 12), 1);   // image id
  EXPECT_EQ(Word(group->data, 20 + 6), 32);  // from the PNG image
  EXPECT_EQ(Word(group->data, 20 + 12), 2);
  const auto* image = Find(resources, rc::ResourceKey::Number(3), rc::ResourceKey::Number(1));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(std::string(image->data.begin(), image->data.end()), "ABCD");

  // Text keys are upper-cased: "Png" and logo are found as PNG and LOGO, while numeric names stay
  // numbers.
  const auto* png = Find(resources, rc::ResourceKey::Text(u"PNG"), rc::ResourceKey::Number(178));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(std::string(png->data.begin(), png->data.end()), "\x89PNG-data");
  EXPECT_NE(Find(resources, rc::ResourceKey::Text(u"MYZIP"), rc::ResourceKey::Number(188)),
            nullptr);
  EXPECT_NE(Find(resources, rc::ResourceKey::Text(u"PNG"), rc::ResourceKey::Text(u"LOGO")),
            nullptr);
}

TEST(RcCompilerTest, PreprocessorConditionsAndCodePages) {
  ScriptFolder folder;
  const auto resources = Compile(folder,
                                 "#pragma code_page(936)\n"
                                 "/* a block\n   comment */\n"
                                 "#define SHOW 1\n"
                                 "#if SHOW && !defined(HIDE)\n"
                                 "STRINGTABLE BEGIN 5 \"\xD6\xD0\xCE\xC4\" END // comment\n"
                                 "#else\n"
                                 "STRINGTABLE BEGIN 5 \"wrong\" END\n"
                                 "#endif\n"
                                 "#ifdef HIDE\n"
                                 "garbage that is never read\n"
                                 "#endif\n");
  const auto* block = Find(resources, rc::ResourceKey::Number(6), rc::ResourceKey::Number(1));
  ASSERT_NE(block, nullptr);
  // Ids 0 to 4 each take one count word, so id 5's count sits at 5 × 2 = 10; the test expects 2
  // units from the code page 936 bytes.
  EXPECT_EQ(Word(block->data, 10), 2);
  EXPECT_EQ(Word(block->data, 12), u'中');
  EXPECT_EQ(Word(block->data, 14), u'文');
}

// The message is matched as a substring, so a case can give just a phrase or a phrase with its
// "file:line" prefix.
struct BadScript {
  std::string script;
  const char* message;  // a part of the error
};

TEST(RcCompilerTest, RefusesBadScriptsWithThePlace) {
  const BadScript cases[] = {
      {"1 BITMAP \"missing.bmp\"\n", "test.rc:1: cannot find the file missing.bmp"},
      {"\n1 MENU BEGIN END\n", "test.rc:2: the MENU statement is not supported"},
      {"STRINGTABLE BEGIN 1 \"open\nEND\n", "test.rc:1: a string without its closing quote"},
      {"1 DIALOGEX 0, 0, 10, 10 STYLE WS_NOPE BEGIN END\n", "unknown name WS_NOPE"},
      {"STRINGTABLE BEGIN 1 \"a\" 1 \"b\" END\n", "used twice"},
      {"#if 1\n", "without its #endif"},
      {"#include \"nothere.h\"\n", "cannot find the included file nothere.h"},
      {"1 DIALOGEX 0, 0, 10, 10 BEGIN BOGUS 1, 2 END\n", "unknown control statement BOGUS"},
      {"1 ICON \"bad.ico\"\n", "is not an icon file"},
  };
  for (const auto& c : cases) {
    ScriptFolder folder;
    // bad.ico is written for every case but is used only by the last one.
    folder.Write("bad.ico", "not an icon");
    try {
      Compile(folder, c.script);
      // Reached only when Compile returns; an exception other than CompileError escapes the loop
      // and fails the test.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const rc::CompileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// Conditions are read in checked 64-bit arithmetic, bounded in depth and work; what they
// cannot compute is an error at the condition's line, never a crash.
TEST(RcCompilerTest, ConditionsAreCheckedAndBounded) {
  std::string doubling;  // each macro names the one before twice: 2^24 expansions
  for (int i = 1; i <= 24; ++i)
    doubling += "#define M" + std::to_string(i) + " (M" + std::to_string(i - 1) + "+M" +
                std::to_string(i - 1) + ")\n";
  const BadScript cases[] = {
      {"\n#if (-9223372036854775807-1)/-1\n#endif\n", "test.rc:2: the condition"},
      {"#if 9223372036854775807+1\n#endif\n", "overflows 64 bits"},
      {"#if 4611686018427387904*2\n#endif\n", "overflows 64 bits"},
      {"#if -(-9223372036854775807-1)\n#endif\n", "overflows 64 bits"},
      {"#if 1 - -9223372036854775807 - 2\n#endif\n", "overflows 64 bits"},
      {"#if 5/(3-3)\n#endif\n", "test.rc:1: a division by zero"},
      {"#if 99999999999999999999\n#endif\n",
       "test.rc:1: the number 99999999999999999999 does not fit in 64 bits"},
      {"#if 0x1FFFFFFFFFFFFFFFF\n#endif\n", "does not fit in 64 bits"},
      {"#if 09\n#endif\n", "test.rc:1: cannot read the number 09"},
      {"#define M0 1\n" + doubling + "#if M24\n#endif\n", "test.rc:26: a condition that expands"},
  };
  for (const auto& c : cases) {
    ScriptFolder folder;
    try {
      Compile(folder, c.script);
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const rc::CompileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(RcCompilerTest, DeepOrHugeScriptsAreRefusedWithThePlace) {
  const std::string deep(60000, '(');
  std::string doubling = "#define A0 x\n";  // 2^21 tokens from one line
  for (int i = 1; i <= 21; ++i)
    doubling += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " A" +
                std::to_string(i - 1) + "\n";
  std::string chain;  // macros naming the next one, 2,000 deep
  for (int i = 0; i < 2000; ++i)
    chain += "#define C" + std::to_string(i) + " C" + std::to_string(i + 1) + "\n";
  const BadScript cases[] = {
      {"#if " + std::string(60000, '!') + "0\n#endif\n", "test.rc:1: a condition nested more"},
      {"#if " + deep + "1" + std::string(60000, ')') + "\n#endif\n",
       "test.rc:1: a condition nested more"},
      {"#define A (" + deep + "\n#if A\n#endif\n", "test.rc:2: a condition nested more"},
      {"\n1 DIALOGEX 0, 0, 10, 10 STYLE " + deep + "1\nBEGIN END\n",
       "test.rc:2: an expression nested more"},
      {"1 DIALOGEX 0, 0, 10, 10 STYLE " + std::string(60000, '-') + "1\nBEGIN END\n",
       "an expression nested more"},
      {"1 DIALOGEX 0, 0, 10, 10 STYLE NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT "
       "NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT NOT 1\nBEGIN END\n",
       "an expression nested more"},
      {doubling + "1 RCDATA BEGIN A21 END\n", "test.rc:23: the script expands to more than"},
      {chain + "1 RCDATA BEGIN C0 END\n", "test.rc:2001: macros nested more than"},
      {"#include \"" + std::string(5000, 'a') + ".h\"\n",
       "test.rc:1: cannot find the included file aaaa"},
      {"#include <" + std::string(300, 'b') + "/x.h>\n", "test.rc:1: cannot find the included"},
      {"\n#include \"bad.h\"\n", "test.rc:2: text that is not valid UTF-16LE"},
  };
  for (const auto& c : cases) {
    ScriptFolder folder;
    folder.Write("bad.h", std::string("\xFF\xFE\x00\xD8\x41\x00", 6));  // half a surrogate pair
    try {
      Compile(folder, c.script);
      // The scripts can be 60000 characters long, so only their start is printed on failure.
      ADD_FAILURE() << "accepted: " << c.script.substr(0, 80);
    } catch (const rc::CompileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << std::string(error.what()).substr(0, 200);
    }
  }
}

// SELF expands to itself without looping and then counts as 0, so !SELF holds. 010 is octal 8, and
// division truncates toward zero, so -7/2 is -3; halving the smallest 64-bit value does not
// overflow. Every part must be true for the block to exist.
TEST(RcCompilerTest, ConditionsStillComputeAtTheEdges) {
  ScriptFolder folder;
  const auto resources = Compile(folder,
                                 "#define SELF SELF\n"
                                 "#if (-9223372036854775807-1)/2 < 0 && 0x7FFFFFFFFFFFFFFF > 0 && "
                                 "010 == 8 && 3*-3 == -9 && !SELF && 7/2 == 3 && -7/2 == -3\n"
                                 "STRINGTABLE BEGIN 5 \"yes\" END\n"
                                 "#endif\n");
  EXPECT_NE(Find(resources, rc::ResourceKey::Number(6), rc::ResourceKey::Number(1)), nullptr);
}

// Dialog initialisation data as the resource editor writes it: the link's settings as words,
// the combo box item's odd last byte as a string.
TEST(RcCompilerTest, DialogInitMatchesWhatTheFrameworkReads) {
  ScriptFolder folder;
  const auto resources = Compile(folder,
                                 "#define IDD_LINKS 212\n"
                                 "#define IDC_LINK 1004\n"
                                 "#define IDC_LEVEL 1005\n"
                                 "IDD_LINKS DLGINIT\n"
                                 "BEGIN\n"
                                 "    IDC_LINK, 0x37f, 52, 0\n"
                                 "0x4d3c, 0x4346, 0x694c, 0x6b6e, 0x555f, 0x6c72, 0x683e, 0x7474, "
                                 "0x3a70, 0x2f2f, 0x6873, 0x706f, 0x652e, \n"
                                 "0x6178, 0x706d, 0x656c, 0x632e, 0x6d6f, 0x3c2f, 0x4d2f, 0x4346, "
                                 "0x694c, 0x6b6e, 0x555f, 0x6c72, 0x003e, \n"
                                 "    IDC_LEVEL, 0x403, 5, 0\n"
                                 "0x5541, 0x4f54, \"\\000\" \n"
                                 "    0\n"
                                 "END\n");
  // Type 240 holds DLGINIT data, named 212 from IDD_LINKS.
  const auto* data = Find(resources, rc::ResourceKey::Number(240), rc::ResourceKey::Number(212));
  ASSERT_NE(data, nullptr);
  // Each entry: control id, message and byte count (words, then a double word), its bytes.
  std::vector<uint8_t> expected = {0xec, 0x03, 0x7f, 0x03, 52, 0, 0, 0};
  // Fifty-one characters plus the zero make the 52 counted bytes, which come from the 26 words of
  // the script.
  const std::string link = "<MFCLink_Url>http://shop.example.com/</MFCLink_Url>";
  expected.insert(expected.end(), link.begin(), link.end());
  expected.push_back(0);
  // For 1005: two words give four letters and "\000" the fifth counted byte; the final two zeros
  // are the closing 0 control id.
  const std::vector<uint8_t> level = {0xed, 0x03, 0x03, 0x04, 5, 0, 0, 0,
                                      'A',  'U',  'T',  'O',  0, 0, 0};
  expected.insert(expected.end(), level.begin(), level.end());
  // The first record is 8 + 52 bytes, and the second with its closing id is 8 + 5 + 2, making 75.
  ASSERT_EQ(expected.size(), 75u);
  EXPECT_EQ(data->data, expected);
}

struct DataCase {
  const char* items;
  std::vector<uint8_t> bytes;
};

// Items of data written in the script: words, double words, narrow text in the ANSI code
// page with escapes kept as bytes, wide text as UTF-16, optional commas.
TEST(RcCompilerTest, DataItemsBecomeWordsAndBytes) {
  // Plain numbers give words and an L suffix a double word; one L operand widens a whole
  // expression, so 0x10L | 1 gives four bytes. -1 and 65535 both give 0xFFFF, 3 + 4 * 2 gives 11
  // and 1 | 0x100 gives 0x101. Strings get no terminator, and a \x escape stays a single byte. The
  // wide string gives UTF-16 units, 'a' followed by its zero high byte.
  const DataCase cases[] = {
      {"1, 0x1234", {1, 0, 0x34, 0x12}},
      {"0x12345678L 2L", {0x78, 0x56, 0x34, 0x12, 2, 0, 0, 0}},
      {"-1, 65535, 3 + 4 * 2, 1 | 0x100", {0xFF, 0xFF, 0xFF, 0xFF, 11, 0, 1, 1}},
      {"0x10L | 1", {0x11, 0, 0, 0}},
      {"\"ab\" \"c\"", {'a', 'b', 'c'}},
      {"\"中\\000\"", {0xD6, 0xD0, 0}},
      {"\"\\xB0\\101\\n\"", {0xB0, 'A', '\n'}},
      {"L\"中a\"", {0x2D, 0x4E, 'a', 0}},
      {"", {}},
  };
  for (const auto& c : cases) {
    ScriptFolder folder;
    // Type 10 holds RCDATA, named 7.
    const auto resources = Compile(folder, std::string("7 RCDATA\nBEGIN\n") + c.items + "\nEND\n");
    const auto* data = Find(resources, rc::ResourceKey::Number(10), rc::ResourceKey::Number(7));
    ASSERT_NE(data, nullptr) << c.items;
    EXPECT_EQ(data->data, c.bytes) << c.items;
  }
  ScriptFolder folder;
  // Braces stand in for BEGIN and END, and the bare name cfg becomes CFG.
  const auto custom = Compile(folder, "cfg SETTINGS { \"on\", 2 }\n");
  const auto* data =
      Find(custom, rc::ResourceKey::Text(u"SETTINGS"), rc::ResourceKey::Text(u"CFG"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data, (std::vector<uint8_t>{'o', 'n', 2, 0}));
}

TEST(RcCompilerTest, RefusesDataTheFrameworkCouldNotRead) {
  const BadScript cases[] = {
      {"1 DLGINIT BEGIN 5, 0x403, 5, 0, \"ab\" 0 END\n",
       "test.rc:1: DLGINIT: record 1 (control 5) counts 5 bytes but only 4 follow"},
      {"1 DLGINIT BEGIN 5, 0x403, 2, 0, \"ab\" END\n",
       "DLGINIT: the data does not end with a 0 control id"},
      {"1 DLGINIT BEGIN 5, 0x403 END\n", "record 1 (control 5) has no message and byte count"},
      {"1 DLGINIT BEGIN 0, 7 END\n", "data follows the closing 0 control id"},
      {"1 DLGINIT BEGIN\n 5, 0x403, 1, 0, \"a\"\n  70000, 0\nEND\n",
       "test.rc:3: the number 70000 does not fit in 16 bits"},
      {"1 DLGINIT BEGIN 5, 0x403, 4, 0, \"😀\" 0 END\n", "code page 936 cannot write"},
      {"1 DLGINIT BEGIN 5, 0x403, 0, 0\n", "END expected"},
      {"1 DLGINIT 5, 0x403\n", "BEGIN expected"},
      {"1 RCDATA BEGIN NOPE END\n", "unknown name NOPE"},
      {"1 BITMAP BEGIN 1 END\n", "the BITMAP statement takes a file"},
  };
  for (const auto& c : cases) {
    ScriptFolder folder;
    try {
      Compile(folder, c.script);
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const rc::CompileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The generated source prints the language 0x804 as 2052, the numeric name as {nullptr, 7}, and
// the bytes as octal escapes: the quote as \042, the zero as \000 and the backslash as \134. An
// octal escape takes at most three digits, so the '7' after \134 stays its own character.
TEST(RcCompilerTest, EmitsATableThatRegistersItself) {
  rc::CompiledResource resource{
      rc::ResourceKey::Text(u"PNG"), rc::ResourceKey::Number(7), 0x804, {'a', '"', 0, '\\', '7'}};
  const std::string source = rc::EmitCpp({resource}, "x.rc");
  EXPECT_NE(source.find("alignas(4) const unsigned char kData0[] =\n    \"a\\042\\000\\1347\";"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("{{u\"PNG\", 0}, {nullptr, 7}, 2052, kData0, 5}"), std::string::npos)
      << source;
  EXPECT_NE(
      source.find(
          "machine::ResourceTableRegistration kRegistration(kResources, std::size(kResources));"),
      std::string::npos);
}

}  // namespace
