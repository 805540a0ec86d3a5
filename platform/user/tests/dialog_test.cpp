// Dialogs from resource templates, run modally and driven by injected keys: tab order,
// groups, Enter, Esc and mnemonics; and what goes wrong with templates.
#include "desktop_fixture.h"

#include <desktop/responder.h>

#include <deque>

#include "../src/dialog_template.h"
#include "fixtures/dialog_ids.h"

namespace desktop_test {
namespace {

// The tests' controls: a field that wants characters, a label, and a button that clicks.
LRESULT CALLBACK TestFieldProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Asking for characters and arrows makes the field keep those keys. The dialog does not use them
  // to navigate.
  if (msg == WM_GETDLGCODE) return DLGC_WANTCHARS | DLGC_WANTARROWS;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK TestLabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // DLGC_STATIC marks a label, so a mnemonic naming it moves the focus on to the next control.
  if (msg == WM_GETDLGCODE) return DLGC_STATIC;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK TestButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Style bit 0x1 is BS_DEFPUSHBUTTON's value. It decides whether the button reports itself as
      // the default push button.
      return DLGC_BUTTON |
             ((GetWindowLongW(hwnd, GWL_STYLE) & 1) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_CLICK:
      // Clicking sends WM_COMMAND with the control's id and BN_CLICKED to the parent at once. This
      // is how Enter and mnemonics end up in g_log.commands.
      SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                   reinterpret_cast<LPARAM>(hwnd));
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// A bare class with no style, cursor or brush; failing registration stops the test.
void RegisterControl(LPCWSTR name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  ASSERT_NE(RegisterClassExW(&wc), 0);
}

// What the dialog procedure saw, and the commands that end it.
struct DialogLog {
  // Command ids in the order WM_COMMAND brought them.
  std::vector<int> commands;
  // The lParam WM_INITDIALOG carried.
  LPARAM initParam = 0;
  // The id of the control that WM_INITDIALOG's wParam names.
  int initFocus = 0;
};
// Global because the dialog procedure is a plain function with no state of its own; SetUp resets
// it for each test.
DialogLog g_log;

// Answering TRUE to WM_INITDIALOG lets the dialog focus the control in wParam. IDOK, IDCANCEL and
// IDC_DONE end the dialog with that id as its result, and every other command is only logged.
INT_PTR CALLBACK RecordingDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      g_log.initParam = lParam;
      g_log.initFocus = GetDlgCtrlID(reinterpret_cast<HWND>(wParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      g_log.commands.push_back(id);
      if (id == IDOK || id == IDCANCEL || id == IDC_DONE) EndDialog(hwnd, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// A script for the idle driver: before each step it notes which control has the focus.
class Script {
 public:
  explicit Script(std::vector<std::function<void()>> steps) : steps_(steps.begin(), steps.end()) {}

  // The focus is noted before the emptiness check. A script whose last step ends the dialog
  // therefore has one entry per step: seven steps in the Tab test, seven ids. Returns false once
  // no steps remain.
  bool operator()() {
    focus_.push_back(GetDlgCtrlID(GetFocus()));
    if (steps_.empty()) return false;
    // The step is taken off the queue before it runs.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
  }

  const std::vector<int>& Focus() const { return focus_; }

 private:
  std::deque<std::function<void()>> steps_;
  std::vector<int> focus_;
};

class DialogTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    RegisterControl(u"TestField", TestFieldProc);
    RegisterControl(u"TestLabel", TestLabelProc);
    RegisterControl(u"TestButton", TestButtonProc);
    // The log is reset before any dialog can write to it.
    g_log = DialogLog{};
    owner_ = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 700, 500});
  }

  // Runs IDD_NAVIGATE modally with `script` as the idle driver.
  INT_PTR RunNavigate(Script& script) {
    // The idle driver lasts exactly as long as the modal loop. Lparam 42 reaches WM_INITDIALOG and
    // is checked as initParam.
    desktop::ScopedIdleDriver driver([&] { return script(); });
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE), owner_,
                           RecordingDialogProc, 42);
  }

  HWND owner_ = nullptr;
};

// Builds a step that injects the key only when the script runs it.
auto Key(UINT vk, bool shift = false) {
  return [=] { desktop::InjectKey(vk, shift); };
}
auto Alt(UINT vk) {
  // Passes true as InjectKey's fourth argument, which the mnemonic tests use for Alt combinations.
  return [=] { desktop::InjectKey(vk, false, false, true); };
}

TEST_F(DialogTest, TabAndShiftTabFollowTheTabOrder) {
  // The fifth Tab wraps from IDCANCEL to IDC_FIRST, and Shift+Tab goes back to IDCANCEL. Esc then
  // ends the dialog with IDCANCEL.
  Script script({Key(VK_TAB), Key(VK_TAB), Key(VK_TAB), Key(VK_TAB), Key(VK_TAB), Key(VK_TAB, true),
                 Key(VK_ESCAPE)});
  EXPECT_EQ(RunNavigate(script), IDCANCEL);
  // The hidden field, the label and the second and third radio buttons are skipped.
  EXPECT_EQ(script.Focus(), (std::vector<int>{IDC_FIRST, IDC_SECOND, IDC_RADIO1, IDC_DONE, IDCANCEL,
                                              IDC_FIRST, IDCANCEL}));
  EXPECT_EQ(g_log.commands, (std::vector<int>{IDCANCEL}));
  EXPECT_EQ(g_log.initParam, 42);
  EXPECT_EQ(g_log.initFocus, IDC_FIRST);
}

TEST_F(DialogTest, EnterPressesTheDefaultButton) {
  // The focus starts on the field IDC_FIRST, yet Enter presses the default button IDC_DONE.
  Script script({Key(VK_RETURN)});
  EXPECT_EQ(RunNavigate(script), IDC_DONE);
  EXPECT_EQ(g_log.commands, (std::vector<int>{IDC_DONE}));
}

TEST_F(DialogTest, EnterOnAFocusedPushButtonPressesThatButton) {
  // Shift+Tab wraps from IDC_FIRST to IDCANCEL, and Enter presses that focused button rather than
  // the default one.
  Script script({Key(VK_TAB, true), Key(VK_RETURN)});
  EXPECT_EQ(RunNavigate(script), IDCANCEL);
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupSkippingDisabledControls) {
  // The second Down wraps from IDC_RADIO2 back to IDC_RADIO1, and Up wraps to IDC_RADIO2. So the
  // group's disabled member never gets the focus.
  Script script({Key(VK_TAB), Key(VK_TAB), Key(VK_DOWN), Key(VK_DOWN), Key(VK_UP), Key(VK_ESCAPE)});
  RunNavigate(script);
  EXPECT_EQ(script.Focus(), (std::vector<int>{IDC_FIRST, IDC_SECOND, IDC_RADIO1, IDC_RADIO2,
                                              IDC_RADIO1, IDC_RADIO2}));
}

TEST_F(DialogTest, MnemonicsFocusClickOrPassThroughALabel) {
  // Alt+B focuses and clicks IDC_RADIO2, which logs its command. Alt+D clicks IDC_DONE and ends
  // the dialog.
  Script script({Key(VK_TAB), Alt('N'), Alt('B'), Alt('G'), Alt('D')});
  EXPECT_EQ(RunNavigate(script), IDC_DONE);
  // Alt+N names a label: the focus goes to the control after it. Alt+G names a disabled
  // button and does nothing.
  EXPECT_EQ(script.Focus(),
            (std::vector<int>{IDC_FIRST, IDC_SECOND, IDC_FIRST, IDC_RADIO2, IDC_RADIO2}));
  EXPECT_EQ(g_log.commands, (std::vector<int>{IDC_RADIO2, IDC_DONE}));
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRuns) {
  bool ownerEnabledInside = true;
  // The step reads the owner's state from inside the modal loop before Esc ends the dialog.
  Script script({[&] {
    ownerEnabledInside = IsWindowEnabled(owner_);
    desktop::InjectKey(VK_ESCAPE);
  }});
  RunNavigate(script);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  // After the dialog ends, the owner is enabled again and active.
  EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(DialogTest, AModalDialogWithNothingToDoFailsAndCleansUp) {
  // With no idle driver installed, the modal loop has nothing to do and StalledLoopError leaves
  // DialogBoxParamW.
  EXPECT_THROW(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE), owner_,
                               RecordingDialogProc, 0),
               desktop::StalledLoopError);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  // The error leaves no window of the dialog class "#32770" behind and the owner enabled.
  EXPECT_EQ(FindWindowW(u"#32770", nullptr), nullptr);
}

TEST_F(DialogTest, ControlsAreLaidOutInDialogUnitsOfTheDialogFont) {
  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE),
                                   owner_, RecordingDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  RECT units{50, 20, 150, 32};  // IDC_SECOND
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  RECT placed;
  GetWindowRect(GetDlgItem(dialog, IDC_SECOND), &placed);
  // Converts both corners of the screen rectangle into the dialog's client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, units.left);
  EXPECT_EQ(placed.top, units.top);
  EXPECT_EQ(placed.right, units.right);
  EXPECT_EQ(placed.bottom, units.bottom);
  // The 9-point font's base units are larger than one pixel per quarter unit.
  EXPECT_GT(units.right - units.left, 100);
  EXPECT_NE(SendMessageW(dialog, WM_GETFONT, 0, 0), 0);
  RECT client;
  GetClientRect(dialog, &client);
  // The client area is the template's 200×120 dialog units, mapped.
  RECT size{0, 0, 200, 120};
  MapDialogRect(dialog, &size);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, AModelessDialogNavigatesThroughTheMessagePump) {
  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE),
                                   owner_, RecordingDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  // Without WS_VISIBLE the dialog stays hidden until ShowWindow.
  EXPECT_FALSE(IsWindowVisible(dialog));  // the template has no WS_VISIBLE
  ShowWindow(dialog, SW_SHOW);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_FIRST);
  desktop::InjectKey(VK_TAB);
  // The modeless dialog handles the injected Tab only when the pump runs.
  desktop::PumpMessages();
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_SECOND);
  // Closing a dialog asks it to cancel.
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  desktop::PumpMessages();
  EXPECT_EQ(g_log.commands, (std::vector<int>{IDCANCEL}));
  // The dialog is destroyed explicitly once the test is done.
  DestroyWindow(dialog);
}

TEST_F(DialogTest, StandardControlsServeADialog) {
  // Every idle call types "abc" and Enter. Enter presses the default button, so the dialog ends
  // with IDOK.
  desktop::ScopedIdleDriver driver([] {
    desktop::TypeText(u"abc\r");
    return true;
  });
  // Static so a lambda with no captures can read it and still convert to a dialog procedure. It is
  // cleared first because it keeps its value across runs.
  static std::u16string typed;
  typed.clear();
  const INT_PTR result = DialogBoxParamW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_STANDARD), owner_,
      [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) return TRUE;
        if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
          WCHAR text[32];
          GetDlgItemTextW(hwnd, IDC_NAME, text, 32);
          typed = text;
          EndDialog(hwnd, LOWORD(wParam));
          return TRUE;
        }
        return FALSE;
      },
      0);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(typed, u"abc");
}

TEST_F(DialogTest, AProcedureThatSetsTheFocusItselfAnswersFalseAndKeepsIt) {
  // The procedure focuses the second field and says so by answering FALSE.
  const DLGPROC proc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) {
      SetFocus(GetDlgItem(hwnd, IDC_SECOND));
      return FALSE;
    }
    if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, IDCANCEL);
    // Every WM_COMMAND counts as handled; all other messages go to the default handling.
    return msg == WM_COMMAND;
  };
  Script script({Key(VK_ESCAPE)});
  desktop::ScopedIdleDriver driver([&] { return script(); });
  EXPECT_EQ(
      DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE), owner_, proc, 0),
      IDCANCEL);
  // The first focus entry, taken before Esc, shows the focus the procedure chose.
  EXPECT_EQ(script.Focus().front(), IDC_SECOND);

  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAVIGATE),
                                   owner_, proc, 0);
  ASSERT_NE(dialog, nullptr);
  // Sending WM_INITDIALOG again returns the procedure's own FALSE.
  EXPECT_EQ(SendMessageW(dialog, WM_INITDIALOG, 0, 0), FALSE);
  // Without a procedure the dialog asks for the default focus.
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, 0);
  EXPECT_EQ(SendMessageW(dialog, WM_INITDIALOG, 0, 0), TRUE);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, BadTemplatesFailWithMinusOne) {
  // A missing resource (9999) and IDD_BROKEN_CLASS both make DialogBoxParamW return -1, and the
  // owner is left enabled.
  EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(9999), owner_,
                            RecordingDialogProc, 0),
            -1);
  EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_BROKEN_CLASS), owner_,
                            RecordingDialogProc, 0),
            -1);
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(DialogTest, ATemplateCutShortIsRefusedAtEveryLength) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_STANDARD), RT_DIALOG);
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  const size_t size = SizeofResource(nullptr, found);
  const auto whole = user::ParseDialogTemplate(bytes, size);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->title, u"标准");
  EXPECT_EQ(whole->face, u"MS Shell Dlg");
  ASSERT_EQ(whole->items.size(), 4u);
  const user::NameOrId& edit = whole->items[1].cls;
  // Either form of the second item's class is accepted: the atom 0x0081 or the name "Edit".
  EXPECT_TRUE((edit.isId && edit.id == 0x0081) || edit.name == u"Edit");
  EXPECT_EQ(whole->items[2].id, static_cast<DWORD>(IDOK));
  // The last item's data ends at its creation-data count; every shorter copy is damaged.
  for (size_t cut = 0; cut + 1 < size; ++cut) {
    // Each prefix goes into its own vector, so the parser sees exactly `cut` bytes. Cuts run from
    // 0 to size-2.
    std::vector<BYTE> copy(bytes, bytes + cut);
    EXPECT_FALSE(user::ParseDialogTemplate(copy.data(), copy.size()).has_value()) << cut;
  }
}

TEST_F(DialogTest, AnIndirectTemplateMakesAWorkingDialog) {
  // DLGTEMPLATE, no menu, no class, title "T", no font; one item of class atom 0x80.
  alignas(4) WORD bytes[64] = {};
  // The header is followed by WORD arrays; WORD storage with alignas(4) gives the DWORD alignment
  // the item needs.
  DLGTEMPLATE* t = reinterpret_cast<DLGTEMPLATE*>(bytes);
  t->style = WS_POPUP | WS_VISIBLE;
  t->cdit = 1;
  t->cx = 100;
  t->cy = 50;
  // The WORDs start right after the 18-byte header.
  WORD* p = bytes + sizeof(DLGTEMPLATE) / sizeof(WORD);
  *p++ = 0;     // menu
  *p++ = 0;     // class
  *p++ = u'T';  // title
  *p++ = 0;
  while ((reinterpret_cast<BYTE*>(p) - reinterpret_cast<BYTE*>(bytes)) % 4) ++p;
  DLGITEMTEMPLATE* item = reinterpret_cast<DLGITEMTEMPLATE*>(p);
  item->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
  item->x = 10;
  item->y = 10;
  item->cx = 40;
  item->cy = 14;
  item->id = IDOK;
  // After the item header come class, title and the creation-data count.
  p = reinterpret_cast<WORD*>(item + 1);
  *p++ = 0xFFFF;  // class by atom: Button
  *p++ = 0x0080;
  *p++ = u'O';
  *p++ = u'K';
  *p++ = 0;
  *p++ = 0;  // no creation data
  HWND dialog = CreateDialogIndirectParamW(nullptr, t, owner_, RecordingDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND ok = GetDlgItem(dialog, IDOK);
  ASSERT_NE(ok, nullptr);
  WCHAR cls[16];
  GetClassNameW(ok, cls, 16);
  EXPECT_EQ(std::u16string(cls), u"Button");
  // The OK button has BS_DEFPUSHBUTTON, so the pumped Enter reaches RecordingDialogProc as IDOK.
  desktop::InjectKey(VK_RETURN);
  desktop::PumpMessages();
  EXPECT_EQ(g_log.commands, (std::vector<int>{IDOK}));
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace desktop_test
