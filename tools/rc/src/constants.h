// The Windows constants resource scripts use (window, dialog and control styles, ids of the
// standard buttons, languages), with their documented values, so that a script needs no
// system header.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

std::optional<uint32_t> KnownConstant(std::string_view name);

}  // namespace rc
