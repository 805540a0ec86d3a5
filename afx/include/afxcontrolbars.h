// The framework's extended controls and managers: the link button, the shell manager and
// the visual managers.
#pragma once

#include "afxwin.h"
#include "afxlinkctrl.h"
#include "afxshellmanager.h"
#include "afxvisualmanagerwindows.h"
