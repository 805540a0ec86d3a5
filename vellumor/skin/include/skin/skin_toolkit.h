// The skin toolkit's one piece of state, its default font, and handing a font to a whole tree
// of windows.
#pragma once

#include <windows.h>

// Records the stock DEFAULT_GUI_FONT as the toolkit's default font. Called once at start-up,
// after GDI+ has started.
void InitSkin();

// The default font: what caption items without a font of their own use. Null before InitSkin.
HFONT GetSkinFont();

// Sends WM_SETFONT (no redraw) to every descendant of `window`, deepest first within each
// child; `window` itself gets nothing. A null font means the stock DEFAULT_GUI_FONT.
void SetFontRecursive(HWND window, HFONT font);
