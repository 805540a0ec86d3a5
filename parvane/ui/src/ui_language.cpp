/*
 * Reads the host's UI language through the plug-in's application object, and turns the options
 * form's Chinese choice into English when the host is not Chinese.
 */
#include "ui_language.h"

#include "parvane/plugin/vg_app_plugin.h"
#include "parvane/ui/right_view.h"

namespace {

constexpr LONG kChinesePrc = 2052;

}  // namespace

bool HostUsesChinese() {
  try {
    return g_pPlugin != nullptr && g_pPlugin->m_pApp &&
           g_pPlugin->m_pApp->GetUiLanguage() == kChinesePrc;
  } catch (const _com_error&) {
    return false;
  }
}

int FollowUiLanguage(CRightView& options) {
  options.UpdateData(TRUE);
  if (options.m_nUiLanguage == 0 && !HostUsesChinese()) options.m_nUiLanguage = 1;
  return options.m_nUiLanguage;
}
