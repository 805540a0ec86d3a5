// The standard controls in a modal dialog from a resource template, driven by injected
// input as a user would drive them, and a screenshot of the dialog that shows each
// control's text.
#include <winbase.h>

#include <desktop/screenshot.h>
#include <gdi_testing/picture.h>

#include <deque>
#include <filesystem>
#include <optional>

#include "control_fixture.h"
#include "fixtures/dialog_ids.h"

namespace desktop_test {
namespace {

// What the dialog procedure saw.
struct DialogRecord {
  // Set by WM_INITDIALOG; every helper below reaches the dialog's controls through it.
  HWND dialog = nullptr;
  std::vector<Notification> commands;
  std::vector<UINT> paintStates;  // itemState of each WM_DRAWITEM of the owner-drawn button
};
// Global because the dialog procedure is a plain function; each test's SetUp resets it.
DialogRecord g_record;

// The four items of the level combo, so it can hold indices 0 to 3.
const char16_t* const kLevels[] = {u" L (7%)", u" M (15%)", u" Q (25%)", u" H (30%)"};

INT_PTR CALLBACK ControlsDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    // Fills the level combo and selects index 1 silently, sets the name to "start" (which counts
    // as one of that edit's changes), and checks Small in its group. Returning TRUE leaves the
    // initial focus to the dialog.
    case WM_INITDIALOG:
      g_record.dialog = hwnd;
      for (const char16_t* level : kLevels) {
        SendDlgItemMessageW(hwnd, IDC_C_LEVEL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(level));
      }
      SendDlgItemMessageW(hwnd, IDC_C_LEVEL, CB_SETCURSEL, 1, 0);
      SetDlgItemTextW(hwnd, IDC_C_NAME, u"start");
      CheckRadioButton(hwnd, IDC_C_SMALL, IDC_C_LARGE, IDC_C_SMALL);
      return TRUE;
    case WM_COMMAND:
      g_record.commands.push_back({LOWORD(wParam), HIWORD(wParam)});
      // Only OK and Cancel end the dialog, and their id becomes the value Run returns.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, LOWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Every draw request's state is kept, so a test can check the sequence from plain to pressed
      // to focused.
      g_record.paintStates.push_back(item->itemState);
      RECT r = item->rcItem;
      FillRect(item->hDC, &r,
               GetSysColorBrush((item->itemState & ODS_SELECTED) ? COLOR_BTNSHADOW : COLOR_WINDOW));
      SetBkMode(item->hDC, TRANSPARENT);
      SetTextColor(item->hDC, RGB(0, 0, 0));
      DrawTextW(item->hDC, u"Paint", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Works like ControlTest::CodesOf, but over the commands the dialog procedure saw.
std::vector<WORD> Codes(int id) {
  std::vector<WORD> codes;
  for (const Notification& n : g_record.commands) {
    if (n.id == id) codes.push_back(n.code);
  }
  return codes;
}

HWND Item(int id) {
  return GetDlgItem(g_record.dialog, id);
}

POINT Centre(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::u16string TextOf(int id) {
  WCHAR text[256] = {};
  GetDlgItemTextW(g_record.dialog, id, text, 256);
  return text;
}

// One extra unit of room holds the terminator, written after the copy. After SetClipboardData the
// clipboard owns the memory, so it is not freed here. Opening the clipboard uses the dialog as
// owner, so this must run while the dialog exists.
void PutOnClipboard(std::u16string_view text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* data = static_cast<char16_t*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), data);
  data[text.size()] = 0;
  GlobalUnlock(memory);
  OpenClipboard(g_record.dialog);
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The idle driver: one step each time the dialog has nothing left to do.
class Steps {
 public:
  // The steps are copied into a deque so that each one can be taken off the front.
  explicit Steps(std::vector<std::function<void()>> steps) : steps_(steps.begin(), steps.end()) {}
  // Returns false when no step remains, otherwise takes one step off the front and runs it.
  bool operator()() {
    if (steps_.empty()) return false;
    // The step is removed before it runs, so the same step is never taken twice.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
  }

 private:
  std::deque<std::function<void()>> steps_;
};

// Where a control's text lies on the screen: inside its frame, beside its mark or button,
// in the title of a group box.
RECT TextArea(int id) {
  RECT r;
  GetWindowRect(Item(id), &r);
  // Four pixels are trimmed from every side to keep clear of the frame.
  InflateRect(&r, -4, -4);
  if (id == IDC_C_CHECK || id == IDC_C_SMALL || id == IDC_C_MEDIUM || id == IDC_C_LARGE)
    r.left += 14;
  // The combo's drop-down button takes the last 20 pixels on the right.
  if (id == IDC_C_LEVEL) r.right -= 20;
  // Only the top 12 rows of a group box hold its title.
  if (id == IDC_C_GROUP) r.bottom = r.top + 12;
  return r;
}

class ControlsDialogTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Cleared after the base setup, so nothing recorded by an earlier test carries over.
    g_record = DialogRecord{};
  }

  INT_PTR Run(Steps& steps) {
    // The driver exists only for this modal call, and the steps run inside the dialog's own
    // message loop.
    desktop::ScopedIdleDriver driver([&] { return steps(); });
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CONTROLS), parent_,
                           ControlsDialogProc, 0);
  }
};

TEST_F(ControlsDialogTest, AUserDrivesEveryControl) {
  bool checkedAfterClick = false, checkedAfterSpace = true;
  int levelAfterMouse = -1;
  std::vector<UINT> paintStates;
  // Traced: the click checks the box and Space clears it, one BN_CLICKED each. Tab lands on Small,
  // and Down twice clicks Medium and then Large. The combo is opened, item 3 is clicked, and Up
  // moves to 2. The program then selects 2 silently, and clicking Paint moves the focus off the
  // combo. Escape cancels.
  Steps steps({
      [] { desktop::InjectClick(Centre(Item(IDC_C_CHECK))); },
      [&] {
        checkedAfterClick = IsDlgButtonChecked(g_record.dialog, IDC_C_CHECK) == BST_CHECKED;
        desktop::InjectKey(VK_SPACE);
      },
      [&] {
        checkedAfterSpace = IsDlgButtonChecked(g_record.dialog, IDC_C_CHECK) == BST_CHECKED;
        desktop::InjectKey(VK_TAB);  // into the radio group, at its checked button
        desktop::InjectKey(VK_DOWN);
        desktop::InjectKey(VK_DOWN);
      },
      [] {
        desktop::InjectClick(Centre(Item(IDC_C_NAME)));
        desktop::InjectKey(VK_END);
        desktop::TypeText(u"ab");
        PutOnClipboard(u"XY");
        // Ctrl+V pastes the "XY" just put on the clipboard.
        desktop::InjectKey('V', false, true);
      },
      [] {
        desktop::InjectClick(Centre(Item(IDC_C_NOTES)));
        // The eleven characters, "\r" included, each change the notes once.
        desktop::TypeText(u"line1\rline2");
      },
      [] { desktop::InjectClick(Centre(Item(IDC_C_LEVEL))); },
      [] {
        HWND list = FindWindowW(u"ComboLBox", nullptr);
        RECT item;
        SendMessageW(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
        POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ClientToScreen(list, &at);
        desktop::InjectClick(at);
      },
      [&] {
        levelAfterMouse =
            static_cast<int>(SendDlgItemMessageW(g_record.dialog, IDC_C_LEVEL, CB_GETCURSEL, 0, 0));
        desktop::InjectKey(VK_UP);
      },
      [] {
        // The program's choice is silent.
        SendDlgItemMessageW(g_record.dialog, IDC_C_LEVEL, CB_SETCURSEL, 2, 0);
        desktop::InjectClick(Centre(Item(IDC_C_PAINT)));
      },
      [&] {
        paintStates = g_record.paintStates;
        desktop::InjectKey(VK_ESCAPE);
      },
  });
  // Escape ends the dialog with IDCANCEL, which is also recorded as a BN_CLICKED from IDCANCEL.
  EXPECT_EQ(Run(steps), IDCANCEL);

  EXPECT_TRUE(checkedAfterClick);
  EXPECT_FALSE(checkedAfterSpace);
  EXPECT_EQ(Codes(IDC_C_CHECK), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));

  EXPECT_EQ(Codes(IDC_C_MEDIUM), (std::vector<WORD>{BN_CLICKED}));
  EXPECT_EQ(Codes(IDC_C_LARGE), (std::vector<WORD>{BN_CLICKED}));
  EXPECT_TRUE(Codes(IDC_C_SMALL).empty());

  // The program's text, two typed characters and a paste: one change each.
  const std::vector<WORD> name = Codes(IDC_C_NAME);
  EXPECT_EQ(std::count(name.begin(), name.end(), EN_CHANGE), 4);
  // Focused first by the dialog, then again by the click.
  EXPECT_EQ(std::count(name.begin(), name.end(), EN_SETFOCUS), 2);

  // Enter made a new line in the notes instead of pressing OK.
  const std::vector<WORD> notes = Codes(IDC_C_NOTES);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), EN_CHANGE), 11);

  EXPECT_EQ(levelAfterMouse, 3);
  EXPECT_EQ(Codes(IDC_C_LEVEL),
            (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE,
                               CBN_SELCHANGE, CBN_KILLFOCUS}));

  EXPECT_EQ(Codes(IDC_C_PAINT), (std::vector<WORD>{BN_CLICKED}));
  // Drawn whole, then focused, pressed and released.
  ASSERT_GE(paintStates.size(), 3u);
  EXPECT_EQ(paintStates.front(), 0u);
  EXPECT_NE(std::find(paintStates.begin(), paintStates.end(), UINT{ODS_FOCUS | ODS_SELECTED}),
            paintStates.end());
  EXPECT_EQ(paintStates.back(), static_cast<UINT>(ODS_FOCUS));
  EXPECT_EQ(Codes(IDCANCEL), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(ControlsDialogTest, TheValuesTheUserLeavesAreThereWhenTheDialogEnds) {
  struct Result {
    std::u16string name, notes;
    UINT check = 0, small = 0, large = 0;
    LRESULT level = -1;
  } result;
  // Traced: the name becomes "start!" and the notes get "a", a line break and "b". Small is
  // clicked, then Down twice reaches Large. The combo opens on index 1, and Down and Enter take
  // index 2.
  Steps steps({
      [] {
        desktop::InjectClick(Centre(Item(IDC_C_NAME)));
        desktop::InjectKey(VK_END);
        desktop::TypeText(u"!");
        desktop::InjectClick(Centre(Item(IDC_C_NOTES)));
        desktop::TypeText(u"a\rb");
        desktop::InjectClick(Centre(Item(IDC_C_SMALL)));
        desktop::InjectKey(VK_DOWN);
        desktop::InjectKey(VK_DOWN);
        desktop::InjectClick(Centre(Item(IDC_C_LEVEL)));
        desktop::InjectKey(VK_DOWN);
        desktop::InjectKey(VK_RETURN);
      },
      [&] {
        // Read while the dialog is still open, because its controls are gone once it ends.
        result = {TextOf(IDC_C_NAME),
                  TextOf(IDC_C_NOTES),
                  IsDlgButtonChecked(g_record.dialog, IDC_C_CHECK),
                  IsDlgButtonChecked(g_record.dialog, IDC_C_SMALL),
                  IsDlgButtonChecked(g_record.dialog, IDC_C_LARGE),
                  SendDlgItemMessageW(g_record.dialog, IDC_C_LEVEL, CB_GETCURSEL, 0, 0)};
        desktop::InjectKey(VK_RETURN);  // the list is closed: Enter presses OK
      },
  });
  EXPECT_EQ(Run(steps), IDOK);
  EXPECT_EQ(result.name, u"start!");
  // The typed "\r" is stored in the notes as "\r\n".
  EXPECT_EQ(result.notes, u"a\r\nb");
  EXPECT_EQ(result.check, BST_UNCHECKED);
  EXPECT_EQ(result.small, BST_UNCHECKED);
  EXPECT_EQ(result.large, BST_CHECKED);
  EXPECT_EQ(result.level, 2);
}

TEST_F(ControlsDialogTest, AMultiLineEditWithoutWantReturnLeavesEnterAndTabToTheDialog) {
  Steps steps({
      [] {
        HWND notes = Item(IDC_C_NOTES);
        // ES_WANTRETURN is cleared at run time, so this notes edit no longer keeps Enter.
        SetWindowLongW(notes, GWL_STYLE, GetWindowLongW(notes, GWL_STYLE) & ~ES_WANTRETURN);
        desktop::InjectClick(Centre(notes));
        // "x" is the notes' single change, and the Tab moves the focus on rather than going into
        // the text.
        desktop::TypeText(u"x\t");
      },
      [] {
        // Tab went on to the owner-drawn button; back in the notes (the second click at the
        // same point is a double-click), Enter presses OK.
        EXPECT_EQ(GetFocus(), Item(IDC_C_PAINT));
        desktop::InjectClick(Centre(Item(IDC_C_NOTES)));
        desktop::InjectKey(VK_RETURN);
      },
  });
  EXPECT_EQ(Run(steps), IDOK);
  EXPECT_EQ(Codes(IDOK), (std::vector<WORD>{BN_CLICKED}));
  const std::vector<WORD> notes = Codes(IDC_C_NOTES);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), EN_CHANGE), 1);
}

TEST_F(ControlsDialogTest, AScreenshotShowsEveryControlWithItsText) {
  const std::filesystem::path path =
      std::filesystem::path(DESKTOP_TEST_OUTPUT) / "controls_dialog.png";
  // Any old picture is removed first, so a stale file cannot satisfy the checks.
  std::filesystem::remove(path);
  std::vector<std::pair<int, int>> ink;  // control id, dark pixels in it
  std::optional<gdi_testing::Picture> shot;
  RECT area{};
  // Stays -1 if the picture could not be read, which fails the check below.
  int differences = -1;
  Steps steps({
      [] {
        desktop::InjectClick(Centre(Item(IDC_C_NOTES)));
        desktop::TypeText(u"Notes");
        desktop::InjectClick(Centre(Item(IDC_C_PAINT)));  // the focus rests where the text is plain
      },
      [&] {
        ASSERT_TRUE(desktop::SaveScreenshot(g_record.dialog, path));
        shot = gdi_testing::ReadPicture(path);
        GetWindowRect(g_record.dialog, &area);
        // The picture is compared with the screen at the dialog's top-left corner.
        if (shot) differences = gdi_testing::DifferencesFromScreen(*shot, {area.left, area.top});
        for (int id : {IDC_C_LABEL, IDC_C_NAME, IDC_C_CHECK, IDC_C_GROUP, IDC_C_SMALL, IDC_C_MEDIUM,
                       IDC_C_LARGE, IDC_C_LEVEL, IDC_C_NOTES, IDC_C_PAINT, IDOK, IDCANCEL}) {
          // Counts pixels near the window-text colour inside the area where each control shows its
          // text.
          ink.emplace_back(id, InkPixels(TextArea(id), GetSysColor(COLOR_WINDOWTEXT)));
        }
        desktop::InjectKey(VK_ESCAPE);
      },
  });
  Run(steps);
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, area.right - area.left);
  EXPECT_EQ(shot->height, area.bottom - area.top);
  EXPECT_EQ(differences, 0) << "the picture holds what the dialog showed";
  // One entry for each of the twelve controls listed above.
  ASSERT_EQ(ink.size(), 12u);
  for (const auto& [id, pixels] : ink)
    EXPECT_GT(pixels, 15) << "control " << id << " shows no text";
}

}  // namespace
}  // namespace desktop_test
