// The command "kqm_totext": rebuilds a text from every curve that "kqm_tocurse" made from one,
// in the selection or, when nothing is selected, on every page of the active document. Each
// new text takes its curve's fill colour; the curve stays, marked with a red fill.
#pragma once

#include <host/host.h>

namespace ostrabel {

// Does nothing without an active document. Raises the host error of a failure in reading the
// selection or in closing the bracket.
void RestoreText(HostApplication& app);

// Rebuilds the text of one curve on the active layer of the curve's page. A failure ends the
// work on this curve and leaves what was done (the curve may be marked without a new text).
void RestoreTextFromCurve(HostApplication& app, HostShape* curve) noexcept;

}  // namespace ostrabel
