// The test program's application object, as the program has one.
#include "setup/quernstock_app.h"

CQuernstockApp theApp;
