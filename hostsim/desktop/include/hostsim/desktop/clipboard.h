// The bitmap on the desktop's clipboard, as the host pastes it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hostsim::desktop {

// A copy of the clipboard's CF_DIB block; none when the clipboard holds no such block or
// another window keeps it open.
std::optional<std::vector<std::uint8_t>> ClipboardDib();

}  // namespace hostsim::desktop
