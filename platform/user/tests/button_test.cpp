// Buttons: check states, automatic check boxes and radio groups, clicks by mouse, space and
// BM_CLICK, the dialog codes, and owner drawing.
#include "control_fixture.h"

namespace desktop_test {
namespace {

class ButtonTest : public ControlTest {};

// Each kind answers the code a dialog manager uses to route keys: push buttons say whether they
// are the default, radio buttons add DLGC_RADIOBUTTON, and a group box answers as a static
// control.
TEST_F(ButtonTest, DialogCodesByKind) {
  struct Case {
    DWORD style;
    LRESULT code;
  };
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
      {BS_3STATE, DLGC_BUTTON},
  };
  for (const Case& c : cases) {
    // Make creates a control of the given class under the fixture's parent, with the control id
    // last; each button is destroyed before the next case.
    HWND b = Make(u"Button", u"b", c.style, {0, 0, 80, 20}, 1);
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), c.code) << "style " << c.style;
    DestroyWindow(b);
  }
}

// An owner-drawn button is no push button to the dialog manager: Enter never presses it, even
// with the focus on it, and it never becomes the default button.
TEST_F(ButtonTest, AnOwnerDrawnButtonAnswersOnlyButton) {
  HWND b = Make(u"Button", u"b", BS_OWNERDRAW, {0, 0, 80, 20}, 1);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
  // A VK_RETURN in wParam changes nothing either.
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, VK_RETURN, 0), DLGC_BUTTON);
  DestroyWindow(b);
}

TEST_F(ButtonTest, OnlyCheckableButtonsKeepACheck) {
  struct Case {
    DWORD style;
    WPARAM set;
    LRESULT kept;
  };
  // Push and owner-drawn buttons drop the check; a two-state auto check box turns
  // BST_INDETERMINATE into BST_CHECKED, while a three-state box keeps it.
  const Case cases[] = {
      {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
      {BS_OWNERDRAW, BST_CHECKED, BST_UNCHECKED},
      {BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
      {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED},
  };
  for (const Case& c : cases) {
    HWND b = Make(u"Button", u"b", c.style, {0, 0, 80, 20}, 1);
    SendMessageW(b, BM_SETCHECK, c.set, 0);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), c.kept) << "style " << c.style;
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, AnAutoCheckBoxTogglesOnClickAndSpaceAndTellsItsParent) {
  HWND box = Make(u"Button", u"Check", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 10, 110, 30}, 7);
  // ClickOn presses and releases the mouse over the box, which toggles it and gives it the focus
  // that the space key at 383 needs.
  ClickOn(box);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetFocus(), box);
  desktop::InjectKey(VK_SPACE);
  desktop::PumpMessages();
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  // Mouse, space and BM_CLICK each send exactly one BN_CLICKED with id 7 to the parent.
  EXPECT_EQ(CodesOf(7), (std::vector<WORD>{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
  // The program setting the check says nothing.
  SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(CodesOf(7).size(), 3u);
}

TEST_F(ButtonTest, APressReleasedOutsideIsNoClick) {
  HWND button = Make(u"Button", u"Push", BS_PUSHBUTTON, {10, 10, 110, 40}, 3);
  RECT r;
  GetWindowRect(button, &r);
  // Pressed five pixels inside the button and released 50 pixels beyond its bottom-right corner.
  desktop::InjectDrag(POINT{r.left + 5, r.top + 5}, POINT{r.right + 50, r.bottom + 50});
  desktop::PumpMessages();
  EXPECT_TRUE(CodesOf(3).empty());
  // Leaving the button must also clear its pushed state and release the mouse capture taken on the
  // press.
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, AutoRadioButtonsCheckOneOfTheirGroupAndMoveTheTabStop) {
  // WS_GROUP on a starts the group and on other starts the next one, so a, b and c form one group
  // and other is alone in its own.
  HWND a = Make(u"Button", u"A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {10, 10, 110, 30}, 1);
  HWND b = Make(u"Button", u"B", BS_AUTORADIOBUTTON | WS_TABSTOP, {10, 30, 110, 50}, 2);
  HWND c = Make(u"Button", u"C", BS_AUTORADIOBUTTON | WS_TABSTOP, {10, 50, 110, 70}, 3);
  HWND other = Make(u"Button", u"Other", BS_AUTORADIOBUTTON | WS_GROUP, {10, 80, 110, 100}, 4);
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
  // Clicking c unchecks the rest of its group, and the tab stop moves to the checked button only.
  ClickOn(c);
  EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);  // another group
  EXPECT_FALSE(GetWindowLongW(a, GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongW(b, GWL_STYLE) & WS_TABSTOP);
  EXPECT_TRUE(GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP);
  // Only the clicked button notifies; the ones it unchecked stay silent.
  EXPECT_EQ(CodesOf(3), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(ButtonTest, BmSetStyleChangesOnlyTheKind) {
  // BS_MULTILINE and BS_NOTIFY lie outside BS_TYPEMASK, so they must survive a change of kind.
  HWND b = Make(u"Button", u"b", BS_PUSHBUTTON | BS_MULTILINE | BS_NOTIFY, {0, 0, 80, 20}, 1);
  SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  const DWORD style = static_cast<DWORD>(GetWindowLongW(b, GWL_STYLE));
  EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
  EXPECT_TRUE(style & BS_MULTILINE);
  EXPECT_TRUE(style & BS_NOTIFY);
}

TEST_F(ButtonTest, NotifyButtonsReportFocusAndDoubleClicks) {
  HWND b = Make(u"Button", u"b", BS_PUSHBUTTON | BS_NOTIFY, {10, 10, 110, 40}, 5);
  RECT r;
  GetWindowRect(b, &r);
  // BS_NOTIFY is what lets a push button send focus and double-click codes.
  desktop::InjectDoubleClick(POINT{r.left + 10, r.top + 10});
  desktop::PumpMessages();
  SetFocus(parent_);
  // The press gives the focus first, so BN_SETFOCUS precedes BN_CLICKED; moving the focus to the
  // parent at 438 produces the final BN_KILLFOCUS.
  EXPECT_EQ(CodesOf(5),
            (std::vector<WORD>{BN_SETFOCUS, BN_CLICKED, BN_DOUBLECLICKED, BN_KILLFOCUS}));
}

TEST_F(ButtonTest, OwnerDrawnButtonsAskTheirParentToDrawWithTheirState) {
  HWND b = Make(u"Button", u"owner", BS_OWNERDRAW, {10, 10, 90, 40}, 9);
  // draws_ collects the WM_DRAWITEM requests that reach the parent.
  UpdateWindow(b);
  ASSERT_FALSE(draws_.empty());
  EXPECT_EQ(draws_.back().type, static_cast<UINT>(ODT_BUTTON));
  EXPECT_EQ(draws_.back().id, 9u);
  EXPECT_EQ(draws_.back().action, static_cast<UINT>(ODA_DRAWENTIRE));
  EXPECT_EQ(draws_.back().state, 0u);
  // The rectangle is in client coordinates: the button spans 10 to 90, so its right edge is 80.
  EXPECT_EQ(draws_.back().rect.right, 80);
  draws_.clear();
  SetFocus(b);
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  // Gaining the focus and being pressed each cause one draw whose action names only that change,
  // while the state carries every flag that currently holds.
  ASSERT_EQ(draws_.size(), 2u);
  EXPECT_EQ(draws_[0].action, static_cast<UINT>(ODA_FOCUS));
  EXPECT_EQ(draws_[0].state, static_cast<UINT>(ODS_FOCUS));
  EXPECT_EQ(draws_[1].action, static_cast<UINT>(ODA_SELECT));
  EXPECT_EQ(draws_[1].state, static_cast<UINT>(ODS_FOCUS | ODS_SELECTED));
  SendMessageW(b, BM_SETSTATE, FALSE, 0);
  EnableWindow(b, FALSE);
  draws_.clear();
  UpdateWindow(b);
  ASSERT_FALSE(draws_.empty());
  // The state expected is exactly ODS_DISABLED, carrying neither focus nor selection; the pressed
  // state was released at 460.
  EXPECT_EQ(draws_.back().state, static_cast<UINT>(ODS_DISABLED));
  // A click on an owner-drawn button is still a click, a second one a double-click.
  EnableWindow(b, TRUE);
  RECT r;
  GetWindowRect(b, &r);
  desktop::InjectDoubleClick(POINT{r.left + 5, r.top + 5});
  desktop::PumpMessages();
  EXPECT_EQ(CodesOf(9), (std::vector<WORD>{BN_CLICKED, BN_DOUBLECLICKED}));
}

TEST_F(ButtonTest, TheOwnerDrawsWithTheButtonsFontSelected) {
  HWND b = Make(u"Button", u"owner", BS_OWNERDRAW, {10, 10, 90, 40}, 9);
  const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // FALSE in lParam asks for no redraw, which is why exactly two draws follow: the repaint forced
  // at 480 and the change of state.
  SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  draws_.clear();
  InvalidateRect(b, nullptr, FALSE);
  UpdateWindow(b);
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  ASSERT_EQ(draws_.size(), 2u);
  // The font recorded is the one selected into the drawing context handed to the parent.
  EXPECT_EQ(draws_[0].font, font) << "painting";
  EXPECT_EQ(draws_[1].font, font) << "a change of state";
}

TEST_F(ButtonTest, CheckBoxesAskForStaticColoursAndPushButtonsForButtonColours) {
  HWND push = Make(u"Button", u"p", BS_PUSHBUTTON, {0, 0, 80, 20}, 1);
  HWND box = Make(u"Button", u"c", BS_CHECKBOX, {0, 30, 80, 50}, 2);
  HWND group = Make(u"Button", u"g", BS_GROUPBOX, {100, 0, 200, 80}, 3);
  // The trace records from here on, so the creation of the three buttons is left out.
  desktop::MessageTrace trace;
  UpdateWindow(push);
  UpdateWindow(box);
  UpdateWindow(group);
  std::vector<std::pair<HWND, UINT>> asked;
  for (const auto& m : trace.Messages()) {
    // Only colour requests at the parent count; their lParam names the control that asked.
    if (m.hwnd == parent_ && (m.message == WM_CTLCOLORBTN || m.message == WM_CTLCOLORSTATIC)) {
      asked.emplace_back(reinterpret_cast<HWND>(m.lParam), m.message);
    }
  }
  // One request per button, in the order they were updated: push buttons ask for button colours,
  // check boxes and group boxes for static ones.
  EXPECT_EQ(asked,
            (std::vector<std::pair<HWND, UINT>>{
                {push, WM_CTLCOLORBTN}, {box, WM_CTLCOLORSTATIC}, {group, WM_CTLCOLORSTATIC}}));
}

}  // namespace
}  // namespace desktop_test
