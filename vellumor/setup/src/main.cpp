// The setup program's entry: the one application object and the framework's start-up.
#include <windows.h>

#include "setup/quernstock_app.h"

CQuernstockApp theApp;

int main() {
  WCHAR commandLine[] = u"";
  return AfxWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
