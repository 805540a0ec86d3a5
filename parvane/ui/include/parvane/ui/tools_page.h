// The drawing-tools page (tab 3): the tools' settings (corner type and radius, the fountain
// options) with their spins and picture lists, captions in the options form's language, and
// one button per tool, which runs the tool on the plug-in object with the page's values.
#pragma once

#include <afxcmn.h>

#include "parvane/plugin/tool_settings.h"

class Crandwin : public CDialog {
  DECLARE_DYNAMIC(Crandwin)

 public:
  Crandwin();

  // Exchanges the settings, the captions and the controls. The numbers are validated (radius
  // 0.1 to 20, angle -360 to 360, colours 2 to 20); a value out of range shows the
  // framework's range message and ends the exchange there.
  void DoDataExchange(CDataExchange* dx) override;
  // The spins' ranges, radius 0.5, the two lists with their pictures (item 0 chosen), two
  // colours and the Chinese captions.
  BOOL OnInitDialog() override;

  // On a tab change or a language switch: the captions in the options form's language and
  // the stored members back in the controls; the page is redrawn at once.
  void RelabelControls();

  // The stored settings into the members and controls (values below their lower ends are
  // raised to them); the page is redrawn.
  void Restore(const ToolSettings& settings);
  // The controls into the members, then the settings they hold.
  ToolSettings Collect();

  CComboBoxEx m_cornerCombo;
  CComboBoxEx m_fountainCombo;
  CImageList m_cornerImages;
  CImageList m_fountainImages;
  CSpinButtonCtrl m_radiusSpin;
  double m_dRadius = 0;
  double m_dAngle = 0;
  CSpinButtonCtrl m_angleSpin;
  CSpinButtonCtrl m_colourCountSpin;
  int m_nColourCount = 0;
  int m_bLimitAngle = 0;
  int m_bLimitColours = 0;
  int m_bEvenlyDistributed = 0;
  int m_bFixedCentre = 0;
  CString m_strCornerGroup;
  CString m_strRadiusLabel;
  CString m_strRandomFillGroup;
  CString m_strFountainGroup;
  CStatic m_fountainTypeLabel;
  CButton m_applyButton;
  CButton m_scatterTextButton;

 protected:
  afx_msg void OnUniformRgb();
  afx_msg void OnUniformCmyk();
  afx_msg void OnScatterText();
  // Reads the page, raises the radius to 0.1 and applies the chosen corners.
  afx_msg void OnApply();
  afx_msg void OnFountainRgb();
  afx_msg void OnFountainCmyk();
  afx_msg void OnPixelArt();
  afx_msg void OnRandomSize();
  // The page is read once the blocks are sampled, for the fountain type and fixed centre.
  afx_msg void OnBlockGradient();

  DECLARE_MESSAGE_MAP()

 private:
  // The captions of the groups, labels, "Apply", "Scatter Text" and the check boxes.
  void SetCaptions(bool english);
  // Reads the page and gives the selection random fountains with its options.
  void RandomFountainFill(bool cmyk);
};
