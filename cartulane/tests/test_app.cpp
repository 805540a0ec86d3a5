// The test program's application object, as the program has one.
#include <cartulane_app/quillmere_app.h>

CQuillmereApp theApp;
