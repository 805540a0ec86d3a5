// The modules of this process as Windows names them: a module handle is the load address
// of a shared object (or of the program) of the dynamic loader.
#pragma once

#include <filesystem>
#include <optional>

#include "windef.h"

namespace kernel {

HMODULE MainModule();
// The module that holds an address, or null.
HMODULE ModuleContaining(const void* address);
// The file a module was loaded from.
std::optional<std::filesystem::path> ModuleFile(HMODULE module);

}  // namespace kernel
