// The tab control: items, selection by program and by click, the parent's veto, the
// display area.
#include "comctl_fixture.h"

namespace comctl_test {
namespace {

// Builds a 400 by 200 tab control with four tabs whose lParams run from 100 to 103, and finds each
// tab's centre on screen.
class TabControl : public ComctlTest {
 protected:
  HWND MakeTabs() {
    HWND tabs = MakeControl(WC_TABCONTROLW, 0, RECT{0, 0, 400, 200}, 32420);
    int index = 0;
    for (const char16_t* text : {u"电子名片", u"自助文本", u"帮助说明", u"parvane工具"}) {
      TCITEMW item{};
      item.mask = TCIF_TEXT | TCIF_PARAM;
      item.pszText = const_cast<LPWSTR>(text);
      item.lParam = 100 + index;
      // Each insert at the running index must return that same index.
      EXPECT_EQ(TabCtrl_InsertItem(tabs, index, &item), index);
      ++index;
    }
    // Clearing the notes here keeps the inserts out of the tests' notification checks.
    notes_.clear();
    return tabs;
  }

  static POINT TabCentre(HWND tabs, int index) {
    RECT r{};
    EXPECT_TRUE(TabCtrl_GetItemRect(tabs, index, &r));
    return ScreenCentre(tabs, r);
  }
};

TEST_F(TabControl, ItemsAndSelectionByProgramWithoutNotifications) {
  HWND tabs = MakeTabs();
  EXPECT_EQ(TabCtrl_GetItemCount(tabs), 4);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 0);
  // TabCtrl_SetCurSel returns the previous selection, 0. An index past the last tab returns -1 and
  // leaves tab 2 selected.
  EXPECT_EQ(TabCtrl_SetCurSel(tabs, 2), 0);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  EXPECT_EQ(TabCtrl_SetCurSel(tabs, 7), -1);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  // Selection by program sends no notification.
  EXPECT_TRUE(notes_.empty());

  WCHAR text[16] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = 16;
  ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(text), u"parvane工具");
  // lParam 103 shows that item 3 is the fourth tab inserted.
  EXPECT_EQ(item.lParam, 103);
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<LPWSTR>(u"parvane Tools");
  ASSERT_TRUE(SendMessageW(tabs, TCM_SETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
  // The buffer is pointed back at text so the second read fills it.
  item.pszText = text;
  SendMessageW(tabs, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::u16string(text), u"parvane Tools");

  // Tabs lie side by side in one row.
  RECT first{};
  RECT second{};
  TabCtrl_GetItemRect(tabs, 0, &first);
  TabCtrl_GetItemRect(tabs, 1, &second);
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(second.top, first.top);
}

TEST_F(TabControl, AClickSelectsWithChangingThenChange) {
  HWND tabs = MakeTabs();
  desktop::InjectClick(TabCentre(tabs, 2));
  desktop::PumpMessages();
  // A click first asks with TCN_SELCHANGING, then reports TCN_SELCHANGE, and moves both the
  // selection and the focus to tab 2.
  EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  EXPECT_EQ(TabCtrl_GetCurFocus(tabs), 2);

  // A click on the selected tab changes nothing.
  notes_.clear();
  desktop::InjectClick(TabCentre(tabs, 2));
  desktop::PumpMessages();
  EXPECT_TRUE(Codes().empty());

  // The parent refuses: the selection stays.
  answer_ = [](UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // Returning TRUE to TCN_SELCHANGING refuses the change. TCN_SELCHANGING is still the only code
    // recorded.
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGING) return TRUE;
    return std::nullopt;
  };
  desktop::InjectClick(TabCentre(tabs, 0));
  desktop::PumpMessages();
  EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_SELCHANGING}));
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);

  // Clicks beside the tabs select nothing.
  answer_ = nullptr;
  notes_.clear();
  desktop::InjectClick(ScreenPoint(tabs, POINT{390, 150}));
  desktop::PumpMessages();
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TabControl, AdjustRectConvertsBetweenWindowAndDisplayArea) {
  HWND tabs = MakeTabs();
  RECT r{0, 0, 400, 200};
  // With FALSE, the window rectangle becomes the display area, which lies below the tab row and
  // inset on every side. With TRUE, it converts back exactly.
  TabCtrl_AdjustRect(tabs, FALSE, &r);
  RECT first{};
  TabCtrl_GetItemRect(tabs, 0, &first);
  EXPECT_GT(r.top, first.bottom - 1);
  EXPECT_GT(r.left, 0);
  EXPECT_LT(r.right, 400);
  EXPECT_LT(r.bottom, 200);
  TabCtrl_AdjustRect(tabs, TRUE, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 400);
  EXPECT_EQ(r.bottom, 200);

  TCHITTESTINFO hit{};
  // The hit test takes client coordinates, here the centre of tab 0. TCHT_ONITEM masks the flags,
  // and only the label bit is expected.
  hit.pt = POINT{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
  EXPECT_EQ(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
  EXPECT_EQ(hit.flags & TCHT_ONITEM, static_cast<UINT>(TCHT_ONITEMLABEL));
  // Deleting tab 0 leaves three, and an insert with a null item returns -1.
  EXPECT_TRUE(SendMessageW(tabs, TCM_DELETEITEM, 0, 0));
  EXPECT_EQ(TabCtrl_GetItemCount(tabs), 3);
  EXPECT_EQ(SendMessageW(tabs, TCM_INSERTITEMW, 0, 0), -1);
}

}  // namespace
}  // namespace comctl_test
