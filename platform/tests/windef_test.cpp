/*
 * Checks that windows.h packs and splits words, colours and result codes, and sizes its types, as
 * Win32 code expects.
 */
#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(WinDef, WordAndLongPacking) {
  EXPECT_EQ(MAKELONG(0x1234, 0xABCD), static_cast<LONG>(0xABCD1234));
  EXPECT_EQ(LOWORD(0xABCD1234u), 0x1234);
  EXPECT_EQ(HIWORD(0xABCD1234u), 0xABCD);
  // Mouse coordinates in an LPARAM are signed 16-bit values.
  const LPARAM lp = MAKELPARAM(-5, -300);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), -300);
}

TEST(WinDef, ColourComponents) {
  const COLORREF c = RGB(0x12, 0x34, 0x56);
  // COLORREF keeps red in the low byte: RGB(0x12, 0x34, 0x56) is 0x00563412.
  EXPECT_EQ(c, 0x00563412u);
  EXPECT_EQ(GetRValue(c), 0x12);
  EXPECT_EQ(GetGValue(c), 0x34);
  EXPECT_EQ(GetBValue(c), 0x56);
}

TEST(WinDef, ResultCodes) {
  // S_FALSE is a success code, even though it is not S_OK.
  EXPECT_TRUE(SUCCEEDED(S_FALSE));
  EXPECT_TRUE(FAILED(E_POINTER));
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), E_ACCESSDENIED);
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_SUCCESS), S_OK);
  EXPECT_EQ(HRESULT_CODE(E_INVALIDARG), ERROR_INVALID_PARAMETER);
}

TEST(WinDef, IntegerResources) {
  EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCEW(32400)));
  // A real string pointer is not an integer resource.
  EXPECT_FALSE(IS_INTRESOURCE(u"PNG"));
  EXPECT_EQ(sizeof(WCHAR), 2u);
  EXPECT_EQ(sizeof(DWORD), 4u);
  EXPECT_EQ(sizeof(LONG), 4u);
  EXPECT_EQ(sizeof(WPARAM), sizeof(void*));
}

}  // namespace
