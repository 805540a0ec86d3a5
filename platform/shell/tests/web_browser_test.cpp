// The web browser control: navigation recorded with its host's flags, the history, the
// host's context-menu hook, the placeholder page and what is left after its window goes.
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>
#include <oleauto.h>
#include <shell/records.h>
#include <shell/web_browser.h>

namespace {

// A host that gives fixed flags and answers context menus as told.
class TestHost : public IDocHostUIHandler {
 public:
  // Copied into each navigation record; tests set it before navigating.
  DWORD flags = 0;
  // The value ShowContextMenu returns: S_OK takes the menu, anything else leaves it to the
  // control.
  HRESULT menuAnswer = S_OK;
  int hostInfoCalls = 0;
  int menuCalls = 0;
  POINT lastMenuPoint{};
  // Starts at 1 as the fixture's own hold; tests read how the control's AddRef and Release move
  // it.
  ULONG refs = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDocHostUIHandler) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  // Only counts down and never deletes: host_ is a member of the fixture.
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown*,
                                            IDispatch*) override {
    ++menuCalls;
    EXPECT_EQ(dwID, static_cast<DWORD>(CONTEXT_MENU_DEFAULT));
    lastMenuPoint = *ppt;
    return menuAnswer;
  }
  HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override {
    ++hostInfoCalls;
    // Fails the test if the control did not set cbSize before asking.
    EXPECT_EQ(info->cbSize, sizeof(DOCHOSTUIINFO));
    // Only the flags are filled in; the style-sheet fields stay as the control zeroed them.
    info->dwFlags = flags;
    return S_OK;
  }
};

class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::ResetDesktop();
    shell::ResetShellRecords();
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"BrowserParent";
    RegisterClassW(&wc);
    // A visible parent, so the child window can be painted and clicked.
    parent_ = CreateWindowExW(0, u"BrowserParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 100, 100,
                              400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    // Gives back the reference that CreateWebBrowser handed out.
    if (browser_ != nullptr) browser_->Release();
    desktop::ResetDesktop();
  }

  // The control sits at 10,10 to 210,160 in its parent, which makes it 200 by 150, with control ID
  // 7.
  void Create(IDocHostUIHandler* handler) {
    ASSERT_EQ(shell::CreateWebBrowser(parent_, RECT{10, 10, 210, 160}, 7, handler, &browser_),
              S_OK);
    LONG_PTR hwnd = 0;
    // get_HWND gives the control's own window, which the records and window queries are compared
    // with.
    ASSERT_EQ(browser_->get_HWND(&hwnd), S_OK);
    window_ = reinterpret_cast<HWND>(hwnd);
  }
  HRESULT Navigate(const char16_t* url) {
    BSTR text = SysAllocString(url);
    const HRESULT hr = browser_->Navigate(text, nullptr, nullptr, nullptr, nullptr);
    SysFreeString(text);
    return hr;
  }
  std::u16string Location() {
    BSTR text = nullptr;
    EXPECT_EQ(browser_->get_LocationURL(&text), S_OK);
    // "<null>" tells a null BSTR apart from an empty address.
    std::u16string result = text != nullptr ? std::u16string(text) : u"<null>";
    SysFreeString(text);
    return result;
  }

  TestHost host_;  // outlives the control's window, which TearDown destroys
  HWND parent_ = nullptr;
  HWND window_ = nullptr;
  IWebBrowser2* browser_ = nullptr;
};

TEST_F(WebBrowserTest, IsAChildWindowOfItsClass) {
  Create(nullptr);
  WCHAR name[32] = {};
  GetClassNameW(window_, name, 32);
  EXPECT_EQ(std::u16string(name), shell::kWebBrowserClass);
  EXPECT_EQ(GetParent(window_), parent_);
  EXPECT_EQ(GetDlgCtrlID(window_), 7);
  RECT r;
  GetWindowRect(window_, &r);
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 150);
}

TEST_F(WebBrowserTest, NavigationIsRecordedWithTheHostsFlags) {
  // Any value serves here; it must come back unchanged in the navigation record.
  host_.flags = 0x4400D;
  Create(&host_);
  EXPECT_EQ(Location(), u"");
  ASSERT_EQ(Navigate(u"http://www.example.com/update/qr.html"), S_OK);
  EXPECT_EQ(Location(), u"http://www.example.com/update/qr.html");
  ASSERT_EQ(shell::Navigations().size(), 1u);
  EXPECT_EQ(shell::Navigations()[0].browser, window_);
  EXPECT_EQ(shell::Navigations()[0].url, u"http://www.example.com/update/qr.html");
  EXPECT_EQ(shell::Navigations()[0].hostFlags, 0x4400Du);
  // The host is asked on navigation, not at creation: one page, one call.
  EXPECT_EQ(host_.hostInfoCalls, 1);

  VARIANT url;
  VariantInit(&url);
  url.vt = VT_BSTR;
  url.bstrVal = SysAllocString(u"about:blank");
  // Navigate2 unwraps the VT_BSTR and goes on as Navigate does, which adds a second record.
  EXPECT_EQ(browser_->Navigate2(&url, nullptr, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&url);
  EXPECT_EQ(Location(), u"about:blank");
  EXPECT_EQ(shell::Navigations().size(), 2u);
  VARIANT_BOOL busy = VARIANT_TRUE;
  EXPECT_EQ(browser_->get_Busy(&busy), S_OK);
  EXPECT_EQ(busy, VARIANT_FALSE);
}

TEST_F(WebBrowserTest, BadAddressesAreRefused) {
  Create(nullptr);
  // None of these refused calls may add a navigation record, as checked at the end.
  EXPECT_EQ(browser_->Navigate(nullptr, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(Navigate(u""), E_INVALIDARG);
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = 5;
  EXPECT_EQ(browser_->Navigate2(&number, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(browser_->Navigate2(nullptr, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_TRUE(shell::Navigations().empty());
  EXPECT_EQ(browser_->get_LocationURL(nullptr), E_POINTER);
}

TEST_F(WebBrowserTest, BackAndForwardFollowTheHistory) {
  Create(nullptr);
  // Nothing has been shown yet, so the back list is empty.
  EXPECT_EQ(browser_->GoBack(), E_FAIL);
  Navigate(u"http://a/");
  Navigate(u"http://b/");
  Navigate(u"http://c/");
  // After a, b and c the back list holds a and b; going back moves c onto the forward list.
  EXPECT_EQ(browser_->GoBack(), S_OK);
  EXPECT_EQ(Location(), u"http://b/");
  EXPECT_EQ(browser_->GoBack(), S_OK);
  EXPECT_EQ(Location(), u"http://a/");
  EXPECT_EQ(browser_->GoBack(), E_FAIL);
  EXPECT_EQ(browser_->GoForward(), S_OK);
  EXPECT_EQ(Location(), u"http://b/");
  Navigate(u"http://d/");  // a new page ends the forward list
  // Navigating to d emptied the forward list. The seven records are a, b, c, then b, a, b from
  // going back and forward, then d.
  EXPECT_EQ(browser_->GoForward(), E_FAIL);
  EXPECT_EQ(shell::Navigations().size(), 7u);  // each page shown, going back included
  EXPECT_EQ(shell::Navigations().back().url, u"http://d/");
}

TEST_F(WebBrowserTest, TheHostDecidesAboutTheContextMenu) {
  Create(&host_);
  Navigate(u"http://a/");
  // A right click inside the control; the host must get the same screen point the click was made
  // at.
  desktop::InjectClick(POINT{150, 150}, desktop::MouseButton::Right);
  desktop::PumpMessages();
  EXPECT_EQ(host_.menuCalls, 1);
  EXPECT_EQ(host_.lastMenuPoint.x, 150);
  EXPECT_EQ(host_.lastMenuPoint.y, 150);
  EXPECT_TRUE(shell::BrowserContextMenus().empty());  // S_OK: the host took it

  // S_FALSE succeeds as an HRESULT, yet only S_OK counts as the host taking the menu.
  host_.menuAnswer = S_FALSE;
  desktop::InjectClick(POINT{160, 150}, desktop::MouseButton::Right);
  desktop::PumpMessages();
  EXPECT_EQ(host_.menuCalls, 2);
  ASSERT_EQ(shell::BrowserContextMenus().size(), 1u);
  EXPECT_EQ(shell::BrowserContextMenus()[0].browser, window_);
  EXPECT_EQ(shell::BrowserContextMenus()[0].screen.x, 160);
}

TEST_F(WebBrowserTest, WithoutAHostTheControlShowsItsOwnMenu) {
  Create(nullptr);
  desktop::InjectClick(POINT{150, 150}, desktop::MouseButton::Right);
  desktop::PumpMessages();
  // With no host, the control's own menu is recorded at once.
  EXPECT_EQ(shell::BrowserContextMenus().size(), 1u);
}

TEST_F(WebBrowserTest, ThePageIsFramedUnlessTheHostAsksForNoBorder) {
  Create(&host_);
  // Navigates under the given host flags and returns the top-left pixel; the page inside stays
  // white either way.
  const auto cornerAfterNavigating = [&](DWORD flags) {
    host_.flags = flags;
    Navigate(u"http://a/");
    // UpdateWindow paints what Show invalidated before the pixels are read.
    UpdateWindow(window_);
    HDC dc = GetDC(window_);
    const COLORREF corner = GetPixel(dc, 0, 0);
    // The point (100,140) lies inside the 200 by 150 client area, clear of any border.
    const COLORREF inside = GetPixel(dc, 100, 140);
    ReleaseDC(window_, dc);
    EXPECT_EQ(inside, RGB(255, 255, 255));
    return corner;
  };
  // DOCHOSTUIFLAG_NO3DBORDER leaves the corner white; with no flags the next line finds a border
  // there.
  EXPECT_EQ(cornerAfterNavigating(DOCHOSTUIFLAG_NO3DBORDER), RGB(255, 255, 255));
  EXPECT_NE(cornerAfterNavigating(0), RGB(255, 255, 255));
}

TEST_F(WebBrowserTest, AfterItsWindowIsGoneEveryCallFailsAndTheHostIsReleased) {
  Create(&host_);
  // One reference is the fixture's, the other the control's.
  EXPECT_EQ(host_.refs, 2u);
  // Destroying the parent destroys the control's window, which lets go of the host.
  DestroyWindow(parent_);
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_EQ(host_.refs, 1u);
  EXPECT_EQ(Navigate(u"http://a/"), E_FAIL);
  BSTR text = nullptr;
  EXPECT_EQ(browser_->get_LocationURL(&text), E_FAIL);
  // The out parameter is cleared even though the call fails.
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(browser_->GoBack(), E_FAIL);
  // The refused Navigate added no record.
  EXPECT_TRUE(shell::Navigations().empty());
}

TEST_F(WebBrowserTest, CreationNeedsAParentWindow) {
  // Sentinel that CreateWebBrowser must overwrite with null when it fails.
  IWebBrowser2* browser = reinterpret_cast<IWebBrowser2*>(0x1);
  EXPECT_EQ(shell::CreateWebBrowser(nullptr, RECT{0, 0, 10, 10}, 0, nullptr, &browser),
            E_INVALIDARG);
  EXPECT_EQ(browser, nullptr);
  // A null out pointer gives E_POINTER even with a valid parent.
  EXPECT_EQ(shell::CreateWebBrowser(parent_, RECT{0, 0, 10, 10}, 0, nullptr, nullptr), E_POINTER);
}

TEST_F(WebBrowserTest, AnswersOnlyForItsOwnInterfaces) {
  Create(nullptr);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(browser_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  // QueryInterface added a reference, which is given back here.
  unknown->Release();
  // Sentinel: a refused query must set the out pointer to null.
  void* other = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(browser_->QueryInterface(IID_IDocHostUIHandler, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  UINT count = 7;
  EXPECT_EQ(browser_->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
}

}  // namespace
