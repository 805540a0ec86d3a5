// The C run-time's pseudo-random generator as Windows programs get it: a linear
// congruential generator per thread, seeded with 1, giving values 0 to 32767. It takes the
// place of the C library's rand and srand in every program that links the kernel, so the
// draws of the drawing tools come out as they would on Windows.
#include <cstdlib>

namespace {
thread_local unsigned int holdRand = 1;
}

extern "C" {

void srand(unsigned int seed) noexcept {
  holdRand = seed;
}

int rand(void) noexcept {
  holdRand = holdRand * 214013u + 2531011u;
  return static_cast<int>((holdRand >> 16) & 0x7FFF);
}

}  // extern "C"
