/*
 * Runs the tool window inside the test program against a simulated host. StartWith builds a host
 * session and application, attaches a new plug-in to them, publishes it as g_pPlugin and hands it
 * the simulated main window's handle. Open then toggles the command, which creates the window and
 * sets g_pMainForm and g_pMainFrame; every view helper reaches the pages through these two
 * globals. The input helpers inject real clicks and keys, or send the notifications controls send
 * their parents, and each pumps the queue so its effects are complete on return. Close destroys
 * the window, then the host window, then the plug-in.
 */
#include "tool_window_fixture.h"

#include <desktop/input.h>
#include <desktop/message_trace.h>

#include "parvane/plugin/tool_window.h"
#include "parvane/qr/text_conversions.h"
#include "parvane/ui/resource.h"
#include "tool_window_lifetime.h"

void PrintTo(const CString& text, std::ostream* out) {
  *out << '"' << ToUtf8Bytes(text) << '"';
}

void PrintTo(const CRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

// The tool window is destroyed while its owner, the host window, still exists. Tests that call
// Close themselves run it a second time from TearDown.
void ToolWindowFixture::Close() {
  DestroyToolWindow();
  hostWindow_.reset();
  g_pPlugin = nullptr;
  PluginFixture::TearDown();
  plugin_ = nullptr;
}

void ToolWindowFixture::StartWith(LONG uiLanguage) {
  hostsim::model::HostSettings settings;
  settings.uiLanguage = static_cast<int>(uiLanguage);
  session_ = std::make_shared<hostsim::com::HostSession>(settings);
  app_ = HostApplicationPtr(hostsim::com::NewApplication(session_), false);
  plugin_ = new CVGAppPlugin;
  ASSERT_EQ(plugin_->AttachApplication(app_), S_OK);
  plugin_->m_bstrHostKey = u"18.0";
  g_pPlugin = plugin_;
  hostWindow_ = std::make_unique<hostsim::desktop::MainWindow>(session_);
  plugin_->m_hHostWnd = hostWindow_->Handle();
}

void ToolWindowFixture::Open(LONG uiLanguage) {
  StartWith(uiLanguage);
  ToggleToolWindow();
  ASSERT_NE(g_pMainForm, nullptr);
  ASSERT_NE(g_pMainFrame, nullptr);
  desktop::PumpMessages();
}

// Pixels come row by row: a 3-wide, 2-high area gives 6 values, with pixel (x, y) at index (y -
// top) * 3 + (x - left). An empty or inverted area gives none.
std::vector<COLORREF> ScreenPixels(const CRect& area) {
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(screen, x, y));
  }
  ReleaseDC(nullptr, screen);
  return pixels;
}

void ExpectTemplateLayout(const CWnd& page, const std::vector<TemplatePlace>& places) {
  for (const TemplatePlace& place : places) {
    // MapDialogRect turns this dialog-unit rectangle into pixels with the page's font. The
    // control's screen rectangle is then brought into the page's client coordinates so the two can
    // be compared.
    RECT expected{place.x, place.y, place.x + place.width, place.y + place.height};
    ASSERT_TRUE(MapDialogRect(page.m_hWnd, &expected));
    const CWnd* control = page.GetDlgItem(place.id);
    ASSERT_NE(control, nullptr) << place.id;
    CRect actual;
    control->GetWindowRect(&actual);
    page.ScreenToClient(&actual);
    EXPECT_EQ(actual, CRect(expected)) << "control " << place.id;
  }
}

void ToolWindowFixture::Click(const CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  desktop::InjectClick(rect.CenterPoint());
  desktop::PumpMessages();
}

void ToolWindowFixture::ClickTab(int tab) {
  CRect item;
  Bottom().m_tabSheet.GetItemRect(tab, &item);
  Bottom().m_tabSheet.ClientToScreen(&item);
  desktop::InjectClick(item.CenterPoint());
  desktop::PumpMessages();
}

void ToolWindowFixture::SetFreeText(const CString& text) {
  CWnd* edit = Bottom().m_textPage.GetDlgItem(IDC_TEXT_EDIT);
  edit->SendMessage(EM_SETSEL, 0, -1);
  edit->SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.GetString()));
  desktop::PumpMessages();
}

void ToolWindowFixture::Choose(int listId, int index) {
  CWnd* list = Options().GetDlgItem(listId);
  // CB_SETCURSEL notifies no one, so the parent's notification is sent by hand below.
  list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
  // What the list tells its parent when the user picks an item.
  Options().SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list->m_hWnd));
  desktop::PumpMessages();
}

CString ToolWindowFixture::TextOf(int controlId) const {
  CString text;
  Options().GetDlgItemText(controlId, text);
  return text;
}

bool ToolWindowFixture::Enabled(int controlId) const {
  return Options().GetDlgItem(controlId)->IsWindowEnabled() != FALSE;
}

void ToolWindowFixture::TypeInto(const CWnd& page, int id, std::u16string_view text) {
  Click(*page.GetDlgItem(id));
  desktop::TypeText(text);
  desktop::PumpMessages();
}

int ToolWindowFixture::RendersOf(const std::function<void()>& step) const {
  desktop::MessageTrace trace;
  step();
  int renders = 0;
  // Only the WM_SETTEXT messages recorded while step ran are counted. A step that leaves messages
  // queued must pump them itself.
  for (UINT message : trace.MessagesOf(Options().m_versionReadout.m_hWnd))
    renders += message == WM_SETTEXT ? 1 : 0;
  return renders;
}
