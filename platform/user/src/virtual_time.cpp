/*
 * Reads and advances the machine's virtual millisecond clock; NowTicks keeps only the low 32 bits.
 */
#include "virtual_time.h"

#include <machine/clock.h>

namespace user {

uint64_t Now() {
  return machine::VirtualMilliseconds();
}
DWORD NowTicks() {
  return static_cast<DWORD>(machine::VirtualMilliseconds());
}
void AdvanceTo(uint64_t when) {
  machine::AdvanceClockTo(when);
}

}  // namespace user
