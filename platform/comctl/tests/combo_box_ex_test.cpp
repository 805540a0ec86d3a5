// The extended combo box: items with images kept beside the hosted combo box, selection
// forwarded to it, its notifications passed on as the control's own, and item drawing.
#include <cstdint>

#include "comctl_fixture.h"

namespace comctl_test {
namespace {

// Colours of the two images: index 0 is the red half of the strip, index 1 the blue half.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// WM_COMMAND passed on from the hosted combo must carry this id.
constexpr int kComboId = 32429;

class ComboBoxEx : public ComctlTest {
 protected:
  void SetUp() override {
    ComctlTest::SetUp();
    // 16x16 images, so the 32-pixel-wide strip added below splits into two images.
    images_ = ImageList_Create(16, 16, ILC_COLOR32, 0, 4);
    BITMAPINFO info{};
    info.bmiHeader =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 32, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP strip = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < 16; ++y) {
      // 32-bit DIB pixels are 0x00RRGGBB, so 0xFF0000 is red and 0x0000FF blue.
      for (int x = 0; x < 32; ++x) pixels[y * 32 + x] = x < 16 ? 0xFF0000u : 0x0000FFu;
    }
    ImageList_Add(images_, strip, nullptr);
    DeleteObject(strip);
  }
  void TearDown() override {
    ComctlTest::TearDown();
    ImageList_Destroy(images_);
  }

  // Builds a drop-down list with three items at indexes 0, 1 and 2, given the images 0, 1 and 0.
  HWND MakeCombo() {
    HWND combo = MakeControl(WC_COMBOBOXEXW, CBS_DROPDOWNLIST, RECT{10, 10, 150, 120}, kComboId);
    SendMessageW(combo, CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    int index = 0;
    for (const char16_t* text : {u"圆角(Fillet)", u"倒圆角(Scallop)", u"斜角(Chamfer)"}) {
      COMBOBOXEXITEMW item{};
      item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
      item.iItem = index;
      item.pszText = const_cast<LPWSTR>(text);
      // index % 2 alternates the images, so item 1 gets the blue image and items 0 and 2 the red
      // one.
      item.iImage = item.iSelectedImage = item.iOverlay = index % 2;
      // Each insert must return the new item's index, which equals the loop counter because items
      // are appended in order.
      EXPECT_EQ(SendMessageW(combo, CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), index);
      ++index;
    }
    return combo;
  }

  HIMAGELIST images_ = nullptr;
};

// WS_VSCROLL asked of the control is kept neither by the control nor by its hosted combo.
TEST_F(ComboBoxEx, ScrollBarStylesAreTheListsNotTheFields) {
  HWND combo =
      MakeControl(WC_COMBOBOXEXW, CBS_DROPDOWNLIST | WS_VSCROLL, RECT{10, 10, 150, 120}, kComboId);
  HWND field = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
  for (HWND hwnd : {combo, field}) {
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & WS_VSCROLL, 0u);
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    // A client area as wide as the window means no scroll bar or border takes width from either
    // window.
    EXPECT_EQ(client.right, window.right - window.left);
  }
}

TEST_F(ComboBoxEx, ItemsKeepTextsImagesAndTheHostedComboHoldsThem) {
  HWND combo = MakeCombo();
  // Each of the three inserts reported CBEN_INSERTITEM.
  EXPECT_EQ(NotesOf(CBEN_INSERTITEM).size(), 3u);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  HWND inner = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(GetParent(inner), combo);
  EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageW(combo, CBEM_GETIMAGELIST, 0, 0)), images_);
  // The control is as high as the hosted combo's field; the height asked for is the list's.
  RECT outer{};
  RECT field{};
  GetWindowRect(combo, &outer);
  GetWindowRect(inner, &field);
  EXPECT_EQ(outer.bottom - outer.top, field.bottom - field.top);
  // The height asked for was 110 (10 to 120); the control must end up shorter.
  EXPECT_LT(outer.bottom - outer.top, 110);
  // Width stays as asked: 150 - 10.
  EXPECT_EQ(outer.right - outer.left, 140);

  WCHAR text[32] = {};
  COMBOBOXEXITEMW item{};
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
  item.iItem = 1;
  item.pszText = text;
  item.cchTextMax = 32;
  ASSERT_TRUE(SendMessageW(combo, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(text), u"倒圆角(Scallop)");
  // Item 1 was inserted with image 1 (1 % 2) for both states.
  EXPECT_EQ(item.iImage, 1);
  EXPECT_EQ(item.iSelectedImage, 1);
  item.iItem = 5;
  // Only three items exist, so asking for item 5 fails.
  EXPECT_FALSE(SendMessageW(combo, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // A null item pointer makes the insert fail with -1.
  EXPECT_EQ(SendMessageW(combo, CBEM_INSERTITEMW, 0, 0), -1);

  // Deleting the last item leaves two, and the message returns 2.
  EXPECT_EQ(SendMessageW(combo, CBEM_DELETEITEM, 2, 0), 2);
  ASSERT_EQ(NotesOf(CBEN_DELETEITEM).size(), 1u);
  // The deletion note carries the deleted item's text.
  EXPECT_EQ(NotesOf(CBEN_DELETEITEM)[0].text, u"斜角(Chamfer)");
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
}

TEST_F(ComboBoxEx, SelectionByProgramIsSilentAndTheHostedComboSpeaksAsTheControl) {
  HWND combo = MakeCombo();
  HWND inner = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
  // Notes from MakeCombo's inserts are dropped, so only what follows counts.
  notes_.clear();
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(inner, CB_GETCURSEL, 0, 0), 1);
  // Setting the selection by message sends nothing to the parent.
  EXPECT_TRUE(notes_.empty());

  // What the hosted combo tells its parent reaches ours as the control's own command.
  SendMessageW(combo, WM_COMMAND, MAKEWPARAM(kComboId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(inner));
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0].message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(notes_[0].code, static_cast<UINT>(CBN_SELCHANGE));
  EXPECT_EQ(notes_[0].item, kComboId);
  // The command names the control itself, not the hosted combo, as its sender.
  EXPECT_EQ(notes_[0].from, combo);
}

TEST_F(ComboBoxEx, TheUsersChoiceByKeyAndByMouseReachesTheParent) {
  HWND combo = MakeCombo();
  HWND inner = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SetFocus(inner);
  // Earlier notes are dropped so selectionChanges counts only the user's choices.
  notes_.clear();
  desktop::InjectKey(VK_DOWN);
  desktop::PumpMessages();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  // Counts CBN_SELCHANGE commands from the control with its id, over all notes so far, so the
  // later check expects 2.
  auto selectionChanges = [&] {
    int count = 0;
    for (const Note& n : notes_) {
      if (n.message == WM_COMMAND && n.code == CBN_SELCHANGE && n.from == combo &&
          n.item == kComboId)
        ++count;
    }
    return count;
  };
  EXPECT_EQ(selectionChanges(), 1);

  // Open the list with a click, then click the third item.
  RECT field{};
  GetClientRect(inner, &field);
  desktop::InjectClick(ScreenCentre(inner, field));
  desktop::PumpMessages();
  ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  // The list drops below the selection field.
  RECT shown{};
  GetWindowRect(inner, &shown);
  const int itemHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  // The third item's centre lies one pixel plus two and a half item heights below the field; with
  // 16-pixel items that is 41 pixels below its bottom.
  desktop::InjectClick(
      POINT{(shown.left + shown.right) / 2, shown.bottom + 1 + itemHeight * 2 + itemHeight / 2});
  desktop::PumpMessages();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  // The click adds one selection change to the one from the key press.
  EXPECT_EQ(selectionChanges(), 2);
}

TEST_F(ComboBoxEx, AnItemIsDrawnAsItsImageThenItsText) {
  HWND combo = MakeCombo();
  HWND inner = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETCOMBOCONTROL, 0, 0));
  BITMAPINFO info{};
  info.bmiHeader =
      BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 140, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP surface = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, surface);
  for (UINT index : {0u, 1u}) {
    DRAWITEMSTRUCT item{ODT_COMBOBOX,        kComboId, index, ODA_DRAWENTIRE, 0, inner, dc,
                        RECT{0, 0, 140, 20}, 0};
    // Sent to the control as if its hosted combo asked for the item to be drawn.
    SendMessageW(combo, WM_DRAWITEM, kComboId, reinterpret_cast<LPARAM>(&item));
    // Pixel 8 lies within the image, red for item 0 and blue for item 1.
    EXPECT_EQ(GetPixel(dc, 8, 10), index == 0 ? kRed : kBlue) << index;
    // Column 1 keeps the window colour, so the image does not start at the left edge.
    EXPECT_EQ(GetPixel(dc, 1, 10), GetSysColor(COLOR_WINDOW));
    bool inked = false;
    // Some pixel from x 24 on, past the image, must differ from the background, which shows the
    // text was drawn.
    for (int x = 24; x < 140 && !inked; ++x) {
      for (int y = 0; y < 20 && !inked; ++y)
        inked = GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW);
    }
    EXPECT_TRUE(inked) << index;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(surface);
}

}  // namespace
}  // namespace comctl_test
