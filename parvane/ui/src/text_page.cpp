#include "parvane/ui/text_page.h"

#include <crt_wide.h>

#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "ui_language.h"

namespace {

constexpr char16_t kSettingsFile[] = u"c:\\pandrel\\qr.ini";
constexpr int kSettingLength = 260;

constexpr char16_t kIntroduction[] =
    u"本识别程序具有自动匹配原二维码参数功能，完美仿制新浪、微信、UC等二维码";

}  // namespace

IMPLEMENT_DYNAMIC(c_text, CDialog)

BEGIN_MESSAGE_MAP(c_text, CDialog)
ON_EN_CHANGE(IDC_TEXT_EDIT, OnTextChange)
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
  const bool english = FollowUiLanguage(*options) != 0;
  m_captureButton.SetWindowText(english ? u"ScreenShot to TEXT" : u"截屏识别 文本");
  m_encodingInfoLabel.ShowWindow(SW_SHOW);
  UpdateData(FALSE);
}

void c_text::OnTextChange() {
  UpdateData(TRUE);
  if (m_pMainFrame) m_pMainFrame->RenderQr();
}
