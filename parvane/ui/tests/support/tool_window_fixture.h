// The tool window opened in the test program itself, on a simulated host with its main
// window on the desktop, with helpers to reach the views and to click and type into them.
#pragma once

#include <hostsim/desktop/main_window.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "parvane/ui/bottom_view.h"
#include "parvane/ui/image_view.h"
#include "parvane/ui/main_form.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/right_view.h"
#include "plugin_fixture.h"

// Texts in test messages as UTF-8.
void PrintTo(const CString& text, std::ostream* out);
void PrintTo(const CRect& rect, std::ostream* out);

// The screen's pixels in `area` (screen coordinates), row after row.
std::vector<COLORREF> ScreenPixels(const CRect& area);

// Where a dialog template places a control, in dialog units.
struct TemplatePlace {
  int id;
  int x, y, width, height;
};
// Expects each control of the dialog `page` where its template places it, in the pixels of
// the page's own font.
void ExpectTemplateLayout(const CWnd& page, const std::vector<TemplatePlace>& places);

inline constexpr LONG kChineseHost = 2052;
inline constexpr LONG kEnglishHost = 1033;

class ToolWindowFixture : public PluginFixture {
 protected:
  void TearDown() override { Close(); }

  // Destroys the window, the host's main window and the plug-in; a test may start again.
  void Close();
  // A host of version 18 in this language with its main window, the plug-in attached as
  // g_pPlugin (no session begun).
  void StartWith(LONG uiLanguage);
  // StartWith, then the command's first toggle, which opens the window.
  void Open(LONG uiLanguage = kChineseHost);

  myform& Form() const { return *g_pMainForm; }
  CMainFrame& Frame() const { return *g_pMainFrame; }
  CRightView& Options() const { return *g_pMainFrame->m_pRightView; }
  CBottomView& Bottom() const { return *g_pMainFrame->m_pBottomView; }

  // Clicks the middle of a window (or of its tab `tab` when it is the tab sheet) and runs
  // the messages it causes.
  static void Click(const CWnd& wnd);
  void ClickTab(int tab);
  // Puts `text` into the free-text page's edit, as a paste would.
  void SetFreeText(const CString& text);
  // Chooses item `index` of one of the options form's lists as the user would.
  void Choose(int listId, int index);
  CString TextOf(int controlId) const;
  bool Enabled(int controlId) const;
  // Clicks the control `id` of `page`, which takes the focus, and types `text` into it.
  static void TypeInto(const CWnd& page, int id, std::u16string_view text);
  // How many renders `step` caused: each render writes the version readout once.
  int RendersOf(const std::function<void()>& step) const;

  std::unique_ptr<hostsim::desktop::MainWindow> hostWindow_;
};
