// The process's pseudo-random generator as the drawing tools draw from it.
#pragma once

// Seeds the generator with the current time in whole seconds, so two runs within one second
// draw the same numbers.
void SeedWithTime();

// r mod k, r being the generator's next value (0 to 32767). Precondition: k > 0.
int Draw(int k);
