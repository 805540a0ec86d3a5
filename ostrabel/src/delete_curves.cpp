#include "delete_curves.h"

#include "command_scope.h"
#include "texts.h"
#include "tool_operation.h"

namespace ostrabel {

void DeleteOldCurves(HostApplication& app) {
  if (!app.GetActiveDocument()) return;
  const Scope scope = ScopeOfCommand(app);
  // Held until the bracket is closed; nothing is called on it.
  IUnknownPtr keepAlive;
  try {
    BeginToolOperation(app, kUndoDeleteCurves);
    keepAlive = app.GetKeepAliveObject();
    CollectShapes(app, scope, kCurvesFromTexts)->Delete();
  } catch (...) {
  }
  EndToolOperation(app);
}

}  // namespace ostrabel
