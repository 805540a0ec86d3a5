// Combo boxes and list boxes: items, selection by the program (silent) and by the user
// (CBN_SELCHANGE), the drop-down list with the mouse and the keyboard.
#include "control_fixture.h"

namespace desktop_test {
namespace {

// Fixture for combo tests: every combo made through MakeCombo has id 30, so CodesOf(30) yields
// exactly its notifications to the parent.
class ComboBoxTest : public ControlTest {
 protected:
  // Creates a 150 by 150 child, sized by the rectangle Make turns into a width and height, then
  // adds four items. Without CBS_SORT they keep their order: Low 0, Medium 1, High 2, Highest 3.
  HWND MakeCombo(DWORD style = CBS_DROPDOWNLIST) {
    HWND combo = Make(u"ComboBox", u"", style | WS_TABSTOP, {10, 10, 160, 160}, 30);
    for (const char16_t* item : {u"Low", u"Medium", u"High", u"Highest"}) {
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return combo;
  }

  static std::u16string ItemText(HWND combo, int index) {
    // The buffer is zeroed, so if the message writes nothing the result is an empty string.
    WCHAR text[64] = {};
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
  }

  // Takes the first window of the drop-down list class it finds; each test here makes a single
  // combo, so that is its list.
  static HWND DropDownList() { return FindWindowW(u"ComboLBox", nullptr); }
};

TEST_F(ComboBoxTest, ItemsAndSelectionByTheProgramAreSilent) {
  HWND combo = MakeCombo();
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
  // A new combo has no selection until one is set.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  WCHAR text[32] = {};
  GetWindowTextW(combo, text, 32);
  EXPECT_EQ(std::u16string(text), u"High");
  // Index 9 is past the four items; the call fails and also leaves nothing selected, as the next
  // line expects.
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 9, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  // Start -1 searches from the top for a case-insensitive prefix, so "med" selects Medium at 1.
  EXPECT_EQ(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(u"med")),
            1);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(u"HIGH")),
            2);
  // The search starts after index 2, so the prefix "High" skips High itself and finds Highest at
  // 3.
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, 2, reinterpret_cast<LPARAM>(u"High")), 3);
  // The length excludes the terminator: "Highest" has 7 characters.
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 3, 0), 7);
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 4, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_SETITEMDATA, 1, 77), 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 1, 0), 77);
  // Medium, selected at 1 by CB_SELECTSTRING, moves to 2 when "None" is inserted at index 0.
  EXPECT_EQ(SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"None")), 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);  // the selection moves with its item
  // The result is the count left: five items less one is 4.
  EXPECT_EQ(SendMessageW(combo, CB_DELETESTRING, 0, 0), 4);
  EXPECT_EQ(ItemText(combo, 0), u"Low");
  // None of these messages reached the parent as a WM_COMMAND.
  EXPECT_TRUE(notifications_.empty());
}

TEST_F(ComboBoxTest, ScrollBarStylesAreTheListsNotTheFields) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST | WS_VSCROLL | WS_HSCROLL);
  const auto style = static_cast<DWORD>(GetWindowLongW(combo, GWL_STYLE));
  EXPECT_EQ(style & (WS_VSCROLL | WS_HSCROLL), 0u);
  // The low two bits of the style hold the combo's kind, and removing the scroll styles must not
  // disturb them.
  EXPECT_EQ(style & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
  RECT window{}, client{};
  GetWindowRect(combo, &window);
  GetClientRect(combo, &client);
  // The client rectangle starts at 0, so its right edge is its width; equality means no frame or
  // scroll bar takes any width.
  EXPECT_EQ(client.right, window.right - window.left);  // no scroll bar beside the field
}

// Id 31 keeps this combo apart from the id-30 ones.
TEST_F(ComboBoxTest, SortedCombosSortTheirItems) {
  HWND combo =
      Make(u"ComboBox", u"", CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS, {10, 10, 160, 160}, 31);
  for (const char16_t* item : {u"pear", u"Apple", u"fig"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  // "pear" was added first but sorts last, and "Apple" comes first despite its capital.
  EXPECT_EQ(ItemText(combo, 0), u"Apple");
  EXPECT_EQ(ItemText(combo, 1), u"fig");
  EXPECT_EQ(ItemText(combo, 2), u"pear");
}

// The text height of the combo's font (the system font while it has none of its own).
int TextHeight(HWND combo) {
  // The result is null while no font has been set, hence the stock fallback.
  auto font = reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0));
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  HDC dc = GetDC(combo);
  // The previous object is put back before the DC is released, so the DC is returned as it was
  // lent.
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(combo, dc);
  return metrics.tmHeight;
}

// The field is as high as an item, the font's text height, in a frame of three pixels above
// and below; a new font makes it fit again.
TEST_F(ComboBoxTest, TheFieldIsOneItemHighAndTheTemplateHeightIsTheList) {
  HWND combo = MakeCombo();
  // A negative height asks for a character height of 30 pixels, so the cell height checked after
  // the loop is at least 30.
  HFONT large = CreateFontW(-30, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                            0, u"Arial");
  // The first pass, with a null handle, measures the combo as created; the second sets the large
  // font and measures again.
  for (HFONT font : {HFONT{}, large}) {
    if (font != nullptr) SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const int text = TextHeight(combo);
    // Index 0 asks for the list items' height; -1 asks for the selection field's. Both must equal
    // the font's text height.
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), text);
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), text);
    RECT field;
    GetWindowRect(combo, &field);
    // For example, a 16-pixel text height gives a 22-pixel field.
    EXPECT_EQ(field.bottom - field.top, text + 6);
  }
  EXPECT_GE(TextHeight(combo), 30);
  RECT dropped;
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  // The template rectangle runs from 10 to 160, so 150 pixels go to the dropped list while the
  // field stays one item high.
  EXPECT_EQ(dropped.bottom - dropped.top, 150);
  // The combo is destroyed before the font is deleted, so the font is never deleted while a window
  // still uses it.
  DestroyWindow(combo);
  DeleteObject(large);
}

TEST_F(ComboBoxTest, TheKeyboardChangesTheSelectionAndTellsTheParent) {
  HWND combo = MakeCombo();
  // The selection is set before the notifications are cleared, so only the keys' effects are
  // counted.
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SetFocus(combo);
  notifications_.clear();
  desktop::InjectKey(VK_DOWN);
  desktop::InjectKey(VK_DOWN);
  desktop::InjectKey(VK_UP);
  desktop::InjectKey(VK_END);
  desktop::InjectKey(VK_END);  // already there: nothing to tell
  desktop::TypeText(u"m");
  desktop::PumpMessages();
  // Traced from 0: Down 1, Down 2, Up 1, End 3, End stays 3, "m" jumps to Medium at 1. Five
  // changes give five CBN_SELCHANGE.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(CodesOf(30), (std::vector<WORD>(5, CBN_SELCHANGE)));
}

TEST_F(ComboBoxTest, TheMouseDropsTheListAndChoosesAnItem) {
  HWND combo = MakeCombo();
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  ClickOn(combo);
  ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  HWND list = DropDownList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  // The list is shown, but the keyboard focus stays with the combo.
  EXPECT_EQ(GetFocus(), combo);
  RECT item;
  // The item rectangle is in the list's client coordinates, so its centre is turned into a screen
  // point before the click.
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &at);
  desktop::InjectClick(at);
  desktop::PumpMessages();
  EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  // With the mouse, CBN_SELCHANGE comes after the list has closed; CBN_SETFOCUS is there because
  // the click focused the combo.
  EXPECT_EQ(CodesOf(30), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP,
                                            CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, AClickOutsideTheListClosesItWithoutAChoice) {
  HWND combo = MakeCombo();
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  ClickOn(combo);
  notifications_.clear();
  // This screen point lies outside both the combo field and its dropped list.
  desktop::InjectClick(POINT{450, 450});
  desktop::PumpMessages();
  EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(CodesOf(30), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  // Closing the list also releases the mouse capture it held.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, F4DropsTheListAndEnterTakesTheKeyboardChoice) {
  HWND combo = MakeCombo();
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SetFocus(combo);
  notifications_.clear();
  desktop::InjectKey(VK_F4);
  desktop::InjectKey(VK_DOWN);
  desktop::PumpMessages();
  // Down moved the selection inside the open list, and that was reported at once, before Enter.
  EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  // WM_GETDLGCODE is asked about an Enter key-down; while the list is dropped the combo claims it,
  // so a dialog would not press its default button.
  MSG enter{combo, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_TRUE(SendMessageW(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
              DLGC_WANTMESSAGE);
  desktop::InjectKey(VK_RETURN);
  desktop::PumpMessages();
  EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(CodesOf(30),
            (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  // Once the list is closed the combo no longer claims Enter.
  EXPECT_FALSE(SendMessageW(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
               DLGC_WANTMESSAGE);
}

TEST_F(ComboBoxTest, ADropDownComboTypesIntoItsEdit) {
  HWND combo = MakeCombo(CBS_DROPDOWN);
  SetFocus(combo);
  // A CBS_DROPDOWN combo passes the focus to its child edit, which is the window typed into.
  HWND edit = GetFocus();
  ASSERT_NE(edit, combo);
  EXPECT_EQ(GetParent(edit), combo);
  desktop::TypeText(u"Hi");
  desktop::PumpMessages();
  WCHAR text[16] = {};
  GetWindowTextW(combo, text, 16);
  EXPECT_EQ(std::u16string(text), u"Hi");
  // CB_SETCURSEL replaces the edit's text with item 3's text and sends nothing, as the codes below
  // show.
  SendMessageW(combo, CB_SETCURSEL, 3, 0);
  GetWindowTextW(combo, text, 16);
  EXPECT_EQ(std::u16string(text), u"Highest");
  // Each typed character gives an CBN_EDITUPDATE, CBN_EDITCHANGE pair; two characters make two
  // pairs.
  EXPECT_EQ(CodesOf(30), (std::vector<WORD>{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE,
                                            CBN_EDITUPDATE, CBN_EDITCHANGE}));
}

TEST_F(ComboBoxTest, AListBoxNotifiesItsChoicesWhenAsked) {
  // LBS_NOTIFY is what makes the list box send LBN_SELCHANGE to the parent.
  HWND list = Make(u"ListBox", u"", LBS_NOTIFY | WS_BORDER, {10, 10, 160, 110}, 40);
  for (const char16_t* item : {u"a", u"b", u"c"})
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  RECT item;
  SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  // Five pixels in from the left edge, halfway down item 1.
  POINT at{item.left + 5, (item.top + item.bottom) / 2};
  ClientToScreen(list, &at);
  desktop::InjectClick(at);
  desktop::InjectKey(VK_DOWN);
  desktop::PumpMessages();
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
  // The click selects item 1 and Down moves to 2, one LBN_SELCHANGE each.
  EXPECT_EQ(CodesOf(40), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE}));
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  // A selection made by the program adds no notification, so the count stays at three.
  EXPECT_EQ(CodesOf(40).size(), 3u);
}

}  // namespace
}  // namespace desktop_test
