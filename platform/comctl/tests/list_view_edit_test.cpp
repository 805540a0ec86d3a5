// In-place label editing: begin, typing, Enter, Esc and a loss of focus, and the parent's
// say in each.
#include "list_view_fixture.h"

namespace comctl_test {
namespace {

class ListViewEdit : public ListViewTest {
 protected:
  HWND MakeTable() {
    HWND list = MakeList(LVS_REPORT | LVS_EDITLABELS);
    AddColumns(list, {{u"a", 80}, {u"b", 80}});
    AddRow(list, {u"first", u"x"});
    AddRow(list, {u"second", u"y"});
    // The notes from building the table are cleared, so the tests see only editing notifications.
    notes_.clear();
    return list;
  }

  // The parent keeps the new text when `keep`.
  void KeepEdits(bool keep) {
    // Answering LVN_ENDLABELEDITW with TRUE accepts the new text and FALSE rejects it; every other
    // message goes to the parent unanswered.
    answer_ = [keep](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ENDLABELEDITW)
        return keep ? TRUE : FALSE;
      return std::nullopt;
    };
  }
};

TEST_F(ListViewEdit, EnterEndsTheEditAndTheParentKeepsTheText) {
  HWND list = MakeTable();
  KeepEdits(true);
  // LVM_EDITLABELW returns the editor window, or 0 when no edit starts.
  HWND edit = reinterpret_cast<HWND>(SendMessageW(list, LVM_EDITLABELW, 1, 0));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETEDITCONTROL, 0, 0)), edit);
  EXPECT_EQ(GetFocus(), edit);
  ASSERT_EQ(NotesOf(LVN_BEGINLABELEDITW).size(), 1u);
  EXPECT_EQ(NotesOf(LVN_BEGINLABELEDITW)[0].item, 1);
  EXPECT_EQ(NotesOf(LVN_BEGINLABELEDITW)[0].text, u"second");

  // The editor lies over the item's label with its whole text selected.
  RECT label = SubItemRect(list, 1, 0, LVIR_LABEL);
  RECT editRect{};
  GetWindowRect(edit, &editRect);
  // Maps the editor's screen rectangle into the list's client coordinates, so it can be compared
  // with the label.
  MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&editRect), 2);
  EXPECT_EQ(editRect.left, label.left);
  EXPECT_EQ(editRect.top, label.top);

  desktop::TypeText(u"renamed");
  desktop::InjectKey(VK_RETURN);
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(LVN_ENDLABELEDITW).size(), 1u);
  EXPECT_FALSE(NotesOf(LVN_ENDLABELEDITW)[0].textNull);
  EXPECT_EQ(NotesOf(LVN_ENDLABELEDITW)[0].text, u"renamed");
  EXPECT_EQ(Text(list, 1, 0), u"renamed");
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_EQ(SendMessageW(list, LVM_GETEDITCONTROL, 0, 0), 0);
}

TEST_F(ListViewEdit, EscCancelsAndARefusingParentKeepsTheOldText) {
  HWND list = MakeTable();
  KeepEdits(true);
  ASSERT_NE(SendMessageW(list, LVM_EDITLABELW, 0, 0), 0);
  desktop::TypeText(u"zzz");
  desktop::InjectKey(VK_ESCAPE);
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(LVN_ENDLABELEDITW).size(), 1u);
  // Esc ends the edit with a null text, which the note records as textNull, and the item keeps its
  // text.
  EXPECT_TRUE(NotesOf(LVN_ENDLABELEDITW)[0].textNull);
  EXPECT_EQ(Text(list, 0, 0), u"first");

  KeepEdits(false);
  ASSERT_NE(SendMessageW(list, LVM_EDITLABELW, 0, 0), 0);
  desktop::TypeText(u"zzz");
  desktop::InjectKey(VK_RETURN);
  desktop::PumpMessages();
  // The notes were not cleared, so back() is the second edit's end note: it carries the typed
  // text, yet the refusal leaves the item as it was.
  EXPECT_EQ(NotesOf(LVN_ENDLABELEDITW).back().text, u"zzz");
  EXPECT_EQ(Text(list, 0, 0), u"first");
}

TEST_F(ListViewEdit, LosingTheFocusEndsTheEdit) {
  HWND list = MakeTable();
  // A second control that can take the focus away from the editor.
  HWND other = MakeControl(u"Edit", 0, RECT{10, 300, 100, 320}, 7);
  KeepEdits(true);
  HWND edit = reinterpret_cast<HWND>(SendMessageW(list, LVM_EDITLABELW, 0, 0));
  ASSERT_NE(edit, nullptr);
  desktop::TypeText(u"moved");
  // Pumping before the focus moves lets the typed characters reach the editor first.
  desktop::PumpMessages();
  SetFocus(other);
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(LVN_ENDLABELEDITW).size(), 1u);
  EXPECT_EQ(Text(list, 0, 0), u"moved");
  EXPECT_FALSE(IsWindow(edit));
}

TEST_F(ListViewEdit, TheParentMayRefuseToBegin) {
  HWND list = MakeTable();
  answer_ = [](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // TRUE for LVN_BEGINLABELEDITW forbids the edit, so no editor is made and no end note follows;
    // index 9, with only two rows, also gives 0.
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_BEGINLABELEDITW)
      return TRUE;
    return std::nullopt;
  };
  EXPECT_EQ(SendMessageW(list, LVM_EDITLABELW, 0, 0), 0);
  EXPECT_EQ(SendMessageW(list, LVM_EDITLABELW, 9, 0), 0);
  EXPECT_TRUE(NotesOf(LVN_ENDLABELEDITW).empty());
}

}  // namespace
}  // namespace comctl_test
