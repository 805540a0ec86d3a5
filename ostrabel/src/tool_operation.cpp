/*
 * Opens and closes the bracket. The undo group is opened first and closed last, so every change
 * between the two calls, including the state restore, falls in one undo step.
 */
#include "tool_operation.h"

#include "active_document.h"

namespace ostrabel {

namespace {

constexpr const char* kSavedStateTag = "kqm";
constexpr LONG kMillimetres = 3;

}  // namespace

bool BeginToolOperation(HostApplication& app, const char* name) {
  if (!app.GetActiveDocument()) return false;
  ActiveDocument(app)->BeginActionGroup(name);
  ActiveDocument(app)->SaveState(kSavedStateTag);
  ActiveDocument(app)->GetUnitPair()->SetSecondUnit(kMillimetres);
  ActiveDocument(app)->GetUnitPair()->SetFirstUnit(kMillimetres);
  ActiveDocument(app)->SetUnit(kMillimetres);
  app.SetBatchMode(VARIANT_TRUE);
  app.SetNotifications(VARIANT_FALSE);
  ActiveDocument(app)->SaveState("");
  ActiveDocument(app)->SetDocumentNotifications(VARIANT_FALSE);
  return true;
}

// Reverses Begin's settings, turning notifications back on first, and refreshes the windows once
// batch mode is off.
void EndToolOperation(HostApplication& app) {
  ActiveDocument(app)->SetDocumentNotifications(VARIANT_TRUE);
  ActiveDocument(app)->RestoreState(kSavedStateTag);
  app.SetNotifications(VARIANT_TRUE);
  app.SetBatchMode(VARIANT_FALSE);
  app.RefreshWindows();
  ActiveDocument(app)->EndActionGroup();
}

}  // namespace ostrabel
