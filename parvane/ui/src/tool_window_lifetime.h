// The end of the tool window, which otherwise lives as long as the library.
#pragma once

// Removes the hook and destroys the window with its frame and views, which delete
// themselves; the next command makes a new window. Nothing happens without a window.
void DestroyToolWindow();
