// Skin pictures come from the program's own "PNG" resources, never from disk.
#pragma once

#include <windows.h>

#include <gdiplus.h>

// Makes a GDI+ picture of the "PNG" resource `id` of the current resource module. False, with
// `picture` untouched, when the resource is missing or cannot be loaded. Data that GDI+
// cannot decode still gives a picture whose GetLastStatus reports the failure. The caller
// owns the picture.
bool LoadPngResource(UINT id, Gdiplus::Image*& picture);
