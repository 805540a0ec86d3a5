// The C++ source that carries compiled resources into a module: one byte array per
// resource and a table registered with the kernel (machine/resources.h) when the module
// is loaded.
#pragma once

#include <string>
#include <vector>

#include "resource.h"

namespace rc {

std::string EmitCpp(const std::vector<CompiledResource>& resources, const std::string& scriptName);

}  // namespace rc
