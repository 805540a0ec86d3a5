// The framework's dialog classes.
#pragma once

#include "afxwin.h"
