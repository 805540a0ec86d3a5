// The active document, fetched afresh for each step that needs it.
#pragma once

#include <host/host.h>

namespace ostrabel {

// Raises E_POINTER when no document is active.
HostDocumentPtr ActiveDocument(HostApplication& app);

}  // namespace ostrabel
