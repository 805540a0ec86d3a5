// The framework's own prompts, identified as in the framework. A module's string table may
// hold its own text under the same id; otherwise the framework's English text is used.
#pragma once

#include "afx/cstring.h"

#define AFX_IDP_NO_ERROR_AVAILABLE 0xF006
#define AFX_IDP_INTERNAL_FAILURE 0xF108
#define AFX_IDP_COMMAND_FAILURE 0xF109
#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF111
#define AFX_IDP_PARSE_INT_RANGE 0xF112
#define AFX_IDP_PARSE_REAL_RANGE 0xF113
#define AFX_IDP_PARSE_STRING_SIZE 0xF114

namespace afx {

// The text of prompt `id`: the module's own string if it has one, else the framework's.
CString FrameworkString(UINT id);

}  // namespace afx
