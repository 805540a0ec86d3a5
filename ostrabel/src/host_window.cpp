#include "host_window.h"

namespace ostrabel {

HWND g_hHostWnd = nullptr;

}  // namespace ostrabel
