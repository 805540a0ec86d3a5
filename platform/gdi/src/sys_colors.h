// System colours as GDI sees them: asked of the desktop through gdi::SetSysColorSource.
#pragma once

#include <windef.h>

namespace gdi {

COLORREF SysColor(int index);

}  // namespace gdi
