/*
 * Checks for the partner plug-in file using two paths built once, at construction, from the host's
 * program folder; each IsInstalled call tests them on disk again.
 */
#include "partner_plugin.h"

#include <windows.h>

namespace {

bool FileExists(const _bstr_t& path) {
  const char* ansi = static_cast<const char*>(path);
  // A path with no ANSI form counts as absent, and GetFileAttributesA also succeeds for a folder
  // of that name.
  return ansi && GetFileAttributesA(ansi) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

PartnerPlugin::PartnerPlugin(HostApplication& app)
    : m_pluginsPath(app.GetProgramFolder() + _bstr_t("Plugins\\vellumor_2.cpg")),
      m_plugins64Path(app.GetProgramFolder() + _bstr_t("Plugins64\\vellumor_2.cpg")) {}

bool PartnerPlugin::IsInstalled() const {
  return FileExists(m_pluginsPath) || FileExists(m_plugins64Path);
}
