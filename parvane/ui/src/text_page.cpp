/*
 * The text tab: its edit holds the text to encode, and each edit change renders the symbol again.
 * The capture button hides the tool window, and the host window too if the check box is set. It
 * then runs the plugin's capture dialog, restores both windows and decodes the captured picture.
 * The decoded text replaces the edit's text. When the library ran, the level, version and mask
 * lists are also set to the symbol's values, so the render that follows matches it. The hide-host
 * check box starts from a value in the settings file.
 */
#include "parvane/ui/text_page.h"

#include <crt_wide.h>

#include "parvane/capture/catch_screen_dlg.h"
#include "parvane/capture/decoder_library.h"
#include "parvane/capture/qr_recognition.h"
#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "ui_language.h"

namespace {

constexpr char16_t kSettingsFile[] = u"c:\\pandrel\\qr.ini";
constexpr int kSettingLength = 260;

// How long the hidden windows are given to leave the screen before it is frozen.
constexpr DWORD kHideDelay = 300;
// The capture file, as the decoding library takes it.
constexpr char kCapturePicture[] = "c:\\pandrel\\bmp\\cap.bmp";

constexpr char16_t kIntroduction[] =
    u"本识别程序具有自动匹配原二维码参数功能，完美仿制新浪、微信、UC等二维码";

}  // namespace

IMPLEMENT_DYNAMIC(c_text, CDialog)

BEGIN_MESSAGE_MAP(c_text, CDialog)
ON_EN_CHANGE(IDC_TEXT_EDIT, OnTextChange)
ON_BN_CLICKED(IDC_TEXT_CAPTURE, OnCaptureAndRecognise)
END_MESSAGE_MAP()

c_text::c_text() : CDialog(IDD_TEXT_PAGE) {}

void c_text::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_TEXT_EDIT, m_strText);
  DDX_Control(dx, IDC_TEXT_CAPTURE, m_captureButton);
  DDX_Text(dx, IDC_TEXT_ENCODING_INFO, m_strEncodingInfo);
  DDX_Control(dx, IDC_TEXT_ENCODING_INFO, m_encodingInfoLabel);
  DDX_Check(dx, IDC_TEXT_HIDE_HOST, m_nHideHostWindow);
}

BOOL c_text::OnInitDialog() {
  CDialog::OnInitDialog();
  WCHAR setting[kSettingLength] = {};
  // A missing key or file gives the default "1", so the host window is hidden during capture by
  // default.
  GetPrivateProfileStringW(u"main", u"m_showmain", u"1", setting, kSettingLength, kSettingsFile);
  m_nHideHostWindow = _wtoi(setting);
  InitCaptureButtonCaption();
  m_strText = kIntroduction;
  UpdateData(FALSE);
  return TRUE;
}

void c_text::InitCaptureButtonCaption() {
  m_captureButton.SetWindowText(HostUsesChinese() ? u"从文本对象中读取" : u"Read from textshape");
  UpdateData(FALSE);
}

void c_text::RelabelTextPage() {
  CRightView* options = g_pMainFrame ? g_pMainFrame->m_pRightView : nullptr;
  if (options == nullptr) return;
  // A non-zero value means English.
  const bool english = FollowUiLanguage(*options) != 0;
  m_captureButton.SetWindowText(english ? u"ScreenShot to TEXT" : u"截屏识别 文本");
  m_encodingInfoLabel.ShowWindow(SW_SHOW);
  UpdateData(FALSE);
}

void c_text::OnTextChange() {
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->RenderQr();
}

void c_text::OnCaptureAndRecognise() {
  if (m_pMainFrame == nullptr) return;
  UpdateData(TRUE);
  DeleteFileW(kCaptureFile);
  // The tool window has no parent of its own: its owner, the host's main window, is the
  // window the command came from.
  CWnd* mainWindow = m_pMainFrame->GetParent();
  CWnd* hostWindow = mainWindow->GetParent();
  const bool hideHost = m_nHideHostWindow != 0 && hostWindow != nullptr;
  if (hideHost) hostWindow->ShowWindow(SW_HIDE);
  mainWindow->ShowWindow(SW_HIDE);
  Sleep(kHideDelay);
  g_pPlugin->RunCaptureDialog();
  if (hideHost) hostWindow->ShowWindow(SW_SHOWNORMAL);
  mainWindow->ShowWindow(SW_SHOW);

  CString text;
  int version = 0, level = 0, mask = 0;
  // The edit receives the text that was read even when the library did not run.
  const bool decoded = DecodeCapturedQr(text, version, level, mask);
  m_strText = text;
  if (decoded) {
    // Selecting items this way tells the lists' owner nothing; the render below uses them.
    CRightView& options = *m_pMainFrame->m_pRightView;
    options.m_levelCombo.SetCurSel(level);
    options.m_versionCombo.SetCurSel(version);
    // Version index v is version v directly. The mask index is the mask plus one because index 0
    // is AUTO, so mask 3 selects index 4.
    options.m_maskCombo.SetCurSel(mask + 1);
  }
  // Writes the text to the edit, then reads the page back before rendering.
  UpdateData(FALSE);
  UpdateData(TRUE);
  m_pMainFrame->RenderQr();
}

bool c_text::DecodeCapturedQr(CString& text, int& version, int& level, int& mask) {
  BeginWaitCursor();
  const RecognisedQr recognised =
      RecogniseQrPicture(DecoderLibraryPath(DecoderKey()), kCapturePicture);
  text = recognised.text;
  // Version, level, mask and the encoding info are set only when the library ran; otherwise the
  // caller's zeros stay.
  if (recognised.libraryRan) {
    version = recognised.version;
    level = recognised.level;
    mask = recognised.mask;
    m_strEncodingInfo = recognised.encodingInfo;
  }
  EndWaitCursor();
  return recognised.libraryRan;
}
