// What one WorkspaceUpkeepEvent does: the first-run import that a request key asks for, then
// the upkeep that keeps the workspace bar shown while the partner plug-in is installed and
// deletes it while it is not.
#pragma once

#include <host/host.h>

class PartnerPlugin;
class UpkeepRequests;

class WorkspaceUpkeep {
 public:
  explicit WorkspaceUpkeep(HostApplication* app) : m_app(*app) {}

  // Runs the steps in order. A host error of an unguarded step (the first-run import with
  // its lookup and showing, the retry after a re-import) leaves here and ends the event's
  // handling: the request keys stay as they were and the upkeep does not run.
  void Run();

 private:
  // The first-run import when the running version's key asks and the partner is installed;
  // the key is reset after the bar was shown.
  void RunFirstRun(const UpkeepRequests& requests, const PartnerPlugin& partner);
  // The first request test that holds: (r14 and major 14), ..., (r18 and major 18), the
  // major version asked anew for each request set.
  bool VersionRequested(const UpkeepRequests& requests);
  // Shows the bar, importing the workspace again first when the bar cannot be shown.
  void KeepBarShown();
  // Deletes the bar; any failure is dropped.
  void DeleteBar();

  HostApplication& m_app;
};
