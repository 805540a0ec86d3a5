// The random colours the fill tools draw from the process's generator.
#pragma once

#include <host/host.h>

// Blue, green and red drawn in this order, each 60 to 255.
HostColourPtr RandomRgbColour(HostApplication& app);
// Black 0 to 20, then yellow, magenta and cyan, each 0 to 100.
HostColourPtr RandomCmykColour(HostApplication& app);
