// Recognition: the library's file and key, the encoding guess, every failure text, the
// library that cannot be loaded or lacks an entry point, several symbols; and the capture
// button of the free-text page end to end, up to the round trip of a vector symbol shown on
// the host's main window, captured, decoded and encoded again module for module.
#include <cipher/hex_text.h>
#include <desktop/input.h>
#include <desktop/message_trace.h>

#include <fstream>

#include "capture_fixture.h"
#include "parvane/capture/decoder_library.h"
#include "parvane/capture/qr_recognition.h"
#include "parvane/qr/text_conversions.h"
#include "parvane/ui/resource.h"
#include "symbol_reader.h"

namespace {

// This is the capture file path the recognition reads. The call log expects the same path inside
// DecodePictureFile.
constexpr char kPicture[] = "c:\\pandrel\\bmp\\cap.bmp";
// This is the library path expected under the built-in key, and every load-failure message quotes
// it.
constexpr char16_t kLibrary[] = u"c:\\pandrel\\vellumor1.rar";
// Each decoded symbol adds one encoding line: this line for a symbol read as UTF-8, and the next
// one for a symbol read in the code page.
constexpr char16_t kUtf8Line[] = u"编码：国际通用\r\n";
constexpr char16_t kCodePageLine[] = u"编码：日文kanji\r\n";

class Recognition : public CaptureFixture {
 protected:
  // Recognise always uses the same library path and picture. Tests vary only the library they
  // install and the scripted answer they write.
  RecognisedQr Recognise() { return RecogniseQrPicture(kLibrary, kPicture); }
};

TEST_F(Recognition, TheLibraryLiesInTheDataFolderByTheStoredNameAndTheKeySetting) {
  EXPECT_EQ(DecoderKey(), CString(u"Zindrel8")) << "the built-in key without a setting";
  EXPECT_EQ(DecoderLibraryPath(DecoderKey()), CString(kLibrary));
  // A m_decodekey entry under [main] in qr.ini replaces the built-in key. The library's file name
  // follows the key, so the path differs until the built-in key is written back.
  WriteHostFile(u"c:\\pandrel\\qr.ini", "[main]\r\nm_decodekey=other123\r\n");
  EXPECT_EQ(DecoderKey(), CString(u"other123"));
  EXPECT_NE(DecoderLibraryPath(DecoderKey()), CString(kLibrary)) << "another key, another name";
  WriteHostFile(u"c:\\pandrel\\qr.ini", "[main]\r\nm_decodekey=Zindrel8\r\n");
  EXPECT_EQ(DecoderLibraryPath(DecoderKey()), CString(kLibrary));
}

// Names with a drive, a parent step, a backslash or slash, a control character, or no text at all
// give an empty path, and nothing is loaded. The three plain names give paths in c:\pandrel
// exactly as the table lists.
TEST_F(Recognition, OnlyAPlainFileNameInTheDataFolderIsEverLoaded) {
  struct {
    const char16_t* name;
    const char16_t* path;
  } cases[] = {{u"vellumor1.rar", u"c:\\pandrel\\vellumor1.rar"},
               {u"vellumor.rar", u"c:\\pandrel\\vellumor1.rar"},
               {u"x.vellumor.rar.dll", u"c:\\pandrel\\x.vellumor1.rar.dll"},
               {u"..\\evil.dll", u""},
               {u"c:\\windows\\evil.dll", u""},
               {u"\\\\server\\share\\evil.dll", u""},
               {u"sub/evil.dll", u""},
               {u"..", u""},
               {u"evil\x01.dll", u""},
               {u"", u""}};
  // The name is printed as UTF-8 bytes, so a failure shows which case broke.
  for (const auto& c : cases) {
    // Each name as the stored text would decipher to it under the built-in key.
    EXPECT_EQ(LibraryPathInDataFolder(c.name), CString(c.path)) << ToUtf8Bytes(c.name);
  }
}

// The table fits one rule: text counts as double-byte only when the pair count is strictly greater
// than the UTF-8 count. For E4 B8 AD, the three-byte UTF-8 sequence counts 3, while only E4 B8
// form a pair and AD is left over, giving 2; since 2 is not more than 3, the result is false.
TEST_F(Recognition, TheEncodingGuess) {
  struct {
    const char* bytes;
    int utf8, pairs;
    bool doubleByte;
  } cases[] = {
      {"\xE4\xB8\xAD", 3, 2, false},      // "中" in UTF-8
      {"\xD6\xD0\xCE\xC4", 4, 4, false},  // "中文" in GBK: equality goes to UTF-8
      {"\xB2\xE2\xCA\xD4", 3, 4, true},   // "测试" in GBK: E2 CA D4 is shaped like UTF-8
      // "QR 二维码" in GBK: FE would open a sequence of 7 bytes, which ends the count.
      {"QR \xB6\xFE\xCE\xAC\xC2\xEB", 0, 6, true},
      {"", 0, 0, false},
      {"ab\xA1", 0, 0, false},  // a lead byte without its second byte
  };
  // Each of the three functions is checked on the same bytes, so a failure names the input that
  // broke.
  for (const auto& c : cases) {
    EXPECT_EQ(CountUtf8MultibyteBytes(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(CountDoubleBytePairBytes(c.bytes), c.pairs) << c.bytes;
    EXPECT_EQ(IsDoubleByteText(c.bytes), c.doubleByte) << c.bytes;
  }
}

// Results 0 through -5 each give a fixed message, and any result below -5 gives empty text. In
// every one of these cases the library counts as run, no encoding line is written, and version,
// level and mask stay 0.
TEST_F(Recognition, EveryResultBelowOneHasItsText) {
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  struct {
    int result;
    const char16_t* text;
  } cases[] = {{0, u"错误信息：没有找到可识别二维码"},
               {-1, u"错误信息：文件没有找到"},
               {-2, u"错误信息：读错误"},
               {-3, u"错误信息：坏的格式"},
               {-4, u"错误信息：共享冲突"},
               {-5, u"错误信息：内存溢出"},
               {-6, u""},
               {-100, u""}};
  for (const auto& c : cases) {
    // The answer holds only the result line and no symbol lines, so there is nothing to decode.
    WriteScriptedAnswer(std::to_string(c.result) + "\n");
    const RecognisedQr r = Recognise();
    EXPECT_TRUE(r.libraryRan);
    EXPECT_EQ(r.text, CString(c.text)) << c.result;
    EXPECT_EQ(r.encodingInfo, CString());
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.mask, 0);
  }
}

// The answer's first line is the symbol count, followed by one "version level mask hexdata" line
// per symbol. Text, version, level and mask come from the second, last symbol only. The encoding
// info keeps one line per symbol in order: UTF-8 for the first, the code page for the second.
TEST_F(Recognition, EachSymbolGivesAnEncodingLineAndTheLastOneTheResult) {
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  WriteScriptedAnswer("2\n3 1 4 e4b8ad\n7 2 5 d6d0cec4b2e2cad4\n");
  RecognisedQr r = Recognise();
  EXPECT_EQ(r.text, CString(u"中文测试")) << "read in the code page";
  EXPECT_EQ(r.version, 7);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.mask, 5);
  EXPECT_EQ(r.encodingInfo, CString(kUtf8Line) + kCodePageLine);

  // A symbol with empty data, or none at all, reads as an empty UTF-8 text.
  for (const char* data : {"-", "null"}) {
    // "-" and "null" both stand as the data field of a single version-1 symbol.
    WriteScriptedAnswer(std::string("1\n1 0 0 ") + data + "\n");
    r = Recognise();
    EXPECT_EQ(r.text, CString());
    EXPECT_EQ(r.encodingInfo, CString(kUtf8Line));
  }
}

// The table shows the ranges kept: version 1 to 40, otherwise 0; level 0 to 3, otherwise 0; mask 0
// to 7, otherwise -1. For example, "-5 2 -2" gives version 0, level 2 and mask -1. The data 41
// still decodes to "A" whatever the numbers are.
TEST_F(Recognition, AnswersOutOfRangeCountAsUnread) {
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  struct {
    const char* answer;  // version level mask
    int version, level, mask;
  } cases[] = {
      {"1 0 0", 1, 0, 0},
      {"40 3 7", 40, 3, 7},
      {"41 4 8", 0, 0, -1},
      {"0 -1 -1", 0, 0, -1},
      {"-5 2 -2", 0, 2, -1},
      {"7 1 2147483647", 7, 1, -1},
      {"2147483647 2147483647 5", 0, 0, 5},
      {"-2147483648 -2147483648 -2147483648", 0, 0, -1},
  };
  for (const auto& c : cases) {
    // Each case is one symbol whose data is the single byte 41.
    WriteScriptedAnswer(std::string("1\n") + c.answer + " 41\n");
    const RecognisedQr r = Recognise();
    EXPECT_EQ(r.version, c.version) << c.answer;
    EXPECT_EQ(r.level, c.level) << c.answer;
    EXPECT_EQ(r.mask, c.mask) << c.answer;
    EXPECT_EQ(r.text, CString(u"A")) << c.answer;
  }
}

// With no library installed, loading fails and the message names the path. The incomplete library
// loads but lacks an entry point, and the message names that entry point. An empty name loads
// nothing.
TEST_F(Recognition, ALibraryThatCannotBeUsedIsSaidSo) {
  WriteScriptedAnswer("1\n1 0 0 41\n");
  RecognisedQr r = Recognise();
  EXPECT_FALSE(r.libraryRan);
  EXPECT_EQ(r.text, CString(u"错误信息：无法载入识别程序库 c:\\pandrel\\vellumor1.rar"));

  InstallDecoder(PARVANE_INCOMPLETE_DECODER_PATH);
  r = Recognise();
  EXPECT_FALSE(r.libraryRan);
  EXPECT_EQ(r.text, CString(u"错误信息：识别程序库缺少入口 GetDecodeMaskingNo"));

  r = RecogniseQrPicture(CString(), kPicture);
  EXPECT_FALSE(r.libraryRan) << "no name, nothing loaded";

  // The real library cut short, as a broken download leaves it: refused, not run.
  InstallDecoder(PARVANE_DECODER_PATH);
  // The real library is cut to its first 4096 bytes and must then fail with the same load message
  // as a missing file.
  std::filesystem::resize_file(prefix_.DriveC() / "pandrel" / "vellumor1.rar", 4096);
  r = Recognise();
  EXPECT_FALSE(r.libraryRan);
  EXPECT_EQ(r.text, CString(u"错误信息：无法载入识别程序库 c:\\pandrel\\vellumor1.rar"));
}

// The real library reads three pictures: one with no symbol (result 0), one cut short (result -3),
// and a missing file (result -1).
TEST_F(Recognition, RealPicturesThroughTheDecodingLibrary) {
  InstallDecoder(PARVANE_DECODER_PATH);
  MakeCaptureFolder();
  // A picture without a symbol: a white bitmap of 8 x 8, 24 bits.
  std::string white = "BM";
  // Writes v as four little-endian bytes, the byte order BMP headers use.
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) white += static_cast<char>(v >> (8 * i));
  };
  // The file size is the 54 header bytes plus 8 × 8 pixels × 3 bytes, which is 246. Each row is 24
  // bytes, already a multiple of 4, so no row padding is needed.
  put32(54 + 8 * 8 * 3);
  put32(0);
  put32(54);
  // These are the info header's size (40), width and height (8 each). The next bytes give 1 plane
  // and 24 bits per pixel, and six zero words follow.
  put32(40);
  put32(8);
  put32(8);
  white += std::string("\x01\x00\x18\x00", 4);
  for (int i = 0; i < 6; ++i) put32(0);
  white += std::string(8 * 8 * 3, '\xFF');
  std::ofstream(CaptureFile(), std::ios::binary) << white;
  EXPECT_EQ(Recognise().text, CString(u"错误信息：没有找到可识别二维码"));

  // Eighty bytes keep the 54 header bytes but only 26 of the 192 pixel bytes, which the library
  // reports as a bad format.
  std::ofstream(CaptureFile(), std::ios::binary) << white.substr(0, 80);
  EXPECT_EQ(Recognise().text, CString(u"错误信息：坏的格式"));

  std::filesystem::remove(CaptureFile());
  EXPECT_EQ(Recognise().text, CString(u"错误信息：文件没有找到"));
}

using CaptureButton = CaptureFixture;

TEST_F(CaptureButton, TheWindowsHideWhileTheCaptureRunsAsTheCheckBoxSays) {
  for (const bool hideHost : {true, false}) {
    SCOPED_TRACE(hideHost ? "host hidden" : "host shown");
    OpenTextPage(hideHost);
    InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
    WriteScriptedAnswer("stale");
    // The elapsed time is measured when the step runs, to prove the windows were given at least
    // 300 ms to hide.
    const DWORD start = GetTickCount();
    ClickCapture({[&] {
      EXPECT_GE(GetTickCount() - start, 300u) << "the windows are given time to go";
      EXPECT_FALSE(Form().IsWindowVisible());
      EXPECT_EQ(IsWindowVisible(hostWindow_->Handle()) != FALSE, !hideHost);
      EXPECT_FALSE(std::filesystem::exists(CaptureFile())) << "the old capture is deleted";
      desktop::InjectKey(VK_ESCAPE);
    }});
    EXPECT_TRUE(Form().IsWindowVisible());
    EXPECT_TRUE(IsWindowVisible(hostWindow_->Handle()));
    // A cancelled capture leaves no file: the library answers -1.
    EXPECT_EQ(EditText(), CString(u"错误信息：文件没有找到"));
    // The lists follow the decoded numbers: version and level selections equal their values, and
    // the mask selection is mask + 1. A failed read (0, 0, 0) therefore selects 0, 0 and 1.
    EXPECT_EQ(Selection(IDC_LEVEL), 0);
    EXPECT_EQ(Selection(IDC_VERSION), 0);
    EXPECT_EQ(Selection(IDC_MASK), 1);
    EXPECT_TRUE(Frame().m_bHaveSymbol) << "the message is encoded like any text";
    Close();
  }
}

// A host that was maximised before the capture must come back visible and not zoomed.
TEST_F(CaptureButton, AMaximisedHostComesBackRestored) {
  OpenTextPage(true);
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  ShowWindow(hostWindow_->Handle(), SW_MAXIMIZE);
  ClickCapture({[] { desktop::InjectKey(VK_ESCAPE); }});
  EXPECT_TRUE(IsWindowVisible(hostWindow_->Handle()));
  EXPECT_FALSE(IsZoomed(hostWindow_->Handle()));
}

TEST_F(CaptureButton, TheDecodedSymbolSetsTheTextTheOptionsAndTheEncodingLines) {
  OpenTextPage(false);
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  // The capture writes the answer's file (what the scripted library reads) in place of the
  // picture: the window is cancelled and the file written before the decoding.
  ClickCapture({[&] {
    // Both symbols carry UTF-8-shaped data, so both encoding lines read as UTF-8. The last symbol
    // gives version 7, level 2 and mask 5, which selects mask entry 6.
    WriteScriptedAnswer("2\n2 0 1 41\n7 2 5 e4b8ad\n");
    RunningCaptureWindow()->EndDialog(IDOK);
  }});
  EXPECT_EQ(EditText(), CString(u"中"));
  EXPECT_EQ(Text().m_strText, CString(u"中"));
  EXPECT_EQ(Selection(IDC_LEVEL), 2);
  EXPECT_EQ(Selection(IDC_VERSION), 7);
  EXPECT_EQ(Selection(IDC_MASK), 6);
  CString info;
  Text().GetDlgItemText(IDC_TEXT_ENCODING_INFO, info);
  EXPECT_EQ(info, CString(kUtf8Line) + kUtf8Line);
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString()) << "encoded with the version asked for";
  // A version 7 symbol is 17 + 4 × 7 = 45 modules on a side, and the preview side is that plus 8.
  EXPECT_EQ(Frame().m_preview.Side(), 45 + 8);
}

// Version 9 and mask 3 are chosen first. The out-of-range answer (version 41, level 4, mask
// INT_MAX) must still reset every list to selection 0, mask -1 becoming entry 0, and a symbol must
// still be drawn.
TEST_F(CaptureButton, ParametersOutOfRangeLeaveTheOptionsOnAutoAndTheCodeDrawn) {
  OpenTextPage(false);
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  Choose(IDC_VERSION, 9);
  Choose(IDC_MASK, 3);
  ClickCapture({[&] {
    WriteScriptedAnswer("1\n41 4 2147483647 41\n");
    RunningCaptureWindow()->EndDialog(IDOK);
  }});
  EXPECT_EQ(EditText(), CString(u"A"));
  EXPECT_EQ(Selection(IDC_VERSION), 0);
  EXPECT_EQ(Selection(IDC_LEVEL), 0);
  EXPECT_EQ(Selection(IDC_MASK), 0);
  EXPECT_TRUE(Frame().m_bHaveSymbol);
}

// Reads the file line by line; a missing file gives an empty vector.
std::vector<std::string> LogLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each run must log, in order: a load, four settings, the decode call under the wait cursor, five
// getters per symbol with that symbol's index, and an unload. The second run's count of 0 asks for
// no symbols.
TEST_F(CaptureButton, EachRunLoadsCallsInOrderUnderTheWaitCursorAndUnloadsTheLibrary) {
  OpenTextPage(false);
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  const auto run = [&](const std::string& answer) {
    ClickCapture({[&] {
      WriteScriptedAnswer(answer);
      RunningCaptureWindow()->EndDialog(IDOK);
    }});
    EXPECT_NE(GetCursor(), LoadCursorW(nullptr, IDC_WAIT)) << "the wait cursor ends";
  };
  run("2\n3 1 4 41\n7 2 5 42\n");
  run("0\n");
  const std::vector<std::string> symbol0 = {"GetDecodeVersion(0)", "GetDecodeLevel(0)",
                                            "GetConcatenationInfo(0)", "GetDecodeMaskingNo(0)",
                                            "GetDecodeData(0)"};
  std::vector<std::string> expected = {"load",
                                       "SetDecodeSymbolCount(1)",
                                       "SetDecodeEffectLevel(3)",
                                       "SetBrightnessBorder(0)",
                                       "SetMinimumModuleSize(1)",
                                       "DecodePictureFile(c:\\pandrel\\bmp\\cap.bmp) wait cursor"};
  // The opening calls are copied before the symbol calls are appended, so the second run can reuse
  // them.
  const std::vector<std::string> opening(expected.begin(), expected.end());
  expected.insert(expected.end(), symbol0.begin(), symbol0.end());
  for (std::string call : symbol0) {
    // This replaces the index just before the closing parenthesis: "GetDecodeVersion(0)" becomes
    // "GetDecodeVersion(1)".
    call.replace(call.size() - 2, 1, "1");
    expected.push_back(call);
  }
  expected.push_back("unload");
  expected.insert(expected.end(), opening.begin(), opening.end());
  expected.push_back("unload");  // nothing found: no symbol asked for
  EXPECT_EQ(LogLines(prefix_.DriveC() / "pandrel" / "calls.log"), expected);
}

TEST_F(CaptureButton, TheHostComesBackBeforeTheToolWindowAndTheListsTellNobody) {
  OpenTextPage(true);
  InstallDecoder(PARVANE_SCRIPTED_DECODER_PATH);
  desktop::MessageTrace trace;
  ClickCapture({[&] {
    WriteScriptedAnswer("1\n7 2 5 41\n");
    RunningCaptureWindow()->EndDialog(IDOK);
  }});
  ASSERT_EQ(Selection(IDC_VERSION), 7);
  // The last time each window is shown: the host's first.
  std::ptrdiff_t hostShown = -1, formShown = -1;
  const auto& messages = trace.Messages();
  for (size_t i = 0; i < messages.size(); ++i) {
    const desktop::TracedMessage& m = messages[i];
    if (m.message == WM_SHOWWINDOW && m.wParam != 0) {
      if (m.hwnd == hostWindow_->Handle()) hostShown = static_cast<std::ptrdiff_t>(i);
      if (m.hwnd == Form().m_hWnd) formShown = static_cast<std::ptrdiff_t>(i);
    }
    // Setting the lists from the decoded symbol must send no CBN_SELCHANGE to their owner.
    EXPECT_FALSE(m.message == WM_COMMAND && HIWORD(m.wParam) == CBN_SELCHANGE)
        << "a list of the options told its owner of the decoded choice";
  }
  ASSERT_GE(hostShown, 0);
  EXPECT_LT(hostShown, formShown);
}

// No library is installed, so loading fails. Only the edit text changes, while the preset options
// and encoding line stay as they were.
TEST_F(CaptureButton, ALibraryThatCannotBeLoadedOnlyPutsItsMessageIntoTheEdit) {
  OpenTextPage(false);
  Choose(IDC_VERSION, 9);
  Choose(IDC_MASK, 3);
  // An encoding line is put in place first, so the test can show a failed load leaves it alone.
  Text().m_strEncodingInfo = u"编码：国际通用\r\n";
  Text().UpdateData(FALSE);
  ClickCapture({[] { desktop::InjectKey(VK_ESCAPE); }});
  EXPECT_EQ(EditText(), CString(u"错误信息：无法载入识别程序库 c:\\pandrel\\vellumor1.rar"));
  EXPECT_EQ(Selection(IDC_VERSION), 9) << "the options stay";
  EXPECT_EQ(Selection(IDC_MASK), 3);
  EXPECT_EQ(Selection(IDC_LEVEL), 1);
  CString info;
  Text().GetDlgItemText(IDC_TEXT_ENCODING_INFO, info);
  EXPECT_EQ(info, CString(u"编码：国际通用\r\n"));
}

}  // namespace
