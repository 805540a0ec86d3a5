// Classes, windows, the tree and z-order, rectangles and coordinates, text and data.
#include "desktop_fixture.h"

namespace desktop_test {
namespace {

class WindowTreeTest : public DesktopTest {
 protected:
  // Registers the test window class after the base setup; the duplicate registration test below
  // depends on the class already existing.
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

TEST_F(WindowTreeTest, ClassesRegisterOnceAndAreFoundWithoutRegardToCase) {
  WNDCLASSEXW again{};
  again.cbSize = sizeof(again);
  again.lpfnWndProc = TestWindowProc;
  again.lpszClassName = u"testwindow";
  // Class names compare without regard to case, so this lower-case name collides with the
  // registered class.
  EXPECT_EQ(RegisterClassExW(&again), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  WNDCLASSEXW info{};
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"TESTWINDOW", &info));
  EXPECT_EQ(info.lpfnWndProc, TestWindowProc);
  // The test class is expected to carry CS_DBLCLKS as its only class style.
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));

  // An unknown class gives no window and sets ERROR_CANNOT_FIND_WND_CLASS.
  EXPECT_EQ(
      CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTreeTest, PredefinedClassesExistForDialogs) {
  for (const char16_t* name : {u"Button", u"Edit", u"Static", u"ComboBox", u"ListBox", u"#32770"}) {
    WNDCLASSW info{};
    // The failure message narrows each UTF-16 unit to a char, which is enough for these ASCII
    // names.
    EXPECT_TRUE(GetClassInfoW(nullptr, name, &info))
        << std::string(name, name + std::char_traits<char16_t>::length(name));
  }
}

TEST(SystemClasses, AreThereBeforeAnyWindowIsMade) {
  // A program may look a system class up first thing, as the framework does for its link
  // control; the desktop comes up on that call too.
  desktop::ResetDesktop();
  WNDCLASSW wc{};
  EXPECT_TRUE(GetClassInfoW(nullptr, u"Button", &wc));
  EXPECT_NE(wc.lpfnWndProc, nullptr);
  // The desktop is reset both before and after, so the lookup above is the first call on a fresh
  // desktop and nothing it sets up carries into other tests.
  desktop::ResetDesktop();
}

TEST_F(WindowTreeTest, ClassWithWindowsCannotBeUnregistered) {
  HWND hwnd = MakeTopLevel();
  // Unregistering fails while a window of the class exists and succeeds once that window is
  // destroyed.
  EXPECT_FALSE(UnregisterClassW(u"TestWindow", nullptr));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClassW(u"TestWindow", nullptr));
}

TEST_F(WindowTreeTest, ChildrenKeepCreationOrderFromTheTop) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, {0, 0, 10, 10});
  HWND b = MakeChild(top, 2, {0, 0, 10, 10});
  HWND c = MakeChild(top, 3, {0, 0, 10, 10});
  // New children go to the bottom, so the first made is the first child.
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);

  // HWND_TOP gives the order c,a,b; HWND_BOTTOM gives back a,b,c; inserting after a gives a,c,b.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), c);
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
}

TEST_F(WindowTreeTest, ParentsOwnersAndAncestors) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 7, {0, 0, 10, 10});
  HWND grandchild = MakeChild(child, 8, {0, 0, 5, 5});
  // Created with the grandchild as its parent argument, the popup is owned by the root window top,
  // not by the grandchild.
  HWND popup = CreateWindowExW(0, u"TestWindow", u"popup", WS_POPUP, 0, 0, 10, 10, grandchild,
                               nullptr, nullptr, nullptr);
  // A WS_OVERLAPPED window given a parent is owned by it but has no parent.
  HWND overlappedOwned = CreateWindowExW(0, u"TestWindow", u"o", WS_OVERLAPPED, 0, 0, 200, 100, top,
                                         nullptr, nullptr, nullptr);

  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetParent(top), nullptr);
  // A popup's parent argument makes the root window its owner.
  EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
  // For a popup, GetParent returns the owner.
  EXPECT_EQ(GetParent(popup), top);
  EXPECT_EQ(GetParent(overlappedOwned), nullptr);
  EXPECT_EQ(GetWindow(overlappedOwned, GW_OWNER), top);
  EXPECT_EQ(GetAncestor(grandchild, GA_PARENT), child);
  EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
  EXPECT_TRUE(IsChild(top, grandchild));
  // An owned popup is not a child, so IsChild is false even though the popup was created with a
  // descendant as its parent.
  EXPECT_FALSE(IsChild(top, popup));
  EXPECT_EQ(GetDlgItem(top, 7), child);
  // GetDlgItem looks only at direct children, and id 8 belongs to a grandchild.
  EXPECT_EQ(GetDlgItem(top, 8), nullptr);
  EXPECT_EQ(GetDlgCtrlID(grandchild), 8);

  // A WS_CHILD window needs a parent, so creation fails without one.
  EXPECT_EQ(CreateWindowExW(0, u"TestWindow", u"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
}

// Appends each handle to the vector passed in lParam; returning TRUE lets the enumeration run to
// the end.
BOOL CALLBACK Collect(HWND hwnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
  return TRUE;
}

TEST_F(WindowTreeTest, EnumChildWindowsWalksDescendantsDepthFirst) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, {0, 0, 10, 10});
  HWND a1 = MakeChild(a, 11, {0, 0, 5, 5});
  HWND b = MakeChild(top, 2, {0, 0, 10, 10});
  std::vector<HWND> seen;
  EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&seen));
  // a1 comes straight after its parent a and before the next sibling b.
  EXPECT_EQ(seen, (std::vector<HWND>{a, a1, b}));
}

TEST_F(WindowTreeTest, RectanglesAndCoordinateMapping) {
  HWND top = MakeTopLevel(WS_POPUP | WS_BORDER | WS_VISIBLE, {100, 50, 300, 250});
  HWND child = MakeChild(top, 1, {10, 20, 60, 70});
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom, 250);
  GetClientRect(top, &r);
  EXPECT_EQ(r.right, 198);  // a one-pixel border on each side
  EXPECT_EQ(r.bottom, 198);
  // The child's offset 10,20, plus the top window's position 100,50, plus the one-pixel border
  // gives 111,71.
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 111);
  EXPECT_EQ(r.top, 71);

  POINT p{5, 5};
  // Point 5,5 in the child maps to 116,76 on screen, and back into top's client area as 116-101
  // and 76-51.
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, 116);
  EXPECT_EQ(p.y, 76);
  ScreenToClient(top, &p);
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 25);
  POINT q[2] = {{0, 0}, {1, 1}};
  // Both points shift by the child's offset 10,20 within top's client area, so 0,0 becomes 10,20
  // and 1,1 becomes 11,21.
  MapWindowPoints(child, top, q, 2);
  EXPECT_EQ(q[0].x, 10);
  EXPECT_EQ(q[1].y, 21);

  RECT adjusted{0, 0, 100, 100};
  // The thick frame and the client edge add 6 pixels on the left; with the caption included, the
  // top grows by 28.
  AdjustWindowRectEx(&adjusted, WS_CAPTION | WS_THICKFRAME, FALSE, WS_EX_CLIENTEDGE);
  EXPECT_EQ(adjusted.left, -6);
  EXPECT_EQ(adjusted.top, -28);
}

TEST_F(WindowTreeTest, WindowFromPointFindsTheDeepestVisibleEnabledWindow) {
  HWND top = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = MakeChild(top, 1, {10, 10, 110, 110});
  HWND hidden = MakeChild(top, 2, {120, 10, 190, 60}, WS_CHILD);
  HWND disabled = MakeChild(top, 3, {120, 100, 190, 190}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  HWND transparent = CreateWindowExW(0, u"Static", u"label", WS_CHILD | WS_VISIBLE, 20, 20, 30, 30,
                                     child, nullptr, nullptr, nullptr);
  (void)hidden;
  (void)disabled;
  struct Case {
    POINT pt;
    HWND expected;
  };
  // The static sits at 20,20 with size 30 in child's client area, which is 30..60 on screen, so
  // point 35,35 is over it.
  const Case cases[] = {
      {{50, 50}, child},
      {{5, 5}, top},
      {{130, 20}, top},   // over a hidden child
      {{130, 120}, top},  // over a disabled child: its parent takes it
      {{35, 35}, child},  // a static without SS_NOTIFY lets the point through
      {{500, 500}, GetDesktopWindow()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowFromPoint(c.pt), c.expected) << c.pt.x << "," << c.pt.y;
  }
  // Once the static has SS_NOTIFY, it takes the point itself.
  SetWindowLongW(transparent, GWL_STYLE, GetWindowLongW(transparent, GWL_STYLE) | SS_NOTIFY);
  EXPECT_EQ(WindowFromPoint(POINT{35, 35}), transparent);
}

TEST_F(WindowTreeTest, TopMostWindowsStayAboveOthers) {
  HWND a = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, WS_EX_TOPMOST);
  HWND b = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // a was made first but is topmost, so it stays above b even though b was made later.
  EXPECT_EQ(GetTopWindow(nullptr), a);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), a);
  // HWND_TOPMOST sets WS_EX_TOPMOST on b and puts it above a; HWND_NOTOPMOST later drops b back
  // below a.
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), b);
  EXPECT_TRUE(GetWindowLongW(b, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(b, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), a);
}

TEST_F(WindowTreeTest, OwnedWindowsStayAboveTheirOwner) {
  HWND owner = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND owned = CreateWindowExW(0, u"TestWindow", u"owned", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                               owner, nullptr, nullptr, nullptr);
  HWND ownedByOwned = CreateWindowExW(0, u"TestWindow", u"second", WS_POPUP | WS_VISIBLE, 20, 20,
                                      20, 20, owned, nullptr, nullptr, nullptr);
  HWND other = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  std::vector<HWND> tops;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&tops));
  // EnumWindows lists windows from the top down: other, made last, comes first, then the owned
  // chain above its owner.
  EXPECT_EQ(tops, (std::vector<HWND>{other, ownedByOwned, owned, owner}));

  // The owner brought to the top brings what it owns along, above it.
  SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  tops.clear();
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&tops));
  EXPECT_EQ(tops, (std::vector<HWND>{ownedByOwned, owned, owner, other}));
  // ownedByOwned spans 20..40 on screen and is the highest window at 30,30.
  EXPECT_EQ(WindowFromPoint(POINT{30, 30}), ownedByOwned);
  ShowWindow(owner, SW_MAXIMIZE);
  // Maximising the owner leaves owned above it. Point 15,15 is inside owned at 10..60 but outside
  // ownedByOwned.
  EXPECT_EQ(WindowFromPoint(POINT{15, 15}), owned);
}

TEST_F(WindowTreeTest, AWindowOwnedByATopMostWindowIsTopMostAboveIt) {
  HWND owner = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, WS_EX_TOPMOST);
  HWND owned = CreateWindowExW(0, u"TestWindow", u"owned", WS_POPUP | WS_VISIBLE, 20, 20, 50, 50,
                               owner, nullptr, nullptr, nullptr);
  ASSERT_NE(owned, nullptr);
  // A window owned by a topmost window becomes topmost itself and goes above its owner.
  EXPECT_TRUE(GetWindowLongW(owned, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  EXPECT_EQ(WindowFromPoint(POINT{30, 30}), owned);
  // A window owned by an ordinary one stays ordinary.
  HWND plain = MakeTopLevel(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
  HWND plainOwned = CreateWindowExW(0, u"TestWindow", u"", WS_POPUP, 210, 10, 50, 50, plain,
                                    nullptr, nullptr, nullptr);
  EXPECT_FALSE(GetWindowLongW(plainOwned, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(WindowTreeTest, TextLongValuesExtraBytesAndProperties) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  // Sixteen extra bytes per window give the range that the indices of SetWindowLongPtrW and
  // GetWindowLongPtrW refer to.
  wc.cbWndExtra = 16;
  wc.lpszClassName = u"WithExtra";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  HWND hwnd = CreateWindowExW(0, u"WithExtra", u"标题", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  WCHAR buffer[8];
  // The count returned is the number of characters copied, not counting the terminator.
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 8), 2);
  EXPECT_EQ(std::u16string(buffer), u"标题");
  SetWindowTextW(hwnd, u"a longer title");
  EXPECT_EQ(GetWindowTextLengthW(hwnd), 14);
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 8), 7);  // cut to the buffer, terminated
  EXPECT_EQ(std::u16string(buffer), u"a longe");

  // SetWindowLongPtrW returns the previous value, which is zero for fresh extra bytes.
  EXPECT_EQ(SetWindowLongPtrW(hwnd, 8, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 8), 0x1234);
  // Index 12 is refused: the call returns zero and sets ERROR_INVALID_INDEX.
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 12), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 77);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 77);

  // Property names compare without regard to case, and RemovePropW returns the handle it removed.
  EXPECT_TRUE(SetPropW(hwnd, u"Key", reinterpret_cast<HANDLE>(5)));
  EXPECT_EQ(GetPropW(hwnd, u"KEY"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(RemovePropW(hwnd, u"key"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(GetPropW(hwnd, u"Key"), nullptr);
  DestroyWindow(hwnd);
  EXPECT_FALSE(IsWindow(hwnd));
  // A destroyed handle reads as zero with ERROR_INVALID_WINDOW_HANDLE set.
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTreeTest, EnablingAWindowTellsItAndTakesItsFocus) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 1, {0, 0, 10, 10});
  SetFocus(child);
  ASSERT_EQ(GetFocus(), child);
  desktop::MessageTrace trace;
  // EnableWindow returns whether the window was disabled before the call: FALSE when disabling,
  // TRUE on the first enable, FALSE on an enable that changes nothing.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  // Disabling the focused child takes its focus away, which brings WM_CANCELMODE and WM_KILLFOCUS
  // before its WM_ENABLE.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(child, TRUE));
  EXPECT_FALSE(EnableWindow(child, TRUE));
  EXPECT_SEQUENCE(Sequence(trace, child), WM_CANCELMODE, WM_KILLFOCUS, WM_ENABLE, WM_ENABLE);
}

TEST_F(WindowTreeTest, ShowStatesMinimiseMaximiseRestore) {
  HWND top = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 500, 400});
  ShowWindow(top, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(top));
  RECT r;
  GetWindowRect(top, &r);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_LT(r.left, work.left);  // the frame lies outside the work area
  ShowWindow(top, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(top));
  GetWindowRect(top, &r);
  // Restoring puts back the rectangle the window had before it was maximised.
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 500);
  ShowWindow(top, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(top));
  WINDOWPLACEMENT placement{};
  GetWindowPlacement(top, &placement);
  // While the window is minimised, its placement keeps the normal rectangle, so restoring brings
  // it back to top 100.
  EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
  EXPECT_EQ(placement.rcNormalPosition.left, 100);
  ShowWindow(top, SW_RESTORE);
  GetWindowRect(top, &r);
  EXPECT_EQ(r.top, 100);
}

TEST_F(WindowTreeTest, DeferredMovesHappenAtTheEnd) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, {0, 0, 10, 10});
  HWND b = MakeChild(top, 2, {0, 0, 10, 10});
  // Each DeferWindowPos returns the handle to pass to the next call. Nothing moves until
  // EndDeferWindowPos, so a still reads 10 wide.
  HDWP moves = BeginDeferWindowPos(2);
  moves = DeferWindowPos(moves, a, nullptr, 5, 6, 20, 30, SWP_NOZORDER);
  moves = DeferWindowPos(moves, b, nullptr, 7, 8, 40, 50, SWP_NOZORDER);
  RECT r;
  GetClientRect(a, &r);
  EXPECT_EQ(r.right, 10);
  ASSERT_TRUE(EndDeferWindowPos(moves));
  GetClientRect(a, &r);
  EXPECT_EQ(r.right, 20);
  GetClientRect(b, &r);
  EXPECT_EQ(r.bottom, 50);
}

}  // namespace
}  // namespace desktop_test
