// The framework's basic types: objects with run-time class information, exceptions, files,
// text and geometry.
#pragma once

#include <windows.h>

#include "afx/cexception.h"
#include "afx/cfile.h"
#include "afx/cstring.h"
#include "afx/geometry.h"
#include "afx/module_state.h"
#include "afx/object.h"
