/*
 * Runs one upkeep pass: it reads the keys, builds the partner paths, tries the first-run import,
 * then shows or deletes the bar depending on the partner file. Only the first show in KeepBarShown
 * and the deletion swallow host errors.
 */
#include "workspace_upkeep.h"

#include "partner_plugin.h"
#include "upkeep_requests.h"
#include "workspace_bar.h"

namespace {

void ShowWorkspaceBar(HostApplication& app) {
  FindWorkspaceBar(app)->SetVisible(VARIANT_TRUE);
}

}  // namespace

void WorkspaceUpkeep::Run() {
  const UpkeepRequests requests = UpkeepRequests::Read();
  const PartnerPlugin partner(m_app);
  RunFirstRun(requests, partner);
  if (partner.IsInstalled()) {
    KeepBarShown();
  } else {
    DeleteBar();
  }
}

void WorkspaceUpkeep::RunFirstRun(const UpkeepRequests& requests, const PartnerPlugin& partner) {
  if (!VersionRequested(requests) || !partner.IsInstalled()) return;
  ImportVersionWorkspace(m_app);
  ShowWorkspaceBar(m_app);
  for (long major = UpkeepRequests::kFirstVersion; major <= UpkeepRequests::kLastVersion; ++major) {
    // This runs after the bar was shown, so a failed import or show leaves the key asking. The
    // version is asked once for each key that asks.
    if (requests.Asks(major) && m_app.GetMajorVersion() == major) UpkeepRequests::Reset(major);
  }
}

bool WorkspaceUpkeep::VersionRequested(const UpkeepRequests& requests) {
  for (long major = UpkeepRequests::kFirstVersion; major <= UpkeepRequests::kLastVersion; ++major) {
    // The version is asked only for keys that ask, and the loop stops at the first match: x5 and
    // x8 on version 18 cost two calls.
    if (requests.Asks(major) && m_app.GetMajorVersion() == major) return true;
  }
  return false;
}

void WorkspaceUpkeep::KeepBarShown() {
  try {
    ShowWorkspaceBar(m_app);
    return;
  } catch (...) {
    // The collection, the bar or the showing failed: the workspace is imported again below.
  }
  // This is reached only after the first show failed; the second show is unguarded, so a re-import
  // that brings no bar ends the event.
  ImportVersionWorkspace(m_app);
  ShowWorkspaceBar(m_app);
}

void WorkspaceUpkeep::DeleteBar() {
  try {
    FindWorkspaceBar(m_app)->Delete();
  } catch (...) {
    // No such bar, or the host refused: nothing to keep away then.
  }
}
