/*
 * The tools tab: a corner tool, random colour and fountain fills, text scattering and further
 * commands, each button passing the page's current values to the plugin. The data exchange checks
 * radius, angle and colour count against their ranges and writes the captions kept in members. The
 * other captions are set straight on their controls. Restore clamps a ToolSettings and puts it
 * into the controls, and Collect reads the controls back into one. Both list boxes show a 16-pixel
 * picture per item, taken from bitmap resources.
 */
#include "parvane/ui/tools_page.h"

#include <algorithm>
#include <cmath>

#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"

namespace {

constexpr double kMinRadius = 0.1;
constexpr double kMaxRadius = 20;
constexpr double kStartRadius = 0.5;
constexpr double kAngleLimit = 360;
constexpr int kMinColours = 2;
constexpr int kMaxColours = 20;
// Pictures in both lists are this many pixels square; the image lists grow by kImageGrowth entries
// at a time.
constexpr int kImageSide = 16;
constexpr int kImageGrowth = 4;

struct ListItem {
  const char16_t* text;
  UINT bitmap;
};

// The item texts carry both languages and never change.
constexpr ListItem kCornerItems[] = {{u"圆角(Fillet)", IDB_CORNER_FILLET},
                                     {u"倒圆角(Scallop)", IDB_CORNER_SCALLOP},
                                     {u"斜角(Chamfer)", IDB_CORNER_CHAMFER}};
constexpr ListItem kFountainItems[] = {{u"随机(Random)", IDB_FOUNTAIN_RANDOM},
                                       {u"线性(Linear)", IDB_FOUNTAIN_LINEAR},
                                       {u"圆形(Round)", IDB_FOUNTAIN_ROUND},
                                       {u"圆锥(Cone)", IDB_FOUNTAIN_CONE},
                                       {u"菱形(Diamond)", IDB_FOUNTAIN_DIAMOND}};

// A caption kept in a member is written by the data exchange; the others are set directly.
struct Caption {
  int id;
  // Points at the member holding the caption, or is null when the caption is set on the control
  // directly.
  CString Crandwin::*member;
  const char16_t* chinese;
  const char16_t* english;
};

constexpr Caption kCaptions[] = {
    {IDC_TOOLS_CORNER_GROUP, &Crandwin::m_strCornerGroup, u"边角工具(单位:mm)", u"Border(Unit:mm)"},
    {IDC_TOOLS_RADIUS_LABEL, &Crandwin::m_strRadiusLabel, u"半径:", u"Radius:"},
    {IDC_TOOLS_RANDOM_FILL_GROUP, &Crandwin::m_strRandomFillGroup, u"随机填充", u"Random Fill"},
    {IDC_TOOLS_FOUNTAIN_GROUP, &Crandwin::m_strFountainGroup, u"随机渐变", u"Random FountainFill"},
    {IDC_TOOLS_FOUNTAIN_TYPE_LABEL, nullptr, u"渐变类型", u"FountainFill type："},
    {IDC_TOOLS_APPLY, nullptr, u"应用", u"Apply"},
    {IDC_TOOLS_SCATTER_TEXT, nullptr, u"打散文本", u"Scatter Text"},
    {IDC_TOOLS_LIMIT_ANGLE, nullptr, u"限制角度", u"Limit angle"},
    {IDC_TOOLS_LIMIT_COLOURS, nullptr, u"限制色数", u"Limit colors"},
    {IDC_TOOLS_EVENLY_DISTRIBUTED, nullptr, u"平均分布", u"Evenly distributed"},
    {IDC_TOOLS_FIXED_CENTRE, nullptr, u"固定中心", u"Fixed center"},
};

// Restored settings are held to the ranges the page's controls give, whatever the registry or
// qr.ini held; text that was no number gives the lower end (the angle 0).
double StoredRadius(double radius) {
  // Example: 25 gives 20, and 0.05 gives 0.1.
  return std::isnan(radius) ? kMinRadius : std::clamp(radius, kMinRadius, kMaxRadius);
}

double StoredAngle(double angle) {
  // Example: -400 gives -360, and 90 stays 90.
  return std::isnan(angle) ? 0 : std::clamp(angle, -kAngleLimit, kAngleLimit);
}

// A count truncated to an integer.
int StoredColourCount(double count) {
  if (std::isnan(count)) return kMinColours;
  // Example: 7.9 gives 7, 30 gives 20, and 1 gives 2.
  return static_cast<int>(std::clamp(count, double{kMinColours}, double{kMaxColours}));
}

// Bitmap resource `id` as a picture of the list's size; a larger one is scaled down whole.
bool AddPicture(CImageList& images, UINT id) {
  CBitmap picture;
  // A resource that does not load adds no picture.
  if (!picture.LoadBitmap(id)) return false;
  BITMAP info{};
  picture.GetBitmap(&info);
  // An exact 16 by 16 bitmap is added as it is, with no mask.
  if (info.bmWidth == kImageSide && info.bmHeight == kImageSide)
    return images.Add(&picture, static_cast<CBitmap*>(nullptr)) >= 0;
  CDC source, target;
  CBitmap fitted;
  if (!source.CreateCompatibleDC(nullptr) || !target.CreateCompatibleDC(nullptr) ||
      !fitted.CreateBitmap(kImageSide, kImageSide, 1, 32, nullptr)) {
    return false;
  }
  CBitmap* oldSource = source.SelectObject(&picture);
  CBitmap* oldTarget = target.SelectObject(&fitted);
  // HALFTONE averages source pixels when shrinking, instead of dropping rows and columns.
  target.SetStretchBltMode(HALFTONE);
  target.StretchBlt(0, 0, kImageSide, kImageSide, &source, 0, 0, info.bmWidth, info.bmHeight,
                    SRCCOPY);
  // Both device contexts get their earlier bitmaps back before the list takes the fitted one.
  source.SelectObject(oldSource);
  target.SelectObject(oldTarget);
  return images.Add(&fitted, static_cast<CBitmap*>(nullptr)) >= 0;
}

// The list's pictures and items; each item shows its own picture, selected or not.
template <std::size_t N>
void FillList(CComboBoxEx& combo, CImageList& images, const ListItem (&items)[N]) {
  // The list starts empty and grows by kImageGrowth, with 32-bit colour and no mask.
  images.Create(kImageSide, kImageSide, ILC_COLOR32, 0, kImageGrowth);
  for (const ListItem& item : items) AddPicture(images, item.bitmap);
  combo.SetImageList(&images);
  for (std::size_t i = 0; i < N; ++i) {
    COMBOBOXEXITEMW entry{};
    entry.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
    entry.iItem = static_cast<INT_PTR>(i);
    entry.pszText = const_cast<LPWSTR>(items[i].text);
    // Item i uses picture i for its normal, selected and overlay images, so the picture order
    // follows the item table's order.
    entry.iImage = entry.iSelectedImage = entry.iOverlay = static_cast<int>(i);
    combo.InsertItem(&entry);
  }
}

}  // namespace

IMPLEMENT_DYNAMIC(Crandwin, CDialog)

BEGIN_MESSAGE_MAP(Crandwin, CDialog)
ON_BN_CLICKED(IDC_TOOLS_UNIFORM_RGB, OnUniformRgb)
ON_BN_CLICKED(IDC_TOOLS_UNIFORM_CMYK, OnUniformCmyk)
ON_BN_CLICKED(IDC_TOOLS_SCATTER_TEXT, OnScatterText)
ON_BN_CLICKED(IDC_TOOLS_APPLY, OnApply)
ON_BN_CLICKED(IDC_TOOLS_FOUNTAIN_RGB, OnFountainRgb)
ON_BN_CLICKED(IDC_TOOLS_FOUNTAIN_CMYK, OnFountainCmyk)
ON_BN_CLICKED(IDC_TOOLS_PIXEL_ART, OnPixelArt)
ON_BN_CLICKED(IDC_TOOLS_RANDOM_SIZE, OnRandomSize)
ON_BN_CLICKED(IDC_TOOLS_BLOCK_GRADIENT, OnBlockGradient)
END_MESSAGE_MAP()

Crandwin::Crandwin() : CDialog(IDD_TOOLS_PAGE) {}

void Crandwin::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_TOOLS_CORNER_COMBO, m_cornerCombo);
  DDX_Control(dx, IDC_TOOLS_RADIUS_SPIN, m_radiusSpin);
  DDX_Text(dx, IDC_TOOLS_RADIUS, m_dRadius);
  // The range is checked only when reading from the controls.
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
  DDX_Text(dx, IDC_TOOLS_CORNER_GROUP, m_strCornerGroup);
  DDX_Text(dx, IDC_TOOLS_RADIUS_LABEL, m_strRadiusLabel);
  DDX_Text(dx, IDC_TOOLS_RANDOM_FILL_GROUP, m_strRandomFillGroup);
  DDX_Text(dx, IDC_TOOLS_FOUNTAIN_GROUP, m_strFountainGroup);
  DDX_Control(dx, IDC_TOOLS_FOUNTAIN_TYPE_LABEL, m_fountainTypeLabel);
  DDX_Control(dx, IDC_TOOLS_APPLY, m_applyButton);
  DDX_Control(dx, IDC_TOOLS_SCATTER_TEXT, m_scatterTextButton);
}

BOOL Crandwin::OnInitDialog() {
  CDialog::OnInitDialog();
  // The spin covers whole numbers 0 to 20 as shorts, while the edit takes decimals.
  m_radiusSpin.SetRange(0, static_cast<short>(kMaxRadius));
  m_dRadius = kStartRadius;
  FillList(m_cornerCombo, m_cornerImages, kCornerItems);
  FillList(m_fountainCombo, m_fountainImages, kFountainItems);
  m_cornerCombo.SetCurSel(0);
  m_fountainCombo.SetCurSel(0);
  m_angleSpin.SetRange(static_cast<short>(-kAngleLimit), static_cast<short>(kAngleLimit));
  m_colourCountSpin.SetRange(kMinColours, kMaxColours);
  // The colour count starts at 2 and the radius at 0.5 before the first exchange writes them.
  m_nColourCount = kMinColours;
  // Chinese captions come first; the member captions reach their controls through the UpdateData
  // below.
  SetCaptions(false);
  UpdateData(FALSE);
  return TRUE;
}

void Crandwin::SetCaptions(bool english) {
  for (const Caption& caption : kCaptions) {
    const char16_t* text = english ? caption.english : caption.chinese;
    if (caption.member != nullptr) {
      // The text is only stored here; the control shows it at the next UpdateData(FALSE).
      this->*caption.member = text;
    } else {
      SetDlgItemText(caption.id, text);
    }
  }
}

void Crandwin::RelabelControls() {
  CRightView* options = g_pMainFrame != nullptr ? g_pMainFrame->m_pRightView : nullptr;
  if (options == nullptr) return;
  // Reads the options form's radios, so the language just clicked is used; a non-zero value means
  // English.
  options->UpdateData(TRUE);
  SetCaptions(options->m_nUiLanguage != 0);
  UpdateData(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

void Crandwin::Restore(const ToolSettings& settings) {
  // List selections do not go through the data exchange and are set directly.
  m_cornerCombo.SetCurSel(settings.cornerType);
  m_fountainCombo.SetCurSel(settings.fountainType);
  // Values are clamped here, so the controls receive only values the page's range checks accept.
  m_dRadius = StoredRadius(settings.radius);
  m_dAngle = StoredAngle(settings.angleLimit);
  m_nColourCount = StoredColourCount(settings.colourCount);
  m_bLimitAngle = settings.limitAngle;
  m_bLimitColours = settings.limitColours;
  m_bEvenlyDistributed = settings.evenlyDistributed;
  m_bFixedCentre = settings.fixedCentre;
  UpdateData(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

ToolSettings Crandwin::Collect() {
  // Reads the controls first; the flags are turned into bool.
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

void Crandwin::OnApply() {
  UpdateData(TRUE);  // a failed validation still leaves what it read
  // Example: a typed 0.05 fails the check but stays in m_dRadius, and is raised to 0.1 here.
  if (m_dRadius < kMinRadius) m_dRadius = kMinRadius;
  g_pPlugin->ApplyCorners(m_cornerCombo.GetCurSel(), m_dRadius);
}

void Crandwin::OnUniformRgb() {
  // This button and the other plugin-only buttons read nothing from the page; false selects RGB
  // and true CMYK.
  g_pPlugin->RandomUniformColour(false);
}

void Crandwin::OnUniformCmyk() {
  g_pPlugin->RandomUniformColour(true);
}

void Crandwin::OnScatterText() {
  g_pPlugin->SplitParagraphs();
}

void Crandwin::RandomFountainFill(bool cmyk) {
  UpdateData(TRUE);  // the tool runs with whatever the exchange left
  // The arguments, in order, are: cmyk, fixed centre, limit angle, limit colours, angle, colour
  // count, fountain type, even distribution.
  g_pPlugin->RandomFountainFill(cmyk, m_bFixedCentre != 0, m_bLimitAngle != 0, m_bLimitColours != 0,
                                m_dAngle, m_nColourCount, m_fountainCombo.GetCurSel(),
                                m_bEvenlyDistributed != 0);
}

void Crandwin::OnFountainRgb() {
  RandomFountainFill(false);
}

void Crandwin::OnFountainCmyk() {
  RandomFountainFill(true);
}

void Crandwin::OnPixelArt() {
  g_pPlugin->PixelArtFromPicture();
}

void Crandwin::OnRandomSize() {
  g_pPlugin->RandomSize();
}

void Crandwin::OnBlockGradient() {
  // The plugin receives a function rather than values; each call reads the controls afresh and
  // returns the fountain type and the fixed-centre flag.
  g_pPlugin->BlockColourGradient([this] {
    UpdateData(TRUE);
    return BlockGradientChoice{m_fountainCombo.GetCurSel(), m_bFixedCentre != 0};
  });
}
