#include "parvane/ui/tools_page.h"

#include <climits>
#include <cmath>

#include "parvane/ui/resource.h"

namespace {

constexpr double kMinRadius = 0.1;
constexpr double kMaxRadius = 20;
constexpr double kStartRadius = 0.5;
constexpr double kAngleLimit = 360;
constexpr int kMinColours = 2;
constexpr int kMaxColours = 20;

constexpr const char16_t* kCornerItems[] = {u"圆角(Fillet)", u"倒圆角(Scallop)", u"斜角(Chamfer)"};
constexpr const char16_t* kFountainItems[] = {u"随机(Random)", u"线性(Linear)", u"圆形(Round)",
                                              u"圆锥(Cone)", u"菱形(Diamond)"};

// A stored count truncated to an integer, at least the lowest count (also for text that was
// no number); counts beyond an int are held at its largest.
int StoredColourCount(double count) {
  if (!(count >= kMinColours)) return kMinColours;
  if (count >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(count);
}

template <std::size_t N>
void AddItems(CComboBoxEx& combo, const char16_t* const (&texts)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_TEXT;
    item.iItem = static_cast<INT_PTR>(i);
    item.pszText = const_cast<LPWSTR>(texts[i]);
    combo.InsertItem(&item);
  }
}

}  // namespace

IMPLEMENT_DYNAMIC(Crandwin, CDialog)

Crandwin::Crandwin() : CDialog(IDD_TOOLS_PAGE) {}

void Crandwin::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_TOOLS_CORNER_COMBO, m_cornerCombo);
  DDX_Control(dx, IDC_TOOLS_RADIUS_SPIN, m_radiusSpin);
  DDX_Text(dx, IDC_TOOLS_RADIUS, m_dRadius);
  DDV_MinMaxDouble(dx, m_dRadius, kMinRadius, kMaxRadius);
  DDX_Control(dx, IDC_TOOLS_FOUNTAIN_COMBO, m_fountainCombo);
  DDX_Text(dx, IDC_TOOLS_ANGLE, m_dAngle);
  DDV_MinMaxDouble(dx, m_dAngle, -kAngleLimit, kAngleLimit);
  DDX_Control(dx, IDC_TOOLS_ANGLE_SPIN, m_angleSpin);
  DDX_Control(dx, IDC_TOOLS_COLOUR_COUNT_SPIN, m_colourCountSpin);
  DDX_Text(dx, IDC_TOOLS_COLOUR_COUNT, m_nColourCount);
  DDV_MinMaxInt(dx, m_nColourCount, kMinColours, kMaxColours);
  DDX_Check(dx, IDC_TOOLS_LIMIT_ANGLE, m_bLimitAngle);
  DDX_Check(dx, IDC_TOOLS_LIMIT_COLOURS, m_bLimitColours);
  DDX_Check(dx, IDC_TOOLS_EVENLY_DISTRIBUTED, m_bEvenlyDistributed);
  DDX_Check(dx, IDC_TOOLS_FIXED_CENTRE, m_bFixedCentre);
}

BOOL Crandwin::OnInitDialog() {
  CDialog::OnInitDialog();
  m_radiusSpin.SetRange(0, static_cast<short>(kMaxRadius));
  m_dRadius = kStartRadius;
  AddItems(m_cornerCombo, kCornerItems);
  AddItems(m_fountainCombo, kFountainItems);
  m_cornerCombo.SetCurSel(0);
  m_fountainCombo.SetCurSel(0);
  m_angleSpin.SetRange(static_cast<short>(-kAngleLimit), static_cast<short>(kAngleLimit));
  m_colourCountSpin.SetRange(kMinColours, kMaxColours);
  m_nColourCount = kMinColours;
  UpdateData(FALSE);
  return TRUE;
}

void Crandwin::Restore(const ToolSettings& settings) {
  m_cornerCombo.SetCurSel(settings.cornerType);
  m_fountainCombo.SetCurSel(settings.fountainType);
  m_dRadius = settings.radius >= kMinRadius ? settings.radius : kMinRadius;  // NaN too
  m_dAngle = std::isfinite(settings.angleLimit) ? settings.angleLimit : 0;
  m_nColourCount = StoredColourCount(settings.colourCount);
  m_bLimitAngle = settings.limitAngle;
  m_bLimitColours = settings.limitColours;
  m_bEvenlyDistributed = settings.evenlyDistributed;
  m_bFixedCentre = settings.fixedCentre;
  UpdateData(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

ToolSettings Crandwin::Collect() {
  UpdateData(TRUE);
  ToolSettings settings;
  settings.cornerType = m_cornerCombo.GetCurSel();
  settings.fountainType = m_fountainCombo.GetCurSel();
  settings.radius = m_dRadius;
  settings.angleLimit = m_dAngle;
  settings.colourCount = m_nColourCount;
  settings.limitAngle = m_bLimitAngle != 0;
  settings.limitColours = m_bLimitColours != 0;
  settings.evenlyDistributed = m_bEvenlyDistributed != 0;
  settings.fixedCentre = m_bFixedCentre != 0;
  return settings;
}
