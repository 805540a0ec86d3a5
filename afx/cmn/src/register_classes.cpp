/*
 * Passes the ICC_ flags, together with the structure's size, to InitCommonControlsEx.
 */
#include "register_classes.h"

namespace afx::cmn {

void RegisterClasses(DWORD classes) {
  const INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), classes};
  InitCommonControlsEx(&icc);
}

}  // namespace afx::cmn
