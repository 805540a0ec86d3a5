// The application object and module state: the framework's message boxes captioned with the
// application's name, the resource module, state switching, and a program's message loop
// that ends with its main window.
#include <desktop/responder.h>
#include <gtest/gtest.h>

#include "test_windows.h"

#include <cstdlib>

namespace {

// Only passes a name to CWinApp, which registers the object as the current application while it
// lives.
class TestApp : public CWinApp {
 public:
  explicit TestApp(LPCWSTR name) : CWinApp(name) {}
};

// The desktop responder records message boxes instead of showing them, and each one is captioned
// with the application's name. A box with no icon style gets the framework's exclamation icon, and
// MB_YESNO gets a question icon.
TEST(Application, MessageBoxesCarryTheApplicationsName) {
  TestApp app(u"www.example.com");
  EXPECT_EQ(AfxGetApp(), &app);
  desktop::ClearMessageBoxes();
  EXPECT_EQ(AfxMessageBox(u"已经有一个程序在运行!", MB_ICONINFORMATION), IDOK);
  EXPECT_EQ(AfxMessageBox(u"Font could not be created!", MB_OK), IDOK);
  // The next box returns this scripted answer instead of IDOK.
  desktop::ScriptMessageBoxAnswer(IDNO);
  EXPECT_EQ(AfxMessageBox(u"Continue?", MB_YESNO), IDNO);
  const auto& boxes = desktop::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption, u"www.example.com");
  EXPECT_EQ(boxes[0].text, u"已经有一个程序在运行!");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_EQ(boxes[1].style,
            static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));  // the framework's default icon
  EXPECT_EQ(boxes[2].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

// With a main window set, that window owns the framework's boxes.
TEST(Application, MessageBoxesAreOwnedByTheMainWindow) {
  TestApp app(u"owner test");
  CWnd main;
  ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                            0, 100, 100, nullptr, nullptr));
  app.m_pMainWnd = &main;
  desktop::ClearMessageBoxes();
  AfxMessageBox(u"hello");
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].owner, main.m_hWnd);
  // Cleared so the app holds no pointer to the window, which is destroyed before it.
  app.m_pMainWnd = nullptr;
}

// Runs with no application object, so the caption falls back to the module's name, which must not
// be empty.
TEST(Application, WithoutAnApplicationTheModulesNameCaptions) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  desktop::ClearMessageBoxes();
  AfxMessageBox(u"no app");
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, std::u16string(AfxGetAppName()));
  EXPECT_FALSE(desktop::MessageBoxes()[0].caption.empty());
}

TEST(Application, ResourcesComeFromTheModuleUnlessRedirected) {
  HINSTANCE own = AfxGetInstanceHandle();
  EXPECT_NE(own, nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), own);
  // This value is only stored and read back, never used as a module.
  HINSTANCE other = reinterpret_cast<HINSTANCE>(0x10000);
  AfxSetResourceHandle(other);
  EXPECT_EQ(AfxGetResourceHandle(), other);
  // Restored so later tests load resources from their own module.
  AfxSetResourceHandle(own);
}

// AFX_MANAGE_STATE makes a module state current for its scope and restores the previous one on
// exit, nesting like a stack.
TEST(Application, ManagedStateIsCurrentOnlyInsideItsScope) {
  AFX_MODULE_STATE borrowed;
  borrowed.m_hCurrentResourceHandle = reinterpret_cast<HINSTANCE>(0x20000);
  {
    AFX_MANAGE_STATE(&borrowed);
    EXPECT_EQ(AfxGetModuleState(), &borrowed);
    EXPECT_EQ(AfxGetResourceHandle(), borrowed.m_hCurrentResourceHandle);
    {
      AFX_MANAGE_STATE(AfxGetStaticModuleState());
      EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    }
    EXPECT_EQ(AfxGetModuleState(), &borrowed);
  }
  EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
}

TEST(Application, LoadStringFindsNothingForAnUnknownId) {
  CString s(u"before");
  // A failed load also empties the string.
  EXPECT_FALSE(s.LoadString(0xFFFE));
  EXPECT_TRUE(s.IsEmpty());
}

// Posting WM_CLOSE in InitInstance makes one of the first messages Run handles close the main
// window, which ends the loop.
class LoopApp : public CWinApp {
 public:
  CWnd window;
  BOOL InitInstance() override {
    if (!window.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                         nullptr, nullptr)) {
      return FALSE;
    }
    m_pMainWnd = &window;
    window.PostMessage(WM_CLOSE);
    return TRUE;
  }
};

TEST(Application, ClosingAProgramsMainWindowEndsItsLoop) {
  LoopApp app;
  EXPECT_EQ(AfxWinMain(AfxGetInstanceHandle(), nullptr, nullptr, SW_SHOW), 0);
  // Destroying the main window clears m_pMainWnd and the wrapper's handle.
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.window.m_hWnd, nullptr);
}

}  // namespace

namespace {

// Replaces the name with a new malloc'ed copy because CWinApp's destructor frees it; returning
// FALSE makes AfxWinMain skip Run.
class RenamingApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CWinApp::InitInstance();
    // The framework's idiom for a new name: free the old copy, assign a heap copy.
    std::free(const_cast<WCHAR*>(m_pszAppName));
    const std::u16string name = u"www.pandrel.example";
    auto* copy = static_cast<WCHAR*>(std::malloc(sizeof(WCHAR) * (name.size() + 1)));
    std::copy_n(name.c_str(), name.size() + 1, copy);
    m_pszAppName = copy;
    AfxMessageBox(u"renamed");
    return FALSE;
  }
};

TEST(Application, AProgramMayRenameItselfTheFrameworksWay) {
  RenamingApp app;
  desktop::ClearMessageBoxes();
  AfxWinMain(AfxGetInstanceHandle(), nullptr, nullptr, SW_SHOW);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  // The caption is read when the box is shown, so it carries the new name.
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"www.pandrel.example");
}

// Run posts WM_QUIT with 0 itself when there is no main window.
TEST(Application, WithoutAMainWindowTheLoopEndsAtOnce) {
  CWinApp app(u"idle");
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
}

}  // namespace
