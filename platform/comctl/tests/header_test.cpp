// The header control on its own: items, layout, hit testing and clicks.
#include "comctl_fixture.h"

namespace comctl_test {
namespace {

class HeaderControl : public ComctlTest {
 protected:
  // Builds a 300 by 24 header with two centred items, 50 and 80 wide, spanning x 0 to 50 and 50 to
  // 130; from 130 to 300 the header holds no item.
  HWND MakeHeader() {
    HWND header = MakeControl(WC_HEADERW, HDS_BUTTONS, RECT{0, 0, 300, 24}, 5);
    for (auto [text, width] : {std::pair{u"one", 50}, std::pair{u"two", 80}}) {
      HDITEMW item{};
      item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
      item.pszText = const_cast<LPWSTR>(text);
      item.cxy = width;
      item.fmt = HDF_CENTER | HDF_STRING;
      // Index 9 lies past the end, so each insertion appends and the items keep the order given.
      SendMessageW(header, HDM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&item));
    }
    return header;
  }
};

TEST_F(HeaderControl, ItemsRectsLayoutAndHitTests) {
  HWND header = MakeHeader();
  EXPECT_EQ(Header_GetItemCount(header), 2);
  RECT second{};
  ASSERT_TRUE(Header_GetItemRect(header, 1, &second));
  EXPECT_EQ(second.left, 50);
  EXPECT_EQ(second.right, 130);

  WCHAR text[8] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
  item.pszText = text;
  item.cchTextMax = 8;
  ASSERT_TRUE(SendMessageW(header, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(text), u"two");
  EXPECT_EQ(item.cxy, 80);
  EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, HDF_CENTER);

  // HDM_LAYOUT gives the header the top strip of the 300 by 200 area: its height goes into pos.cy,
  // and area.top moves down by that much, leaving the rest below it.
  RECT area{0, 0, 300, 200};
  WINDOWPOS pos{};
  HDLAYOUT layout{&area, &pos};
  ASSERT_TRUE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  EXPECT_GT(pos.cy, 0);
  EXPECT_EQ(pos.cx, 300);
  EXPECT_EQ(area.top, pos.cy);

  struct Case {
    int x;
    int item;
    UINT flags;
  };
  // x 50 is the edge between the items and counts as item 0's divider; x 250 lies past the last
  // edge at 130, so no item is hit.
  for (const Case& c : {Case{10, 0, HHT_ONHEADER}, Case{50, 0, HHT_ONDIVIDER},
                        Case{90, 1, HHT_ONHEADER}, Case{250, -1, HHT_NOWHERE}}) {
    HDHITTESTINFO info{};
    info.pt = POINT{c.x, 10};
    EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item) << c.x;
    EXPECT_EQ(info.flags, c.flags) << c.x;
  }
  // Index 2 is one past the last item, so both reading and deleting it fail.
  EXPECT_FALSE(SendMessageW(header, HDM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(SendMessageW(header, HDM_DELETEITEM, 2, 0));
  EXPECT_TRUE(SendMessageW(header, HDM_DELETEITEM, 0, 0));
  EXPECT_EQ(Header_GetItemCount(header), 1);
}

TEST_F(HeaderControl, AClickOnAnItemNotifiesThePressedItem) {
  HWND header = MakeHeader();
  RECT second{};
  Header_GetItemRect(header, 1, &second);
  desktop::InjectClick(ScreenCentre(header, second));
  desktop::PumpMessages();
  ASSERT_EQ(NotesOf(HDN_ITEMCLICKW).size(), 1u);

  // A press that is released over another item clicks nothing.
  RECT first{};
  Header_GetItemRect(header, 0, &first);
  // Cleared so that the second check sees only the drag's notifications.
  notes_.clear();
  desktop::InjectDrag(ScreenCentre(header, second), ScreenCentre(header, first));
  desktop::PumpMessages();
  EXPECT_TRUE(NotesOf(HDN_ITEMCLICKW).empty());
}

}  // namespace
}  // namespace comctl_test
