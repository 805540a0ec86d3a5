// PageA2A: the installer page in the lower part of the main window. It finds the installed
// host versions, fills the host table, offers one check box per version found and lists the
// ones not found; its buttons install, uninstall and open the author's page.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "skin/dib_check_button.h"
#include "skin/font_static.h"
#include "skin/skin_button.h"
#include "skin/tab_page.h"

class PageA2A : public CTabPage {
 public:
  PageA2A();
  ~PageA2A() override;

  BOOL CreatePage(CWnd* parent) override;

  // The check box of host entry `index` (0 to 9), null before CreatePage.
  CDibCheckButton* Box(int index) const { return boxes_[static_cast<std::size_t>(index)].get(); }
  // Which boxes are ticked now, in table order.
  std::vector<bool> TickedBoxes() const;

 protected:
  afx_msg void OnInstall();
  afx_msg void OnUninstall();
  afx_msg void OnAuthorLink();

  DECLARE_MESSAGE_MAP()

 private:
  void CreateButtons();
  void CreateBoxes();
  // Places the boxes of the versions found, hides the others; returns the labels of the
  // versions not found, in table order.
  std::u16string LayOutBoxes();

  std::array<std::unique_ptr<CDibCheckButton>, 10> boxes_;
  CSkinButton install_;
  CSkinButton authorLink_;
  CSkinButton uninstall_;
  CFontStatic missingVersions_;
};
