// CMFCLinkCtrl, the link button.
#pragma once

#include "afxwin.h"
#include "afx/linkctrl.h"
