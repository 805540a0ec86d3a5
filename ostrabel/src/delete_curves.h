// The command "kqm_delcurve": deletes every curve made from a text, in the selection or, when
// nothing is selected, on every page of the active document, as one undo step "删除曲线".
#pragma once

#include <host/host.h>

namespace ostrabel {

// Does nothing without an active document; shows nothing. Raises the host error of a failure
// in reading the selection or in closing the bracket.
void DeleteOldCurves(HostApplication& app);

}  // namespace ostrabel
