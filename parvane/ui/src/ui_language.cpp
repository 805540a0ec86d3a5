#include "ui_language.h"

#include "parvane/plugin/vg_app_plugin.h"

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
