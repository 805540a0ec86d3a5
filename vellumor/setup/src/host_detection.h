// Finding the installed host versions in the local machine's registry.
#pragma once

#include <vector>

#include "host_table.h"

// The Windows version as a small code: 2 for 5.1, 3 for 5.2, 4 for 6.0, 5 for 6.1, 6 for
// 6.2; 0 for any other version and for systems other than NT.
int GetOsVersionCode();

// Fills the table with its ten entries: versions 14 to 19 in the 32-bit registry view, then
// 16 to 19 in the 64-bit view when `osCode` is 4 or more (else four entries not found).
void DetectHostVersions(std::vector<HostEntry>& table, int osCode);
