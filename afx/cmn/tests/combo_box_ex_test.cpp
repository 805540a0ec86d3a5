// CComboBoxEx with a CImageList: items with images, selection through the inherited
// combo-box operations, and the user's choice reaching the parent's message map.
#include <cstdint>

#include "cmn_test_window.h"

namespace cmn_test {
namespace {

// The same ID names the combo box at Create and keys the ON_CBN_SELCHANGE entry, so a WM_COMMAND
// reaching the host with this ID and CBN_SELCHANGE lands in OnCornerChange.
constexpr UINT kCornerCombo = 32429;

class ComboHost : public CWnd {
 public:
  // Counts each CBN_SELCHANGE routed to the host through its message map; selections made by the
  // program are expected to leave it unchanged.
  int selectionChanges = 0;

 protected:
  afx_msg void OnCornerChange() { ++selectionChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboHost, CWnd)
ON_CBN_SELCHANGE(kCornerCombo, OnCornerChange)
END_MESSAGE_MAP()

// A 16-pixel-high strip of `count` solid images.
HBITMAP Strip(int count) {
  // A negative height makes the DIB top-down; at 32 bits each pixel is one uint32_t in 0x00RRGGBB
  // order.
  BITMAPINFO info{};
  info.bmiHeader =
      BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 16 * count, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<uint32_t*>(bits);
  // The column inside the strip, divided by 16, picks the image k, and the colour shifts right by
  // 8·k: image 0 is 0x00FF0000 (red), image 1 (for example column 20) is 0x0000FF00 (green), image
  // 2 is 0x000000FF (blue).
  for (int i = 0; i < 16 * 16 * count; ++i)
    pixels[i] = 0x00FF0000u >> (8 * ((i % (16 * count)) / 16));
  return bitmap;
}

class ComboBoxEx : public CommonControls {
 protected:
  void SetUp() override {
    CommonControls::SetUp();
    // The host comes first because it is the combo box's parent.
    CreateHost(host_);
    ASSERT_TRUE(combo_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 100),
                              &host_, kCornerCombo));
    // The 16×16 size matches the strip's cells, so adding the 48-pixel-wide strip yields three
    // images.
    ASSERT_TRUE(images_.Create(16, 16, ILC_COLOR32, 0, 4));
    CBitmap strip;
    strip.Attach(Strip(3));
    // Add returns the index of the first image it added; there is no mask bitmap.
    EXPECT_EQ(images_.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
    EXPECT_EQ(images_.GetImageCount(), 3);
    // SetImageList returns the list that was set before, and there was none.
    EXPECT_EQ(combo_.SetImageList(&images_), nullptr);
    int index = 0;
    for (const char16_t* text : {u"圆角(Fillet)", u"倒圆角(Scallop)", u"斜角(Chamfer)"}) {
      COMBOBOXEXITEM item{};
      item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
      item.iItem = index;
      item.pszText = const_cast<LPWSTR>(text);
      // Item n shows image n for its normal, selected and overlay states.
      item.iImage = item.iSelectedImage = item.iOverlay = index;
      EXPECT_EQ(combo_.InsertItem(&item), index);
      ++index;
    }
  }

  ComboHost host_;
  CComboBoxEx combo_;
  CImageList images_;
};

TEST_F(ComboBoxEx, ItemsImagesAndSelection) {
  EXPECT_EQ(combo_.GetCount(), 3);
  EXPECT_EQ(combo_.GetImageList(), &images_);
  // A selection made by the program sends no CBN_SELCHANGE, so the count checked below stays at 0.
  combo_.SetCurSel(0);
  EXPECT_EQ(combo_.GetCurSel(), 0);
  // The selection is kept by the hosted combo box, so the inner control reports the same index.
  EXPECT_EQ(combo_.GetComboBoxCtrl()->GetCurSel(), 0);
  EXPECT_EQ(host_.selectionChanges, 0);

  WCHAR text[32] = {};
  COMBOBOXEXITEM item{};
  item.mask = CBEIF_TEXT | CBEIF_IMAGE;
  item.iItem = 2;
  item.pszText = text;
  // GetItem writes at most cchTextMax characters into the caller's buffer.
  item.cchTextMax = 32;
  ASSERT_TRUE(combo_.GetItem(&item));
  EXPECT_EQ(std::u16string(text), u"斜角(Chamfer)");
  EXPECT_EQ(item.iImage, 2);
  CString label;
  combo_.GetLBText(1, label);
  EXPECT_EQ(label, CString(u"倒圆角(Scallop)"));
  // DeleteItem returns the number of items left, so 3 becomes 2.
  EXPECT_EQ(combo_.DeleteItem(2), 2);
  EXPECT_EQ(combo_.GetCount(), 2);
}

TEST_F(ComboBoxEx, TheUsersChoiceReachesTheParentAsTheControlsOwn) {
  CComboBox* inner = combo_.GetComboBoxCtrl();
  ASSERT_NE(inner, nullptr);
  // The inner combo box's parent is the extended control, not the host, so its notifications must
  // be passed on by combo_ to reach ComboHost.
  EXPECT_EQ(::GetParent(inner->GetSafeHwnd()), combo_.GetSafeHwnd());
  // What the hosted combo box sends its parent when the user picks an item.
  combo_.SendMessage(WM_COMMAND, MAKEWPARAM(kCornerCombo, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(inner->GetSafeHwnd()));
  EXPECT_EQ(host_.selectionChanges, 1);
}

}  // namespace
}  // namespace cmn_test
