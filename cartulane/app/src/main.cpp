// The program's entry: the one application object and the framework's start-up.
#include <windows.h>

#include "cartulane_app/quillmere_app.h"

CQuillmereApp theApp;

int main() {
  WCHAR commandLine[] = u"";
  return AfxWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
