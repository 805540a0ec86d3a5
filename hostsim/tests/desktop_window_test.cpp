// The host's main window on the desktop: its handle, what it paints, and pasting from the
// desktop's clipboard.
#include <desktop/reset.h>
#include <desktop/screenshot.h>
#include <gdi/surface.h>
#include <gdi_testing/picture.h>
#include <machine/scoped_prefix.h>

#include <cstring>
#include <fstream>

#include "com_test_support.h"
#include "hostsim/desktop/main_window.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/painting.h"

namespace hostsim::desktop {
namespace {

// Each test builds a MainWindow over the fixture's session. The desktop is reset before and after
// every test, so windows, clipboard and surface contents from one test do not carry into the next.
class MainWindowTest : public com::HostFixture {
 protected:
  void SetUp() override { ::desktop::ResetDesktop(); }
  void TearDown() override { ::desktop::ResetDesktop(); }

  // The screen point at the middle of the window's client area.
  static POINT ClientCentre(HWND hwnd) {
    // GetClientRect gives client coordinates with the origin at the top-left, so right / 2 and
    // bottom / 2 is the middle. ClientToScreen then turns it into the screen point that
    // GetSurfacePixel reads.
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT centre{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &centre);
    return centre;
  }

  // Puts a packed DIB on the desktop's clipboard.
  static void CopyDib(HWND owner, const std::vector<std::uint8_t>& dib) {
    // EmptyClipboard makes owner the clipboard owner. After a successful SetClipboardData the
    // clipboard owns the moveable block, so it is not freed here.
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    EXPECT_TRUE(SetClipboardData(CF_DIB, block));
    CloseClipboard();
  }
};

TEST_F(MainWindowTest, TheHostReportsItsWindowsHandle) {
  // The host reports handle 0 while no MainWindow exists. It reports 0 again once the window is
  // destroyed at the end of the inner scope.
  EXPECT_EQ(app_->GetMainWindow()->GetHandle(), 0);
  {
    MainWindow window(session_);
    ASSERT_TRUE(IsWindow(window.Handle()));
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    const LONG handle = app_->GetMainWindow()->GetHandle();
    // The handle arrives as a 32-bit LONG, so it is widened through uintptr_t before it is
    // compared with the real HWND.
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle)), window.Handle());
    WCHAR title[64] = {};
    GetWindowTextW(window.Handle(), title, 64);
    EXPECT_EQ(std::u16string(title), u"Drawing host 18.0");
  }
  EXPECT_EQ(app_->GetMainWindow()->GetHandle(), 0);
}

TEST_F(MainWindowTest, PaintsTheActivePage) {
  MainWindow window(session_);
  const POINT centre = ClientCentre(window.Handle());
  EXPECT_EQ(gdi::GetSurfacePixel(centre), 0x00A0A0A0u);  // no document: the pasteboard

  app_->CreateDocument();
  model::Document& doc = *session_->App().ActiveDocument();
  const model::ShapeId r = model::CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 210, 297);
  model::ApplyUniformFill(doc, r, model::Colour::Rgb(255, 0, 0));
  // The pixel changes only after Refresh. RefreshWindowsRepaintsIt shows that a model change alone
  // leaves the old picture on screen.
  window.Refresh();
  EXPECT_EQ(gdi::GetSurfacePixel(centre), RGB(255, 0, 0));
  WCHAR title[64] = {};
  GetWindowTextW(window.Handle(), title, 64);
  // rfind with start 0 can only match at position 0, so this checks that the title starts with the
  // host name and a dash once a document is open.
  EXPECT_EQ(std::u16string(title).rfind(u"Drawing host 18.0 - ", 0), 0u);

  model::ApplyUniformFill(doc, r, model::Colour::Rgb(0, 0, 255));
  window.Refresh();
  EXPECT_EQ(gdi::GetSurfacePixel(centre), RGB(0, 0, 255));
}

TEST_F(MainWindowTest, RefreshWindowsRepaintsIt) {
  MainWindow window(session_);
  const POINT centre = ClientCentre(window.Handle());
  app_->CreateDocument();
  model::Document& doc = *session_->App().ActiveDocument();
  const model::ShapeId r = model::CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 210, 297);
  model::ApplyUniformFill(doc, r, model::Colour::Rgb(0, 0, 255));
  // Changing the fill in the model leaves the old pixels on screen. Only the application's
  // RefreshWindows call brings the blue through.
  EXPECT_NE(gdi::GetSurfacePixel(centre), RGB(0, 0, 255)) << "not yet repainted";
  app_->RefreshWindows();
  EXPECT_EQ(gdi::GetSurfacePixel(centre), RGB(0, 0, 255));
}

TEST_F(MainWindowTest, ScreenshotsShowTheDrawing) {
  // ScopedPrefix supplies the scratch Root() directory that the screenshot file is written into.
  machine::ScopedPrefix prefix;
  MainWindow window(session_);
  app_->CreateDocument();
  model::Document& doc = *session_->App().ActiveDocument();
  model::ApplyUniformFill(doc, model::CreateEllipse(doc, doc.ActiveLayer(), 50, 100, 150, 200),
                          model::Colour::Rgb(0, 128, 0));
  window.Refresh();
  const auto path = prefix.Root() / "host.png";
  ASSERT_TRUE(::desktop::SaveScreenshot(window.Handle(), path));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file's eight-byte signature carries the letters PNG at bytes 1 to 3. This checks the
  // file format before the picture is decoded.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  const auto shot = gdi_testing::ReadPicture(path);
  ASSERT_TRUE(shot.has_value());
  ASSERT_GT(shot->width, 0);
  ASSERT_GT(shot->height, 0);
  // More than 500 pixels of the ellipse's exact fill colour show that the 100 x 100 ellipse itself
  // reached the screenshot.
  EXPECT_GT(shot->Count(RGB(0, 128, 0)), 500) << "the green ellipse";
}

TEST_F(MainWindowTest, PasteReadsTheDesktopClipboard) {
  MainWindow window(session_);
  app_->CreateDocument();
  EXPECT_EQ(com::RaisedCode([&] { app_->GetActiveLayer()->Paste(); }),
            E_FAIL);  // the clipboard is empty

  // The packed DIB is a 40-byte BITMAPINFOHEADER followed by one 24-bit pixel. The header gives
  // size 40, width 1, height 1, one plane, 24 bits and no compression. The 3-byte row is padded to
  // 4 bytes, hence 40 + 4.
  std::vector<std::uint8_t> dib(40 + 4, 0);
  dib[0] = 40, dib[4] = 1, dib[8] = 1, dib[12] = 1, dib[14] = 24;
  // DIB pixels are stored blue, green, red, so byte 42 is the red channel. The decoded RGBA
  // therefore has 255 first and 0 third.
  dib[42] = 255;
  CopyDib(window.Handle(), dib);
  HostShapeRangePtr pasted = app_->GetActiveLayer()->Paste();
  ASSERT_EQ(pasted->GetCount(), 1);
  // GetId returns the host's numeric id. Cast back to a ShapeId, it finds the stored bitmap in the
  // model.
  const auto id = static_cast<model::ShapeId>(pasted->GetFirstShape()->GetId());
  const model::Shape& bitmap = session_->App().ActiveDocument()->Content().GetShape(id);
  ASSERT_TRUE(bitmap.bitmap);
  EXPECT_EQ(bitmap.bitmap->rgba[0], 255);  // red
  EXPECT_EQ(bitmap.bitmap->rgba[2], 0);

  OpenClipboard(window.Handle());  // a clipboard kept open by another window pastes nothing
  // Paste fails with E_FAIL while the clipboard is held open here.
  EXPECT_EQ(com::RaisedCode([&] { app_->GetActiveLayer()->Paste(); }), E_FAIL);
  CloseClipboard();
}

}  // namespace
}  // namespace hostsim::desktop
