/*
 * Thin wrappers over the C library's srand and rand.
 */
#include "tool_random.h"

#include <cstdlib>
#include <ctime>

void SeedWithTime() {
  srand(static_cast<unsigned>(time(nullptr)));
}

int Draw(int k) {
  return rand() % k;
}
