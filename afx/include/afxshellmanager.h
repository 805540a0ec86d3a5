// CShellManager.
#pragma once

#include "afxwin.h"
#include "afx/shell_manager.h"
