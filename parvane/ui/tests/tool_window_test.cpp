// The tool window as the command makes it: created once then hidden and shown, its frame and
// splitters with the three views, the position and tools' settings it restores and saves,
// the layout rules, and the keyboard hook.
#include <desktop/input.h>

#include <cmath>

#include "parvane/plugin/tool_window.h"
#include "parvane/ui/resource.h"
#include "tool_window_fixture.h"
#include "tool_window_lifetime.h"

namespace {

// The distance between two panes: a border on each side of the splitter bar plus the gap. The
// expected sizes below subtract it once per splitter.
constexpr int kSplitterSpace = 2 * CSplitterWnd::kBorder + CSplitterWnd::kGap;

class ToolWindow : public ToolWindowFixture {
 protected:
  CRect WindowRect() const {
    CRect rect;
    Form().GetWindowRect(&rect);
    return rect;
  }
  // The window's rectangle when centred over its owner.
  CRect CentredRect() const {
    // A second dialog from the same template, with the same owner, is centred and then destroyed.
    // It gives the rectangle the window takes when no stored position is used.
    CDialog probe;
    EXPECT_TRUE(probe.Create(IDD_MAIN_FORM, CWnd::FromHandle(hostWindow_->Handle())));
    probe.CenterWindow();
    CRect rect;
    probe.GetWindowRect(&rect);
    probe.DestroyWindow();
    return rect;
  }
  static CRect PaneRect(const CWnd* pane) {
    CRect rect;
    pane->GetWindowRect(&rect);
    return rect;
  }
};

TEST_F(ToolWindow, TheCommandOpensThenHidesThenShowsAtTheSamePlace) {
  Open();
  myform* form = g_pMainForm;
  EXPECT_TRUE(form->IsWindowVisible());
  // The owner is the host main window whose handle StartWith gave the plug-in.
  EXPECT_EQ(::GetWindow(form->m_hWnd, GW_OWNER), hostWindow_->Handle());
  const CRect opened = WindowRect();

  // The second and third toggles only hide and show the window; the same object and rectangle must
  // come back.
  ToggleToolWindow();
  EXPECT_FALSE(form->IsWindowVisible());
  ToggleToolWindow();
  EXPECT_TRUE(form->IsWindowVisible());
  EXPECT_EQ(g_pMainForm, form) << "one window, never made again";
  EXPECT_EQ(WindowRect(), opened);
}

TEST_F(ToolWindow, ItIsAFixedPopupWithoutTaskbarButtonHoldingTheFrame) {
  Open();
  const DWORD style = Form().GetStyle();
  EXPECT_TRUE(style & WS_POPUP);
  // WS_CAPTION is two style bits, so the masked value is compared whole rather than tested for any
  // bit.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(Form().GetExStyle() & WS_EX_APPWINDOW);
  CString caption;
  Form().GetWindowText(caption);
  // Only the first seven characters of the caption are fixed.
  EXPECT_EQ(caption.Left(7), CString(u"Zindrel"));
  EXPECT_NE(Form().GetIcon(FALSE), nullptr);

  // The frame fills the client area; the outer splitter holds the bottom view and the inner
  // splitter, which holds the preview and the options form.
  CRect client, frame;
  Form().GetClientRect(&client);
  Frame().GetWindowRect(&frame);
  Form().ScreenToClient(&frame);
  EXPECT_EQ(frame, client);
  EXPECT_TRUE(Frame().IsWindowVisible());
  EXPECT_FALSE(Frame().GetExStyle() & WS_EX_CLIENTEDGE);
  // Row 1 of the outer splitter is the bottom view; row 0 is the inner splitter, whose columns are
  // the preview and the options form.
  EXPECT_EQ(Frame().m_wndSplitter.GetPane(1, 0), Frame().m_pBottomView);
  EXPECT_EQ(Frame().m_wndSplitter.GetPane(0, 0), &Frame().m_wndSplitter2);
  EXPECT_EQ(Frame().m_wndSplitter2.GetPane(0, 0), Frame().m_pImageView);
  EXPECT_EQ(Frame().m_wndSplitter2.GetPane(0, 1), Frame().m_pRightView);
  // Each view keeps its own pointer to the frame, and every one must be the frame the global
  // names.
  for (CMainFrame* pointer :
       {Options().m_pMainFrame, Bottom().m_textPage.m_pMainFrame, Bottom().m_cardPage.m_pMainFrame,
        Frame().m_pImageView->m_pMainFrame}) {
    EXPECT_EQ(pointer, g_pMainFrame);
  }
  EXPECT_EQ(Form().m_pMainFrame, g_pMainFrame);
}

TEST_F(ToolWindow, BottomAndOptionsPanesHaveTheirFormsSizeAndThePreviewTheRest) {
  Open();
  const CRect bottom = PaneRect(Frame().m_pBottomView);
  const CRect options = PaneRect(Frame().m_pRightView);
  const CRect preview = PaneRect(Frame().m_pImageView);
  // The bottom pane is exactly as high as its form, and the options pane exactly as wide as its
  // form.
  EXPECT_EQ(bottom.Height(), Frame().m_bottomMinimum.cy);
  EXPECT_EQ(options.Width(), Frame().m_rightMinimum.cx);
  EXPECT_GT(preview.Width(), 0);
  EXPECT_GT(preview.Height(), 0);
  EXPECT_EQ(preview.top, options.top);
  EXPECT_LT(preview.right, options.left);
  EXPECT_LT(preview.bottom, bottom.top);
  // The forms' sizes are their templates' in pixels.
  EXPECT_EQ(Frame().m_bottomMinimum, Frame().m_pBottomView->GetTotalSize());
  EXPECT_EQ(Frame().m_rightMinimum, Frame().m_pRightView->GetTotalSize());
  // The bottom form is the wider of the two, which is why it sets the minimum width checked below.
  EXPECT_GT(Frame().m_bottomMinimum.cx, Frame().m_rightMinimum.cx);
}

TEST_F(ToolWindow, ThePanesKeepTheirFormsSizeAndTheMinimumTrackingSizeHoldsBoth) {
  Open();
  const CSize bottomForm = Frame().m_bottomMinimum;
  const CSize rightForm = Frame().m_rightMinimum;
  // The minimum height stacks the options form over the bottom form with one splitter space
  // between them. For example, forms 300 and 120 pixels high need 420 pixels plus that space.
  MINMAXINFO info{};
  Frame().SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The frame has no borders of its own here: the window is the space the panes have.
  EXPECT_EQ(info.ptMinTrackSize.y, rightForm.cy + bottomForm.cy + kSplitterSpace);
  // The minimum width is the bottom form's width plus four pixels.
  EXPECT_EQ(info.ptMinTrackSize.x, bottomForm.cx + 4);

  // The minimum size itself is one of the sizes tried, and the panes must keep their forms' sizes
  // there too.
  struct {
    int width, height;
  } sizes[] = {{900, 800},
               {static_cast<int>(info.ptMinTrackSize.x), static_cast<int>(info.ptMinTrackSize.y)},
               {600, 500}};
  // At 900 wide, the preview gets 900 minus the options form's width minus one splitter space.
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.height);
    Frame().MoveWindow(0, 0, size.width, size.height);
    desktop::PumpMessages();
    EXPECT_EQ(PaneRect(Frame().m_pBottomView).Height(), bottomForm.cy);
    EXPECT_EQ(PaneRect(Frame().m_pRightView).Width(), rightForm.cx);
    // The preview takes the rest.
    EXPECT_EQ(PaneRect(Frame().m_pImageView).Width(), size.width - rightForm.cx - kSplitterSpace);
  }
}

TEST_F(ToolWindow, AStoredXOf250OrMorePlacesTheWindowBelowItStaysCentred) {
  StartWith(kChineseHost);
  const CRect centred = CentredRect();
  // 250 is the first x that counts: 249 and the stored 0, 0 fall back to the centred place. The
  // size is the template's in every case.
  struct {
    int x, y;
    bool placed;
  } cases[] = {{249, 40, false}, {250, 40, true}, {600, 300, true}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // The position is stored before the toggle because the window reads it when it is made.
    plugin_->SaveWindowPosition(c.x, c.y);
    ToggleToolWindow();
    const CRect rect = WindowRect();
    if (c.placed) {
      EXPECT_EQ(rect.TopLeft(), CPoint(c.x, c.y));
    } else {
      EXPECT_EQ(rect.TopLeft(), centred.TopLeft());
    }
    EXPECT_EQ(rect.Size(), centred.Size());
    // Destroying the window makes the next toggle create a new one, which reads the position
    // again.
    DestroyToolWindow();
  }
}

TEST_F(ToolWindow, ClosingHidesAndSavesPositionAndToolSettingsWhichTheNextWindowRestores) {
  Open();
  // Moves the window only: SWP_NOSIZE keeps the size and SWP_NOZORDER keeps the stacking order.
  Form().SetWindowPos(nullptr, 420, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Crandwin& tools = Bottom().m_toolsPage;
  tools.m_cornerCombo.SetCurSel(2);
  tools.m_fountainCombo.SetCurSel(4);
  tools.SetDlgItemText(IDC_TOOLS_RADIUS, u"2.5");
  tools.SetDlgItemText(IDC_TOOLS_ANGLE, u"-45");
  tools.SetDlgItemText(IDC_TOOLS_COLOUR_COUNT, u"7");
  tools.CheckDlgButton(IDC_TOOLS_LIMIT_ANGLE, BST_CHECKED);
  tools.CheckDlgButton(IDC_TOOLS_FIXED_CENTRE, BST_CHECKED);

  // Closing saves the position and the tools page's controls as set above, with no data exchange
  // run by the test.
  Form().SendMessage(WM_CLOSE);
  EXPECT_FALSE(Form().IsWindowVisible());
  EXPECT_NE(g_pMainForm, nullptr) << "closing only hides";
  EXPECT_EQ(plugin_->LoadWindowPosition().x, 420);
  EXPECT_EQ(plugin_->LoadWindowPosition().y, 260);
  const ToolSettings saved = plugin_->LoadToolSettings();
  EXPECT_EQ(saved.cornerType, 2);
  EXPECT_EQ(saved.fountainType, 4);
  EXPECT_DOUBLE_EQ(saved.radius, 2.5);
  EXPECT_DOUBLE_EQ(saved.angleLimit, -45);
  EXPECT_DOUBLE_EQ(saved.colourCount, 7);
  EXPECT_TRUE(saved.limitAngle);
  EXPECT_TRUE(saved.fixedCentre);
  // The evenly-distributed box was never ticked, so it is saved as false.
  EXPECT_FALSE(saved.evenlyDistributed);

  // A new window (the next use of the host) comes back where it was, with those settings.
  DestroyToolWindow();
  // The new window reads back both the position and the settings.
  ToggleToolWindow();
  EXPECT_EQ(WindowRect().TopLeft(), CPoint(420, 260));
  Crandwin& restored = Bottom().m_toolsPage;
  EXPECT_EQ(restored.m_cornerCombo.GetCurSel(), 2);
  EXPECT_EQ(restored.m_fountainCombo.GetCurSel(), 4);
  CString radius;
  restored.GetDlgItemText(IDC_TOOLS_RADIUS, radius);
  EXPECT_EQ(radius, CString(u"2.5"));
  // The colour count comes back as the whole number 7.
  EXPECT_EQ(restored.m_nColourCount, 7);
  EXPECT_EQ(restored.IsDlgButtonChecked(IDC_TOOLS_LIMIT_ANGLE), BST_CHECKED);
  EXPECT_EQ(restored.IsDlgButtonChecked(IDC_TOOLS_FIXED_CENTRE), BST_CHECKED);
  EXPECT_EQ(restored.IsDlgButtonChecked(IDC_TOOLS_EVENLY_DISTRIBUTED), BST_UNCHECKED);
}

TEST_F(ToolWindow, RestoredSettingsAreHeldToThePagesRanges) {
  Open();
  const double nan = std::nan("");
  // Radius is held to 0.1..20, angle to -360..360 and colour count to 2..20. NaN takes the lower
  // end for radius and count and 0 for the angle. A fractional count is cut, so 5.8 shows as 5,
  // while 1.9 is raised to 2.
  struct {
    double radius, angle, colours;
    double shownRadius, shownAngle;
    int shownColours;
  } cases[] = {{0, 0, 0, 0.1, 0, 2},
               {0.05, -360, 1.9, 0.1, -360, 2},
               {3, 45.5, 5.8, 3, 45.5, 5},
               {20, 360, 20, 20, 360, 20},
               {nan, nan, nan, 0.1, 0, 2},
               {25, 361, 21, 20, 360, 20},
               {1e30, -1e30, 1e6, 20, -360, 20},
               {1, 1e300, 1e30, 1, 360, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.angle << " " << c.colours);
    ToolSettings settings;
    settings.radius = c.radius;
    settings.angleLimit = c.angle;
    settings.colourCount = c.colours;
    // Restore applies the settings straight to the page's members, without closing and reopening
    // the window.
    Bottom().m_toolsPage.Restore(settings);
    EXPECT_DOUBLE_EQ(Bottom().m_toolsPage.m_dRadius, c.shownRadius);
    EXPECT_DOUBLE_EQ(Bottom().m_toolsPage.m_dAngle, c.shownAngle);
    EXPECT_EQ(Bottom().m_toolsPage.m_nColourCount, c.shownColours);
  }
}

TEST_F(ToolWindow, TheWindowGoesWithItsOwnerAndTheNextCommandMakesANewOne) {
  Open();
  const HWND window = Form().m_hWnd;
  // Destroying the host window takes its owned tool window with it and resets the globals and the
  // hook.
  hostWindow_.reset();
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(g_pMainForm, nullptr);
  EXPECT_EQ(g_pMainFrame, nullptr);
  EXPECT_EQ(g_hMsgHook, nullptr);
  // A new host main window in the same session; the next toggle must build a new tool window under
  // it and install the hook again.
  hostWindow_ = std::make_unique<hostsim::desktop::MainWindow>(session_);
  ToggleToolWindow();
  ASSERT_NE(g_pMainForm, nullptr);
  EXPECT_TRUE(Form().IsWindowVisible());
  EXPECT_EQ(::GetWindow(Form().m_hWnd, GW_OWNER), hostWindow_->Handle());
  EXPECT_NE(g_hMsgHook, nullptr);
}

TEST_F(ToolWindow, TheLibraryLettingGoRemovesTheHookAndTheWindowGoesWithIt) {
  Open();
  EXPECT_NE(g_hMsgHook, nullptr);
  const HWND window = Form().m_hWnd;
  // Removing the hook leaves the window in place; it is destroyed separately afterwards.
  RemoveToolWindowHook();
  EXPECT_EQ(g_hMsgHook, nullptr);
  RemoveToolWindowHook();  // a second time does nothing
  DestroyToolWindow();
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(g_pMainForm, nullptr);
  EXPECT_EQ(g_pMainFrame, nullptr);
}

// Keys the host's loop takes from the queue reach the tool window's controls through the
// hook; what the window took is blanked for the host.
class KeyboardHook : public ToolWindow {
 protected:
  // Runs the hook as the host's loop would on a key message to `target`.
  MSG Hooked(HWND target, UINT message, WPARAM key, WPARAM removal = PM_REMOVE) {
    // Only the window, message and key are set; lParam, time and point are zero.
    MSG msg{target, message, key, 0, 0, {0, 0}};
    // Called directly with the arguments a WH_GETMESSAGE hook gets: the removal flag as wParam and
    // the message as lParam.
    KeyboardHookProc(HC_ACTION, removal, reinterpret_cast<LPARAM>(&msg));
    // The hook edits the message in place, so the returned copy shows what the host's loop would
    // see.
    return msg;
  }
};

TEST_F(KeyboardHook, TabInTheOptionsFormMovesTheFocusAndIsBlankedForTheHost) {
  Open();
  CWnd* edit = Options().GetDlgItem(IDC_MODULE_SIZE);
  edit->SetFocus();
  const MSG msg = Hooked(edit->m_hWnd, WM_KEYDOWN, VK_TAB);
  // Both message and key are zeroed, so the host does nothing with the Tab.
  EXPECT_EQ(msg.message, 0u);
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_NE(CWnd::GetFocus(), edit);
}

TEST_F(KeyboardHook, OnlyRemovedDialogKeysAreLookedAt) {
  Open();
  CWnd* edit = Options().GetDlgItem(IDC_MODULE_SIZE);
  // Keys 47 and 91 lie just outside the range '0' (48) to 'Z' (90). Like the function key, the
  // keypad key, a peeked message, a non-key message and a message for the host's own window, they
  // must neither change the message nor move the focus.
  struct {
    const char* name;
    HWND target;
    UINT message;
    WPARAM key;
    WPARAM removal;
  } untouched[] = {
      {"key 47", edit->m_hWnd, WM_KEYDOWN, 47, PM_REMOVE},
      {"key 91, past Z", edit->m_hWnd, WM_KEYDOWN, 91, PM_REMOVE},
      {"function key", edit->m_hWnd, WM_KEYDOWN, VK_F1, PM_REMOVE},
      {"numeric keypad", edit->m_hWnd, WM_KEYDOWN, VK_NUMPAD4, PM_REMOVE},
      {"only peeked", edit->m_hWnd, WM_KEYDOWN, VK_TAB, PM_NOREMOVE},
      {"not a key message", edit->m_hWnd, WM_MOUSEMOVE, VK_TAB, PM_REMOVE},
      {"the host's own window", hostWindow_->Handle(), WM_KEYDOWN, VK_TAB, PM_REMOVE},
  };
  for (const auto& c : untouched) {
    SCOPED_TRACE(c.name);
    // The focus is reset each round so that a case which moved it would show.
    edit->SetFocus();
    const MSG msg = Hooked(c.target, c.message, c.key, c.removal);
    EXPECT_EQ(msg.message, c.message);
    EXPECT_EQ(msg.wParam, c.key);
    EXPECT_EQ(CWnd::GetFocus(), edit);
  }
}

TEST_F(KeyboardHook, TypedDigitsReachTheModuleSizeEditThroughTheHostsLoop) {
  Open();
  CWnd* edit = Options().GetDlgItem(IDC_MODULE_SIZE);
  edit->SetFocus();
  edit->SendMessage(EM_SETSEL, 0, -1);
  // The text goes into the real queue, so the characters pass the hook as the host's loop takes
  // them.
  desktop::TypeText(u"12");
  desktop::PumpMessages();
  EXPECT_EQ(TextOf(IDC_MODULE_SIZE), CString(u"12"));
}

}  // namespace
