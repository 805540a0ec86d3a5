/*
 * The options form on the right holds lists for error correction level, version and mask, and a
 * module size edit with its spin. It also holds readouts, the three output buttons, and radio
 * groups for interface language and text encoding. Options() turns the current selections into
 * QrOptions. Each change to them asks the main frame to render again, but only once
 * OnInitialUpdate has set m_bInitialised, so setup fires no renders. In the version and mask
 * lists, index 0 means AUTO, and index v of the version list means version v. A language click
 * relabels each bottom page and then this form.
 */
#include "parvane/ui/right_view.h"

#include "parvane/qr/qr_clipboard.h"
#include "parvane/ui/bottom_view.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "ui_language.h"

namespace {

constexpr int kDefaultLevel = 1;  // " M (15%)"
constexpr int kMaxVersion = 40;
constexpr int kMaskCount = 8;

// One control's caption in each language, applied by SetCaptions.
struct Caption {
  int id;
  const char16_t* chinese;
  const char16_t* english;
};

constexpr Caption kCaptions[] = {
    {IDC_LEVEL_GROUP, u"错误修正(L)", u"Correction lever(L)"},
    {IDC_VERSION_GROUP, u"型号(V)", u"Model(V)"},
    {IDC_MASK_GROUP, u"掩码方式(P)", u"Mask(P)"},
    {IDC_MODULE_GROUP, u"方块大小(M)", u"Module Size(M)"},
    {IDC_RESOLUTION_LABEL, u"分辨率:", u"DPI:"},
    {IDC_COMMAND_GROUP, u"操作", u"Command"},
    {IDC_AUTO_EXTEND, u"自动扩张", u"Auto Zoom"},
    {IDC_COPY_BITMAP, u"复制为位图", u"Copy to bmp"},
    {IDC_PLACE_BITMAP, u"生成位图", u"Make bmp"},
    {IDC_MAKE_VECTOR, u"生成矢量", u"Make Vector"},
};

// A number right-aligned in four characters, as the lists show versions and masks.
CString ListNumber(int value) {
  CString text;
  // Example: 7 becomes three spaces then 7, so single digits line up under 40.
  text.Format(u"%4d", value);
  return text;
}

}  // namespace

IMPLEMENT_DYNCREATE(CRightView, CFormView)

BEGIN_MESSAGE_MAP(CRightView, CFormView)
ON_CBN_SELCHANGE(IDC_LEVEL, OnLevelChange)
ON_CBN_SELCHANGE(IDC_VERSION, OnVersionChange)
ON_BN_CLICKED(IDC_AUTO_EXTEND, OnAutoExtend)
ON_CBN_SELCHANGE(IDC_MASK, OnMaskChange)
ON_EN_CHANGE(IDC_MODULE_SIZE, OnModuleSizeChange)
ON_EN_KILLFOCUS(IDC_MODULE_SIZE, OnModuleSizeKillFocus)
ON_BN_CLICKED(IDC_COPY_BITMAP, OnCopyBitmap)
ON_BN_CLICKED(IDC_PLACE_BITMAP, OnPlaceBitmap)
ON_BN_CLICKED(IDC_MAKE_VECTOR, OnMakeVector)
ON_BN_CLICKED(IDC_LANGUAGE_CHINESE, OnLanguage)
ON_BN_CLICKED(IDC_LANGUAGE_ENGLISH, OnLanguage)
ON_BN_CLICKED(IDC_ENCODING_KANJI, OnEncoding)
ON_BN_CLICKED(IDC_ENCODING_UTF8, OnEncoding)
END_MESSAGE_MAP()

CRightView::CRightView() : CFormView(IDD_OPTIONS_VIEW) {}

void CRightView::DoDataExchange(CDataExchange* dx) {
  CFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_LEVEL, m_levelCombo);
  DDX_Control(dx, IDC_VERSION, m_versionCombo);
  DDX_Control(dx, IDC_VERSION_READOUT, m_versionReadout);
  DDX_Control(dx, IDC_AUTO_EXTEND, m_autoExtendCheck);
  DDX_Control(dx, IDC_MASK, m_maskCombo);
  DDX_Control(dx, IDC_MASK_READOUT, m_maskReadout);
  DDX_Control(dx, IDC_MODULE_SIZE, m_moduleSizeEdit);
  DDX_Control(dx, IDC_MODULE_SIZE_SPIN, m_moduleSizeSpin);
  DDX_Control(dx, IDC_RESOLUTION, m_resolutionReadout);
  DDX_Control(dx, IDC_COPY_BITMAP, m_copyButton);
  DDX_Control(dx, IDC_PLACE_BITMAP, m_placeButton);
  DDX_Control(dx, IDC_MAKE_VECTOR, m_vectorButton);
  // Each radio value is the index of the checked button counted from the first ID: language 0 is
  // Chinese and 1 English; encoding 0 is kanji and 1 UTF-8.
  DDX_Radio(dx, IDC_LANGUAGE_CHINESE, m_nUiLanguage);
  DDX_Radio(dx, IDC_ENCODING_KANJI, m_nTextEncoding);
}

void CRightView::OnInitialUpdate() {
  // The view can get this call more than once; only the first call sets the form up.
  if (m_bInitialised) return;
  m_nUiLanguage = HostUsesChinese() ? 0 : 1;
  m_nTextEncoding = 1;
  // The first exchange attaches the control members, which the list filling below needs.
  UpdateData(FALSE);  // binds the controls
  FillLists();
  m_levelCombo.SetCurSel(kDefaultLevel);
  m_versionCombo.SetCurSel(0);
  m_versionReadout.SetWindowText(u"");
  // Auto-extend starts checked but disabled, because AUTO (index 0) is selected; OnVersionChange
  // applies the same rule later.
  m_autoExtendCheck.SetCheck(BST_CHECKED);
  m_autoExtendCheck.EnableWindow(FALSE);
  m_maskCombo.SetCurSel(0);
  m_maskReadout.SetWindowText(u"");
  m_moduleSizeEdit.SetWindowText(u"4");
  m_moduleSizeSpin.SetRange(kMinModuleSize, kMaxModuleSize);
  m_resolutionReadout.SetWindowText(u"");
  // The output buttons stay disabled until a symbol is drawn.
  m_copyButton.EnableWindow(FALSE);
  m_placeButton.EnableWindow(FALSE);
  // The form opens in Chinese whatever the host's language; a language click relabels it.
  SetCaptions(false);
  m_vectorButton.EnableWindow(FALSE);
  // Set last, so that changes made above, such as the module size text, render nothing.
  m_bInitialised = 1;
  // Writes the language and encoding radios to their buttons.
  UpdateData(FALSE);
}

void CRightView::FillLists() {
  // The list order is L, M, Q, H, which puts index 1 (kDefaultLevel) on M.
  for (const char16_t* level : {u" L (7%)", u" M (15%)", u" Q (25%)", u" H (30%)"})
    m_levelCombo.AddString(level);
  m_versionCombo.AddString(u"AUTO");
  for (int version = 1; version <= kMaxVersion; ++version)
    m_versionCombo.AddString(ListNumber(version));
  m_maskCombo.AddString(u"AUTO");
  for (int mask = 0; mask < kMaskCount; ++mask) m_maskCombo.AddString(ListNumber(mask));
}

void CRightView::SetCaptions(bool english) {
  for (const Caption& caption : kCaptions)
    SetDlgItemText(caption.id, english ? caption.english : caption.chinese);
}

void CRightView::RelabelOptions() {
  // Reads the radios first, so the captions follow the button just clicked.
  UpdateData(TRUE);
  SetCaptions(m_nUiLanguage == 1);
  UpdateData(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

QrOptions CRightView::Options() const {
  QrOptions options;
  options.levelIndex = m_levelCombo.GetCurSel();
  options.versionIndex = m_versionCombo.GetCurSel();
  options.autoExtend = m_autoExtendCheck.GetCheck() == BST_CHECKED;
  options.maskIndex = m_maskCombo.GetCurSel();
  options.textEncoding = m_nTextEncoding;
  return options;
}

void CRightView::RenderAgain() {
  if (m_bInitialised && m_pMainFrame) m_pMainFrame->RenderQr();
}

void CRightView::OnLevelChange() {
  RenderAgain();
}

void CRightView::OnVersionChange() {
  if (!m_bInitialised) return;
  const int version = m_versionCombo.GetCurSel();
  // Only a requested version below the largest can be raised.
  m_autoExtendCheck.EnableWindow(version >= 1 && version < kMaxVersion);
  RenderAgain();
}

void CRightView::OnAutoExtend() {
  RenderAgain();
}

void CRightView::OnMaskChange() {
  RenderAgain();
}

void CRightView::OnModuleSizeChange() {
  // The module size only changes the resolution readout; the symbol is not rendered again.
  if (m_bInitialised && m_pMainFrame) m_pMainFrame->UpdateResolutionLabel();
}

void CRightView::OnModuleSizeKillFocus() {
  if (!m_bInitialised) return;
  CString text;
  m_moduleSizeEdit.GetWindowText(text);
  const int value = ModuleSizeValue(text);
  // Example: 0 or -3 becomes 1, and a value above kMaxModuleSize becomes kMaxModuleSize; anything
  // else stays as typed. The label is updated in every case.
  if (value <= 0) {
    m_moduleSizeEdit.SetWindowText(u"1");
  } else if (value > kMaxModuleSize) {
    CString largest;
    largest.Format(u"%d", kMaxModuleSize);
    m_moduleSizeEdit.SetWindowText(largest);
  }
  if (m_pMainFrame) m_pMainFrame->UpdateResolutionLabel();
}

void CRightView::OnCopyBitmap() {
  // Reads the radios into their members before the frame reads the options.
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->CopyQrBitmap();
}

void CRightView::OnPlaceBitmap() {
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->PlaceQrBitmap();
}

void CRightView::OnMakeVector() {
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->MakeVectorQr();
}

void CRightView::OnLanguage() {
  // The tools page reads the language radio from this form itself; this form is relabelled last.
  if (!m_pMainFrame) return;
  CBottomView& bottom = *m_pMainFrame->m_pBottomView;
  bottom.m_cardPage.RelabelCardFields();
  bottom.RelabelBottomTabs();
  bottom.m_helpPage.UpdateData(FALSE);
  bottom.m_helpPage.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  bottom.m_textPage.RelabelTextPage();
  bottom.m_toolsPage.RelabelControls();
  RelabelOptions();
}

void CRightView::OnEncoding() {
  if (!m_bInitialised) return;
  // Options() reads m_nTextEncoding, not the buttons, so the member is brought up to date before
  // the render.
  UpdateData(TRUE);
  RenderAgain();
}
