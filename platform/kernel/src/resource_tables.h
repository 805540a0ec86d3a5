// The resource tables the loaded modules registered, and look-ups in them.
#pragma once

#include "machine/resources.h"
#include "windef.h"

namespace kernel {

// Finds a resource of a module by type and name (numbers, "#123" or names without regard
// to case). Prefers `language`, then the neutral language, then any; a language of
// 0xFFFF takes the first. Sets ERROR_RESOURCE_DATA_NOT_FOUND, ..._TYPE_... or
// ..._NAME_NOT_FOUND and returns null when it is not there.
const machine::Resource* FindModuleResource(HMODULE module, LPCWSTR type, LPCWSTR name,
                                            WORD language);

}  // namespace kernel
