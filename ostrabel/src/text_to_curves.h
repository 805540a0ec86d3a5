// The command "kqm_tocurse": on every page of the active document, ellipses, dimensions and
// texts become curves, as one undo step; each curve made from a text keeps in its object data
// what is needed to rebuild the text. A message box then tells how many texts were handled.
#pragma once

#include <host/host.h>

namespace ostrabel {

// Does nothing without an active document. Raises the host error of a failure in making the
// document's data fields or in closing the bracket; the conversions themselves never do.
void ConvertTextToCurves(HostApplication& app);

}  // namespace ostrabel
