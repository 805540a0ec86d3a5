// The test program's application object, as the program has one.
#include "setup/QuernstockApp.h"

CQuernstockApp theApp;
