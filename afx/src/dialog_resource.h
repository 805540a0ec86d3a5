// Dialog templates of the framework's resource module, as copies the framework may adjust.
#pragma once

#include <windows.h>

#include <vector>

namespace afx {

// A copy of dialog template `name` (a DLGTEMPLATE or DLGTEMPLATEEX); empty when missing.
std::vector<DWORD> LoadDialogTemplate(LPCWSTR name);
// The style and extended style fields of a template copy (at least 16 bytes long).
DWORD& TemplateStyle(std::vector<DWORD>& dialogTemplate);
DWORD& TemplateExStyle(std::vector<DWORD>& dialogTemplate);

}  // namespace afx
