// vellumor_skin_demo: the skin toolkit's window on its own, closed by its close item.
#include <afxwin.h>

#include <gdiplus.h>

#include "skin/skin_toolkit.h"
#include "skin_demo_window.h"

namespace {

class CSkinDemoApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // The window lives in this block so it is destroyed before GDI+ is shut down.
    CWinApp::InitInstance();
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    InitSkin();
    {
      CSkinDemoWindow window;
      if (window.Create()) {
        m_pMainWnd = &window;
        window.RunModalLoop();
      }
    }
    Gdiplus::GdiplusShutdown(token_);
    // FALSE ends the application without the framework's message loop; RunModalLoop has already
    // run the window.
    return FALSE;
  }

 private:
  ULONG_PTR token_ = 0;
};

CSkinDemoApp theApp;

}  // namespace

int main() {
  WCHAR commandLine[] = u"";
  // The framework is entered directly with an empty command line.
  return AfxWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
