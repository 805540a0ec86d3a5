/*
 * Returns the active document, raising E_POINTER when the host has none.
 */
#include "active_document.h"

namespace ostrabel {

HostDocumentPtr ActiveDocument(HostApplication& app) {
  HostDocumentPtr document = app.GetActiveDocument();
  if (!document) _com_issue_error(E_POINTER);
  return document;
}

}  // namespace ostrabel
