// Whether GDI+ has been started (and not yet shut down as often).
#pragma once

namespace gdiplus_impl {

bool Started();

}  // namespace gdiplus_impl
