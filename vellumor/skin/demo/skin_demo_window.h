// The skin toolkit on its own: a skinned window with its close item and a page holding a
// picture button, two frame buttons, two check boxes and a font static, laid out as the
// setup program lays out its page.
#pragma once

#include <memory>

#include "skin/dib_check_button.h"
#include "skin/font_static.h"
#include "skin/skin_button.h"
#include "skin/skin_wnd.h"
#include "skin/tab_page.h"

// Ids of the demo's controls.
#define IDC_DEMO_CLOSE 212
#define IDC_DEMO_STRIP 6120
#define IDC_DEMO_LINK 6122
#define IDC_DEMO_OTHER 6121
#define IDC_DEMO_FIRST_BOX 218
#define IDC_DEMO_SECOND_BOX 325
#define IDC_DEMO_LINE 6023

class CSkinDemoPage : public CTabPage {
 public:
  BOOL CreatePage(CWnd* parent) override;

  CSkinButton strip;
  CSkinButton link;
  CSkinButton other;
  CDibCheckButton firstBox;
  CDibCheckButton secondBox;
  CFontStatic line;
};

class CSkinDemoWindow : public CSkinWnd {
 public:
  using CSkinWnd::Create;  // CWnd's form stays an overload, not hidden
  // The window with its page, shown; FALSE when it could not be made.
  BOOL Create();
  void OnSkinItemClick(int id) override;

  CSkinDemoPage page;
};
