// Mess: the result dialog of install and uninstall: one picture with the outcome painted in
// it, and a button that ends the program. Closing it any other way returns to the page.
#pragma once

#include <afxwin.h>

#include "skin/skin_button.h"

class Mess : public CDialog {
 public:
  // `bitmapId`: the outcome's picture (182 installed, 185 uninstalled, 186 host running).
  explicit Mess(UINT bitmapId);
  ~Mess() override;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnButton();

  DECLARE_MESSAGE_MAP()

 private:
  UINT bitmapId_;
  CStatic picture_;
  CSkinButton button_;
  HBITMAP bitmap_ = nullptr;
};
