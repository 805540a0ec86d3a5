// Scripts run through the test window: the main path, modal loops, timers, the clipboard,
// message boxes and folders, extensions, and the ways a script fails.
#include <gdi_testing/picture.h>
#include <commctrl.h>
#include <desktop/input.h>
#include <desktop/message_trace.h>
#include <desktop/reset.h>
#include <desktop/responder.h>
#include <desktop/session.h>
#include <gtest/gtest.h>
#include <machine/clock.h>
#include <machine/scoped_prefix.h>

#include <fstream>
#include <sstream>

#include "test_window.h"

namespace {

using desktop::SessionError;
using namespace session_test;

// Each test starts from a reset desktop, a fresh prefix holding the "inputs" and "out" folders,
// and the test window. The desktop is reset again afterwards.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::ResetDesktop();
    folders_.inputs = prefix_.Root() / "inputs";
    folders_.outputs = prefix_.Root() / "out";
    std::filesystem::create_directories(folders_.inputs);
    window_ = MakeTestWindow(false);
  }
  void TearDown() override { desktop::ResetDesktop(); }

  // The script must run to its end, with no line left and no wait open.
  void Run(const std::string& script) {
    desktop::Session session(desktop::ReadSessionLines(script), folders_, report_);
    session.Run();
    EXPECT_TRUE(session.Finished());
  }

  // The error of a script that must fail.
  SessionError Failure(const std::string& script) {
    desktop::Session session(desktop::ReadSessionLines(script), folders_, report_);
    try {
      session.Run();
    } catch (const SessionError& e) {
      return e;
    }
    ADD_FAILURE() << "the script ran through:\n" << script;
    return SessionError(0, "none");
  }

  void WriteInput(const std::string& name, const std::string& bytes) {
    std::ofstream(folders_.inputs / name, std::ios::binary) << bytes;
  }

  machine::ScopedPrefix prefix_;
  desktop::SessionFolders folders_;
  std::ostringstream report_;
  HWND window_ = nullptr;
};

// The answer "no" is given before click 103 raises the box, and the program's result shows it
// received IDNO. The snapshot goes into a subfolder of "out" that the run creates.
TEST_F(SessionTest, TypesClicksAnswersAndSnapshots) {
  Run("wait window \"会话 test\"\n"
      "click 100\n"
      "type \"hello 世界\"\n"
      "click 101\n"
      "check text 102 \"hello 世界\"\n"
      "answer no\n"
      "click 103\n"
      "check box \"Keep the text?\"\n"
      "snapshot \"shots/window.png\"\n");
  EXPECT_EQ(ResultText(window_), u"no");
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].answer, IDNO);
  const auto png = folders_.outputs / "shots" / "window.png";
  // The report names each file written, with its full path.
  EXPECT_NE(report_.str().find("wrote " + png.string()), std::string::npos);
  const auto shot = gdi_testing::ReadPicture(png);
  ASSERT_TRUE(shot.has_value()) << "no snapshot";
  RECT area{};
  GetWindowRect(window_, &area);
  ASSERT_EQ(shot->width, area.right - area.left);
  ASSERT_EQ(shot->height, area.bottom - area.top);
  // The snapshot is compared with the screen at the window's corner, and no pixel may differ.
  EXPECT_EQ(gdi_testing::DifferencesFromScreen(*shot, {area.left, area.top}), 0)
      << "the snapshot holds what the window shows";
  // More than 50 pixels in the text colour show that the window's texts were drawn.
  EXPECT_GT(shot->Count(GetSysColor(COLOR_WINDOWTEXT)), 50) << "its texts";
}

TEST_F(SessionTest, PressMoveReleaseAndDragsAtPointsOfTheWindow) {
  desktop::MessageTrace trace;
  Run("wait window \"会话 test\"\n"
      "press at 200 150\nmove at 210 160\nrelease at 220 170\n"
      "drag at 230 140 240 145\n");
  std::vector<std::string> mouse;
  for (const auto& m : trace.Messages()) {
    // The range from WM_MOUSEMOVE to WM_LBUTTONUP keeps only moves and left-button downs and ups
    // sent to the test window.
    if (m.hwnd != window_ || m.message < WM_MOUSEMOVE || m.message > WM_LBUTTONUP) continue;
    const std::string name = m.message == WM_MOUSEMOVE     ? "move"
                             : m.message == WM_LBUTTONDOWN ? "down"
                                                           : "up";
    const std::string at =
        std::to_string(GET_X_LPARAM(m.lParam)) + "," + std::to_string(GET_Y_LPARAM(m.lParam));
    // Consecutive repeats collapse, so several moves to one point count once.
    if (mouse.empty() || mouse.back() != name + " " + at) mouse.push_back(name + " " + at);
  }
  // Each press and release is preceded by a move to its point. A drag becomes move, down, move,
  // up.
  EXPECT_EQ(mouse, (std::vector<std::string>{"move 200,150", "down 200,150", "move 210,160",
                                             "move 220,170", "up 220,170", "move 230,140",
                                             "down 230,140", "move 240,145", "up 240,145"}));
}

TEST_F(SessionTest, ASnapshotShowsTheCursorWhenAsked) {
  Run("wait window \"会话 test\"\nmove at 200 150\n"
      "snapshot \"plain.png\" screen\nsnapshot \"cursor.png\" screen cursor\n"
      "snapshot \"window.png\" cursor\n");
  const auto plain = gdi_testing::ReadPicture(folders_.outputs / "plain.png");
  const auto cursor = gdi_testing::ReadPicture(folders_.outputs / "cursor.png");
  const auto window = gdi_testing::ReadPicture(folders_.outputs / "window.png");
  ASSERT_TRUE(plain && cursor && window);
  // The client point 200,150 is turned into screen coordinates, which the screen snapshots use.
  POINT tip{200, 150};
  ClientToScreen(window_, &tip);
  // These checks keep the pixels read below inside the pictures.
  ASSERT_GT(plain->width, tip.x + 1);
  ASSERT_GT(plain->height, tip.y + 2);
  ASSERT_EQ(cursor->width, plain->width);
  ASSERT_EQ(cursor->height, plain->height);
  // The arrow's tip is black, its inside white; elsewhere the two screens agree.
  EXPECT_EQ(cursor->At(tip.x, tip.y), RGB(0, 0, 0));
  EXPECT_EQ(cursor->At(tip.x + 1, tip.y + 2), RGB(255, 255, 255));
  EXPECT_NE(plain->At(tip.x + 1, tip.y + 2), RGB(255, 255, 255)) << "the window's face";
  // A point 20 pixels above and left of the tip lies outside the arrow, so both screens agree
  // there.
  EXPECT_EQ(cursor->At(tip.x - 20, tip.y - 20), plain->At(tip.x - 20, tip.y - 20));
  RECT area{};
  GetWindowRect(window_, &area);
  ASSERT_EQ(window->width, area.right - area.left);
  ASSERT_EQ(window->height, area.bottom - area.top);
  // The window snapshot's coordinates start at the window rectangle's corner.
  EXPECT_EQ(window->At(tip.x - area.left, tip.y - area.top), RGB(0, 0, 0)) << "a window's too";
}

// Click 104 opens a modal dialog whose loop runs the following lines through the idle driver that
// Run installs. The caption pattern "会话*" matches by its start.
TEST_F(SessionTest, LinesAfterAModalLoopStartsRunInsideIt) {
  Run("wait window \"会话*\"\n"
      "click 104\n"
      "wait window \"Second\"\n"
      "click 1\n"
      "wait gone \"Second\"\n"
      "check text 102 \"modal done\" window=\"会话 test\"\n");
  EXPECT_EQ(ResultText(window_), u"modal done");
}

// Click 105 makes "Later" appear some time afterwards. The wait advances the virtual clock in
// steps of 30 ms (3000/100) until it does, which takes between 1000 and 3000 ms.
TEST_F(SessionTest, AWaitLetsTheVirtualClockRunTimers) {
  const uint64_t start = machine::VirtualMilliseconds();
  Run("click 105\nwait window \"Later\" timeout=3000\nsnapshot \"later.png\"");
  const uint64_t waited = machine::VirtualMilliseconds() - start;
  EXPECT_GE(waited, 1000u);
  EXPECT_LT(waited, 3000u);
  const auto shot = gdi_testing::ReadPicture(folders_.outputs / "later.png");
  ASSERT_TRUE(shot.has_value()) << "no snapshot";
  EXPECT_GT(shot->width, 0);
  EXPECT_GT(shot->height, 0);
}

// With a timeout of 2000, each look advances the clock by 20 ms. The deadline is checked at each
// look before the clock moves on, so the failure comes at 2000 ms or a step or so later, under
// 2100.
TEST_F(SessionTest, AWaitThatNeverComesFailsWithItsLine) {
  const uint64_t start = machine::VirtualMilliseconds();
  const SessionError e =
      Failure("click 100\nwait window \"Nobody\" timeout=2000\ntype \"never typed\"");
  EXPECT_EQ(e.Line(), 2);
  EXPECT_STREQ(e.what(), "line 2: waited 2000 ms for the window \"Nobody\", which never came");
  const uint64_t waited = machine::VirtualMilliseconds() - start;
  EXPECT_GE(waited, 2000u);
  EXPECT_LT(waited, 2100u);
  char16_t text[64] = {};
  GetDlgItemTextW(window_, kEdit, text, 64);
  EXPECT_EQ(std::u16string(text), u"");
}

// A wait that times out while IdleStep runs it inside the dialog's loop still fails the session
// with its line. Its step is 10 ms, because 500/100 is raised to the floor of 10.
TEST_F(SessionTest, AWaitThatNeverComesInsideAModalLoopFailsToo) {
  const SessionError e =
      Failure("click 104\nwait window \"Second\"\nwait gone \"Second\" timeout=500\n");
  EXPECT_EQ(e.Line(), 3);
  EXPECT_NE(std::string(e.what()).find("the window \"Second\" to go, which never came"),
            std::string::npos);
}

// The script ends after click 104 while the dialog's loop still asks for input, so IdleStep fails
// with the current line, 2.
TEST_F(SessionTest, AScriptThatEndsWhileALoopWaitsFails) {
  const SessionError e = Failure("wait window \"会话 test\"\nclick 104\n");
  EXPECT_EQ(e.Line(), 2);
  EXPECT_NE(
      std::string(e.what()).find("the script has ended, but the program still waits for input"),
      std::string::npos);
}

TEST_F(SessionTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  const SessionError e = Failure("click 100\ntype \"x\"\nclick at 5\n");
  EXPECT_EQ(e.Line(), 3);
  EXPECT_EQ(desktop::PendingInputEvents(), 0u);
}

TEST_F(SessionTest, ControlsMustBeThereAndUnique) {
  SessionError e = Failure("click 999");
  EXPECT_STREQ(e.what(), "line 1: no visible control 999 in 会话 test");
  // A second visible control with the same id.
  CreateWindowExW(0, u"BUTTON", u"again", WS_CHILD | WS_VISIBLE, 300, 150, 60, 20, window_,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEdit)), nullptr, nullptr);
  e = Failure("\nclick 100");
  EXPECT_EQ(e.Line(), 2);
  EXPECT_NE(std::string(e.what()).find("2 visible controls have the id 100"), std::string::npos)
      << e.what();
  // class=Edit picks the one edit among the two, and "edit" in lower case matches the same class.
  Run("click 100 class=Edit\ntype \"one\"\ncheck text 100 \"one\" class=edit");
  e = Failure("window \"No such\"");
  EXPECT_STREQ(e.what(), "line 1: no visible window \"No such\"");
  // A caption ending in "*" matches by its start only.
  e = Failure("window \"会话 x*\"");
  EXPECT_STREQ(e.what(), "line 1: no visible window \"会话 x*\"");
  Run("window \"会话 t*\"\nclick 100 class=Edit");
  // A part of the window that holds a control with an id used elsewhere too.
  HWND part = CreateWindowExW(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 300, 200, 100, 60, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(500)), nullptr, nullptr);
  // A second Edit with id 100 now sits inside the static control 500, so class= alone no longer
  // picks one control, and the error points to class= or in=.
  CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, part,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEdit)), nullptr, nullptr);
  e = Failure("click 100 class=Edit");
  EXPECT_NE(std::string(e.what()).find("class= or in="), std::string::npos) << e.what();
  // in=500 limits the search to the descendants of control 500.
  Run("click 100 class=Edit in=500\ntype \"two\"\ncheck text 100 \"two\" in=500");
  // No control has id 501, and the error counts 0 of them.
  e = Failure("click 100 in=501");
  EXPECT_NE(std::string(e.what()).find("0 visible controls have the id 501"), std::string::npos)
      << e.what();
  EXPECT_EQ(Failure("click 100 in=x").Line(), 1);
}

TEST_F(SessionTest, TextFilesGoOntoTheClipboardAndPaste) {
  // The file starts with a UTF-8 byte order mark. The clipboard text leaves the mark out and keeps
  // the tab and CRLF as they are.
  WriteInput("rows.txt",
             "\xEF\xBB\xBF"
             "名称\tqty\r\nA\t2");
  Run("clipboard \"rows.txt\"\nclick 100\nkey ctrl+v\nclick 101");
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GlobalLock(data))), u"名称\tqty\r\nA\t2");
  GlobalUnlock(data);
  CloseClipboard();
  // Control 101 copies the pasted edit text into the result, and the first two characters show the
  // paste arrived.
  EXPECT_EQ(ResultText(window_).substr(0, 2), u"名称");
}

TEST_F(SessionTest, PicturesGoOntoTheClipboardAsDib) {
  // A 1 x 1 bitmap of 24 bits: file header, info header, one padded row.
  std::string bmp(14 + 40 + 4, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[14] = 40;
  bmp[18] = 1;
  bmp[22] = 1;
  bmp[26] = 1;
  bmp[28] = 24;
  WriteInput("dot.bmp", bmp);
  Run("clipboard \"dot.bmp\"");
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_DIB);
  ASSERT_NE(data, nullptr);
  // CF_DIB holds the bitmap without the 14-byte file header named above.
  EXPECT_EQ(GlobalSize(data), bmp.size() - 14);
  CloseClipboard();

  // A two-byte file is not a bitmap, and a missing file fails at its own line, 2. A text that
  // isn't valid UTF-8 is refused.
  WriteInput("broken.bmp", "BM");
  SessionError e = Failure("clipboard \"broken.bmp\"");
  EXPECT_NE(std::string(e.what()).find("is not a Windows bitmap file"), std::string::npos);
  e = Failure("sleep 1\nclipboard \"missing.txt\"");
  EXPECT_EQ(e.Line(), 2);
  EXPECT_NE(std::string(e.what()).find("cannot read"), std::string::npos);
  WriteInput("latin1.txt", "caf\xE9");
  e = Failure("clipboard \"latin1.txt\"");
  EXPECT_NE(std::string(e.what()).find("is not UTF-8 text"), std::string::npos);
}

TEST_F(SessionTest, FolderAnswersWaitForTheNextBrowser) {
  // Folder answers are queued in order. Each folder request takes the next one, and a cancel comes
  // back as nothing.
  Run("folder \"c:\\pandrel\\out\"\nfolder cancel");
  EXPECT_EQ(desktop::AnswerFolderRequest(nullptr, u"Pick"),
            std::optional<std::u16string>(u"c:\\pandrel\\out"));
  EXPECT_EQ(desktop::AnswerFolderRequest(nullptr, u"Pick"), std::nullopt);
}

TEST_F(SessionTest, CheckFailuresSayWhatWasFound) {
  SessionError e = Failure("click 100\ntype \"abc\"\ncheck text 100 \"abd\"");
  // The message quotes what the control reads. A box check before any box has come fails on its
  // own.
  EXPECT_STREQ(e.what(), "line 3: control 100 reads \"abc\", not \"abd\"");
  e = Failure("check box \"x\"");
  EXPECT_STREQ(e.what(), "line 1: no message box has come");
}

TEST_F(SessionTest, AfterTheProgramEndsOnlyMessageBoxChecksAreLeftToRun) {
  // The box is shown before any session exists. Both check lines then pass against its text, so a
  // check matches a part of the message.
  MessageBoxW(nullptr, u"Only one copy may run.", u"notice", MB_OK);
  {
    desktop::Session session(desktop::ReadSessionLines("check box \"one copy\"\ncheck box \"may\""),
                             folders_, report_);
    session.RunAfterProgramEnd();
    EXPECT_TRUE(session.Finished());
  }
  const struct {
    const char* script;
    const char* error;
  } failing[] = {
      {"check box \"two copies\"", "line 1: "},
      {"check box \"one copy\"\nclick 100", "line 2: the program ended before this line"},
      {"wait window \"never\"", "line 1: the program ended before this line"},
  };
  for (const auto& f : failing) {
    desktop::Session session(desktop::ReadSessionLines(f.script), folders_, report_);
    try {
      session.RunAfterProgramEnd();
      ADD_FAILURE() << f.script;
    } catch (const SessionError& e) {
      // rfind with position 0 tests that the message starts with the expected prefix.
      EXPECT_EQ(std::string(e.what()).rfind(f.error, 0), 0u) << e.what();
    }
  }
}

TEST_F(SessionTest, TabsAreClickedWhereTheyAre) {
  InitCommonControls();
  HWND tabs =
      CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE, 10, 130, 380, 80, window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(110)), nullptr, nullptr);
  ASSERT_NE(tabs, nullptr);
  for (const char16_t* title : {u"名片", u"文本", u"工具"}) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char16_t*>(title);
    TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
  }
  // Tab indexes start at 0: with three tabs, 2 is the last, and 3 is refused.
  Run("tab 110 2\n");
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  Run("tab 110 1\n");
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 1);
  const SessionError e = Failure("tab 110 3");
  EXPECT_STREQ(e.what(), "line 1: control 110 has no tab 3");
}

TEST_F(SessionTest, CloseSendsTheCloseBox) {
  // close asks the window to close, and the wait for it to go ends once it is destroyed.
  Run("close \"会话 test\"\nwait gone \"会话 test\"");
  EXPECT_FALSE(IsWindow(window_));
}

// A stand-in for another layer's lines.
class RecordingExtension : public desktop::SessionExtension {
 public:
  // The extension claims only these two actions. Every other action is either a desktop action or
  // unknown.
  bool Knows(std::string_view action) const override {
    return action == "shape" || action == "broken";
  }
  void Check(const desktop::SessionLine& line) override {
    // Check wraps this plain exception into a SessionError with the line's number and the
    // exception's text.
    if (line.action == "broken") throw std::invalid_argument("broken lines are refused");
  }
  void Run(const desktop::SessionLine& line) override { ran.push_back(line.text); }
  std::vector<std::string> ran;
};

TEST_F(SessionTest, OtherActionsGoToTheExtensionThatKnowsThem) {
  RecordingExtension extension;
  desktop::Session session(desktop::ReadSessionLines("shape 1 2\nclick 100\nshape \"x\" size=3"),
                           folders_, report_);
  session.AddExtension(extension);
  session.Run();
  // Only its own lines reach the extension, each with its whole raw text, options included. click
  // 100 runs as a desktop line in between.
  EXPECT_EQ(extension.ran, (std::vector<std::string>{"shape 1 2", "shape \"x\" size=3"}));

  desktop::Session refused(desktop::ReadSessionLines("shape 1\n\nbroken"), folders_, report_);
  refused.AddExtension(extension);
  try {
    refused.Check();
    ADD_FAILURE();
  } catch (const SessionError& e) {
    EXPECT_STREQ(e.what(), "line 3: broken lines are refused");
  }
}

// A program's own loop runs the script through the idle driver.
TEST_F(SessionTest, AProgramsLoopRunsTheScriptAsItsIdleDriver) {
  DestroyWindow(window_);
  window_ = MakeTestWindow(true);
  desktop::Session session(
      desktop::ReadSessionLines(
          "wait window \"会话 test\"\nclick 100\ntype \"loop\"\nclick 101\nclose"),
      folders_, report_);
  // Check comes first. The driver then runs lines whenever the program's own message loop goes
  // idle, until close ends the window and GetMessageW stops returning a positive value.
  session.Check();
  desktop::ScopedIdleDriver driver(session.Driver());
  std::u16string last;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    // The result is read while the window exists, because close destroys it before the loop ends.
    if (IsWindow(window_)) last = ResultText(window_);
  }
  EXPECT_EQ(last, u"loop");
  EXPECT_TRUE(session.Finished());
}

}  // namespace
