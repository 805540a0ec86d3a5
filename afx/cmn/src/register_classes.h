// The control classes must exist before a control is created; the framework registers
// them on first use, as it does for its own window classes.
#pragma once

#include <commctrl.h>

namespace afx::cmn {

// Registers the common-control classes that `classes` (ICC_*) names.
void RegisterClasses(DWORD classes);

}  // namespace afx::cmn
