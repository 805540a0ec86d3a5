// The HTML view, which hosts the web browser control.
#pragma once

#include "afxext.h"
#include "afx/htmlview.h"
