// The drawing-tools page (tab 3) as far as the tool window needs it: its template and the
// tools' settings that the window restores and saves. The tools themselves come with the
// page's own part.
#pragma once

#include <afxcmn.h>

#include "parvane/plugin/tool_settings.h"

class Crandwin : public CDialog {
  DECLARE_DYNAMIC(Crandwin)

 public:
  Crandwin();

  // Exchanges the settings with their controls; out-of-range numbers fail the exchange
  // with the framework's range message.
  void DoDataExchange(CDataExchange* dx) override;
  // The spins' ranges, the combos' items, radius 0.5 and two colours.
  BOOL OnInitDialog() override;

  // The stored settings into the members and controls (values below their lower ends are
  // raised to them); the page is redrawn.
  void Restore(const ToolSettings& settings);
  // The controls into the members, then the settings they hold.
  ToolSettings Collect();

  CComboBoxEx m_cornerCombo;
  CComboBoxEx m_fountainCombo;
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
};
