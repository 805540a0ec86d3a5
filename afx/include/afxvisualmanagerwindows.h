// CMFCVisualManager and CMFCVisualManagerWindows.
#pragma once

#include "afxwin.h"
#include "afx/visual_manager.h"
