// The framework's extensions: form views, splitters and the rectangle tracker.
#pragma once

#include "afxwin.h"
#include "afx/formview.h"
#include "afx/splitter.h"
#include "afx/tracker.h"
