// CTabCtrl: items, selection by program (silent) and by a click (TCN_SELCHANGING, then
// TCN_SELCHANGE to the parent's message map, which may refuse), and the display area.
#include <vector>

#include "cmn_test_window.h"

namespace cmn_test {
namespace {

constexpr UINT kTabId = 32420;

class TabHost : public CWnd {
 public:
  // The notification codes in the order the host received them.
  std::vector<UINT> codes;
  // Returned as the result of TCN_SELCHANGING; a nonzero value stops the change.
  BOOL refuse = FALSE;
  // -2 is neither a tab index nor GetCurSel's -1, so it shows that OnSelChange never ran.
  int selectionSeen = -2;
  // Must be set before any click, since OnSelChange reads the selection through it; SetUp sets it.
  CTabCtrl* tabs = nullptr;

 protected:
  afx_msg void OnSelChanging(NMHDR*, LRESULT* result) {
    codes.push_back(TCN_SELCHANGING);
    *result = refuse;
  }
  afx_msg void OnSelChange(NMHDR*, LRESULT* result) {
    codes.push_back(TCN_SELCHANGE);
    // By TCN_SELCHANGE the new tab is already selected, so this records the tab that was clicked.
    selectionSeen = tabs->GetCurSel();
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabHost, CWnd)
ON_NOTIFY(TCN_SELCHANGING, kTabId, OnSelChanging)
ON_NOTIFY(TCN_SELCHANGE, kTabId, OnSelChange)
END_MESSAGE_MAP()

class TabCtrl : public CommonControls {
 protected:
  void SetUp() override {
    CommonControls::SetUp();
    CreateHost(host_);
    ASSERT_TRUE(tabs_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &host_, kTabId));
    host_.tabs = &tabs_;
    int index = 0;
    for (const char16_t* text : {u"Card", u"Custom text", u"Made in china", u"parvane Tools"}) {
      // InsertItem returns the new tab's index, 0 to 3 here.
      EXPECT_EQ(tabs_.InsertItem(index, text), index);
      ++index;
    }
  }

  CPoint TabCentre(int index) {
    CRect r;
    EXPECT_TRUE(tabs_.GetItemRect(index, &r));
    return r.CenterPoint();
  }

  TabHost host_;
  CTabCtrl tabs_;
};

TEST_F(TabCtrl, ItemsAndSilentSelection) {
  EXPECT_EQ(tabs_.GetItemCount(), 4);
  EXPECT_EQ(tabs_.GetCurSel(), 0);
  // SetCurSel returns the previous selection and sends no notification, so `codes` stays empty.
  EXPECT_EQ(tabs_.SetCurSel(3), 0);
  EXPECT_EQ(tabs_.GetCurSel(), 3);
  EXPECT_TRUE(host_.codes.empty());

  WCHAR text[32] = {};
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 32;
  ASSERT_TRUE(tabs_.GetItem(2, &item));
  EXPECT_EQ(std::u16string(text), u"Made in china");
  // The cast only satisfies TCITEM's non-const field; SetItem reads the text.
  item.pszText = const_cast<LPWSTR>(u"帮助说明");
  ASSERT_TRUE(tabs_.SetItem(2, &item));
  // The item is pointed back at the buffer before the text is read again.
  item.pszText = text;
  tabs_.GetItem(2, &item);
  EXPECT_EQ(std::u16string(text), u"帮助说明");
}

TEST_F(TabCtrl, AClickNotifiesTheParentInOrder) {
  Click(tabs_, TabCentre(2));
  EXPECT_EQ(host_.codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
  EXPECT_EQ(host_.selectionSeen, 2);
  EXPECT_EQ(tabs_.GetCurFocus(), 2);

  host_.codes.clear();
  // With refuse set, TCN_SELCHANGING answers TRUE, so no TCN_SELCHANGE follows and tab 2 stays
  // selected.
  host_.refuse = TRUE;
  Click(tabs_, TabCentre(1));
  EXPECT_EQ(host_.codes, (std::vector<UINT>{TCN_SELCHANGING}));
  EXPECT_EQ(tabs_.GetCurSel(), 2);
}

TEST_F(TabCtrl, PagesGoBelowTheTabRow) {
  CRect first;
  tabs_.GetItemRect(0, &first);
  CRect client;
  tabs_.GetClientRect(&client);
  CRect display = client;
  // FALSE turns the window rectangle into the display area below the tabs; TRUE below turns it
  // back, so the round trip gives the client rectangle again.
  tabs_.AdjustRect(FALSE, &display);
  EXPECT_GE(display.top, first.bottom);
  EXPECT_TRUE(client.PtInRect(display.TopLeft()));
  tabs_.AdjustRect(TRUE, &display);
  EXPECT_EQ(display, client);

  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 0, 4));
  // SetImageList returns the list set before, and there was none.
  EXPECT_EQ(tabs_.SetImageList(&images), nullptr);
  EXPECT_EQ(tabs_.GetImageList(), &images);
}

}  // namespace
}  // namespace cmn_test
