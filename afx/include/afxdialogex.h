// CDialogEx.
#pragma once

#include "afxwin.h"
