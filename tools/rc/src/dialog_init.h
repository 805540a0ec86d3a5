// The layout of dialog initialisation data (DLGINIT), as the framework reads it: records of
// a control id (16 bits), a message (16 bits), a byte count (32 bits) and that many bytes,
// ended by a zero control id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// What keeps the framework from reading `data`, or nothing when it reads it to its end: a
// mistake here would otherwise only show when the dialog fails to open.
std::optional<std::string> DialogInitProblem(const std::vector<uint8_t>& data);

}  // namespace rc
