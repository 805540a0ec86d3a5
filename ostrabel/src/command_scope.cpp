/*
 * Chooses the selection as scope when it holds at least one shape, otherwise every page.
 */
#include "command_scope.h"

#include "active_document.h"

namespace ostrabel {

Scope ScopeOfCommand(HostApplication& app) {
  return ActiveDocument(app)->GetSelectionInfo()->GetCount() >= 1 ? Scope::Selection
                                                                  : Scope::AllPages;
}

}  // namespace ostrabel
