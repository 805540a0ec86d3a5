/*
 * Answers system colour requests. If a source was set through SetSysColorSource, it gets every
 * index; otherwise a built-in table gives defaults for indices 0 to 30 and 0 for the rest. The
 * source pointer is atomic, so it can be set and read from different threads.
 */
#include "sys_colors.h"

#include <gdi/surface.h>

#include <array>
#include <atomic>

namespace gdi {
namespace {

// Null until a source is set.
std::atomic<SysColorSource> gSource{nullptr};

// The defaults of Windows 7 and later, indexed by COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30).
constexpr std::array<COLORREF, 31> kDefaults = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
    RGB(171, 171, 171), RGB(51, 153, 255),  RGB(255, 255, 255), RGB(240, 240, 240),
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(67, 78, 84),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
    RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240)};

}  // namespace

void SetSysColorSource(SysColorSource source) {
  gSource.store(source);
}

COLORREF SysColor(int index) {
  // A set source also receives out-of-range indices; the table is not consulted.
  if (SysColorSource source = gSource.load()) return source(index);
  // Indices outside the table give 0, which is black.
  if (index < 0 || index >= static_cast<int>(kDefaults.size())) return 0;
  return kDefaults[index];
}

}  // namespace gdi
