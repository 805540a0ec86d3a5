/*
 * Maps a host major version to its workspace file, imports that file through the workspace
 * manager, and looks the maker's bar up by name.
 */
#include "workspace_bar.h"

const char* WorkspaceFileFor(long major) {
  // Any major below 17 gets rbw7.xslt, including 13 and lower, and anything above 17 falls to
  // rbw8.cdws.
  if (major < 17) return "c:\\pandrel\\rbw7.xslt";
  if (major == 17) return "c:\\pandrel\\rbw7.cdws";
  return "c:\\pandrel\\rbw8.cdws";
}

void ImportVersionWorkspace(HostApplication& app) {
  const _bstr_t path(WorkspaceFileFor(app.GetMajorVersion()));
  HostWorkspaceManagerPtr manager(app.GetWorkspaceManager());
  manager->ImportWorkspace(path);
}

namespace {

// The collection lives only for the lookup.
HostCommandBarPtr LookUpBar(HostApplication& app) {
  HostCommandBarsPtr bars(app.GetCommandBars());
  return bars->GetItem(_variant_t(kWorkspaceBarName));
}

}  // namespace

HostCommandBarPtr FindWorkspaceBar(HostApplication& app) {
  HostCommandBarPtr bar = LookUpBar(app);
  // A lookup that returns null instead of failing is raised as E_POINTER, so the caller's arrow
  // never runs on an empty pointer.
  if (!bar) _com_issue_error(E_POINTER);
  return bar;
}
