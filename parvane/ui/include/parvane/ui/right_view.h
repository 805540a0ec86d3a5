// The options form: error-correction level, version, auto-extend, mask and module size, the
// readouts of what the encoder chose, the three output buttons, and the two radio groups
// the whole plug-in reads (interface language and text encoding).
#pragma once

#include <afxcmn.h>
#include <afxext.h>

#include "parvane/qr/qr_render.h"

class CMainFrame;

class CRightView : public CFormView {
  DECLARE_DYNCREATE(CRightView)

 public:
  void DoDataExchange(CDataExchange* dx) override;
  // Once: language from the host, the controls' start values, the Chinese captions.
  void OnInitialUpdate() override;

  // Takes the values from the controls and sets the captions by m_nUiLanguage.
  void RelabelOptions();
  // The encoder's options as the controls show them.
  QrOptions Options() const;

  CComboBox m_levelCombo;            // 3000
  CComboBox m_versionCombo;          // 3001
  CStatic m_versionReadout;          // 3002
  CButton m_autoExtendCheck;         // 3003
  CComboBox m_maskCombo;             // 3004
  CStatic m_maskReadout;             // 3005
  CEdit m_moduleSizeEdit;            // 3006
  CSpinButtonCtrl m_moduleSizeSpin;  // 3007
  CStatic m_resolutionReadout;       // 3008
  CButton m_copyButton;              // 3009
  CButton m_placeButton;             // 3010
  int m_bInitialised = 0;
  CButton m_vectorButton;              // 3011
  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window
  int m_nUiLanguage = 0;               // 0 Chinese, 1 English
  int m_nTextEncoding = 1;             // 0 code-page bytes with Kanji mode, 1 UTF-8

 protected:
  CRightView();

  afx_msg void OnLevelChange();
  afx_msg void OnVersionChange();
  afx_msg void OnAutoExtend();
  afx_msg void OnMaskChange();
  afx_msg void OnModuleSizeChange();
  afx_msg void OnModuleSizeKillFocus();
  afx_msg void OnCopyBitmap();
  afx_msg void OnPlaceBitmap();
  afx_msg void OnMakeVector();
  afx_msg void OnLanguage();
  afx_msg void OnEncoding();

  DECLARE_MESSAGE_MAP()

 private:
  void FillLists();
  void SetCaptions(bool english);
  // Renders again once the form is initialised.
  void RenderAgain();
};
