// The partner plug-in file vellumor_2.cpg, installed in the Plugins or the Plugins64 folder
// under the host's program folder. Its presence decides whether the workspace bar is kept.
#pragma once

#include <host/host.h>

class PartnerPlugin {
 public:
  // Builds both paths, asking the host for its program folder (which ends in a backslash)
  // once for each.
  explicit PartnerPlugin(HostApplication& app);

  // Whether the file exists under Plugins or, tested second, under Plugins64. Each test uses
  // the path's form in the ANSI code page.
  bool IsInstalled() const;

 private:
  _bstr_t m_pluginsPath;
  _bstr_t m_plugins64Path;
};
