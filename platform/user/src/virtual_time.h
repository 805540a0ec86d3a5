// The desktop's view of the machine's virtual clock.
#pragma once

#include <windef.h>

#include <cstdint>

namespace user {

uint64_t Now();
// The clock as message times show it (milliseconds, wrapping like GetTickCount).
DWORD NowTicks();
void AdvanceTo(uint64_t when);

}  // namespace user
