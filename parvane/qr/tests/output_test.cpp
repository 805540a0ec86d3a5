// The outputs: the clipboard block byte for byte, the bitmap pasted and centred in the host,
// the vector symbol as one combined black curve in one undo step, and the host error's box.
#include <desktop/responder.h>
#include <hostsim/output/page_raster.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "parvane/qr/qr_clipboard.h"
#include "parvane/qr/qr_error_box.h"
#include "parvane/qr/qr_placement.h"
#include "parvane/qr/qr_preview.h"
#include "parvane/qr/qr_render.h"
#include "plugin_fixture.h"

namespace {

using hostsim::model::Document;
using hostsim::model::Shape;

// The unit code set on the document; each output must leave it unchanged.
constexpr int kInch = 1;
// Pixels per module. Version 1 has 21 modules plus a 4-module quiet zone on each side, which gives
// 29 preview pixels and 29 * 4 = 116 bitmap pixels a side.
constexpr int kModuleSize = 4;

// Copies sizeof(T) bytes at `offset` with memcpy, so header fields at any alignment are read in
// the machine's own byte order.
template <class T>
T Read(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::vector<std::uint8_t> BlockBytes(HGLOBAL block) {
  // Copies the whole block, as long as GlobalSize reports, and unlocks it again. The handle stays
  // with the caller.
  const auto* data = static_cast<const std::uint8_t*>(GlobalLock(block));
  std::vector<std::uint8_t> bytes(data, data + GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

// The CF_DIB block on the clipboard, if any.
std::optional<std::vector<std::uint8_t>> ClipboardDib() {
  // A clipboard that cannot be opened reads as empty, the same as one with no CF_DIB.
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes;
  // The handle returned here belongs to the clipboard, so only its bytes are copied and the handle
  // is never freed.
  if (HANDLE block = GetClipboardData(CF_DIB)) bytes = BlockBytes(block);
  CloseClipboard();
  return bytes;
}

void ClearClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

class QrOutput : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    Attach(18);
    // The clipboard holds data only for an owner window, as the frame is in the tool window.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"QrOutputOwner";
    RegisterClassW(&windowClass);
    owner_ = CreateWindowExW(0, u"QrOutputOwner", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(owner_, nullptr);
    // Every test starts from an empty clipboard, so an absent CF_DIB can only mean the code under
    // test put none there.
    ClearClipboard();
    // The session reads bitmaps back through ClipboardDib, the same reader the tests use.
    session_->SetClipboardReader(ClipboardDib);
    encoder_ = EncodeQrText({1, 1, true, 0, 1}, u"parvane");
    ASSERT_TRUE(encoder_);
    // All the sizes below (21, 29, 116, and so on) rest on "parvane" encoding as version 1.
    ASSERT_EQ(encoder_->chosenVersion, 1);
    // The bitmap builders read the pixels of this drawn preview.
    ASSERT_TRUE(preview_.Draw(*encoder_));
  }
  void TearDown() override {
    // Clears the clipboard so that a block left by one test is never seen by the next.
    ClearClipboard();
    DestroyWindow(owner_);
    PluginFixture::TearDown();
  }

  // The shapes on the active page of the active document.
  std::vector<const Shape*> PageShapes() {
    // Assumes a document is open; callers create one first.
    Document& document = *session_->App().ActiveDocument();
    std::vector<const Shape*> shapes;
    for (auto id : document.Content().PageShapes(document.ActivePage()))
      shapes.push_back(&document.Content().GetShape(id));
    return shapes;
  }

  HWND owner_ = nullptr;
  std::unique_ptr<QrEncoder> encoder_;
  CQrPreview preview_;
};

TEST_F(QrOutput, ClipboardBlockOfVersionOneAtModuleSizeFour) {
  HGLOBAL block = MakeQrDib(preview_, kModuleSize);
  ASSERT_NE(block, nullptr);
  const auto bytes = BlockBytes(block);
  GlobalFree(block);
  // 48 bytes of header: a 40-byte information header and two 4-byte colour entries. 116 one-bit
  // pixels need 15 bytes, which pad to 16 bytes a row.
  ASSERT_EQ(bytes.size(), 48u + 16u * 116u);
  EXPECT_EQ(Read<std::uint32_t>(bytes, 0), 40u);
  // A positive height means the rows are stored bottom-up.
  EXPECT_EQ(Read<std::int32_t>(bytes, 4), 116);
  EXPECT_EQ(Read<std::int32_t>(bytes, 8), 116);
  EXPECT_EQ(Read<std::uint16_t>(bytes, 12), 1);
  EXPECT_EQ(Read<std::uint16_t>(bytes, 14), 1);
  // Compression 0 means the rows are stored uncompressed.
  EXPECT_EQ(Read<std::uint32_t>(bytes, 16), 0u);
  EXPECT_EQ(Read<std::uint32_t>(bytes, 20), 16u * 116u);
  // 3780 pixels a metre is 3780 * 0.0254, about 96 pixels an inch.
  EXPECT_EQ(Read<std::int32_t>(bytes, 24), 3780);
  EXPECT_EQ(Read<std::int32_t>(bytes, 28), 3780);
  EXPECT_EQ(Read<std::uint32_t>(bytes, 32), 0u);
  EXPECT_EQ(Read<std::uint32_t>(bytes, 36), 0u);
  const std::vector<std::uint8_t> colours(bytes.begin() + 40, bytes.begin() + 48);
  // Colour entries are stored blue, green, red, then a reserved byte: entry 0 is black and entry 1
  // is white.
  EXPECT_EQ(colours, (std::vector<std::uint8_t>{0, 0, 0, 0, 255, 255, 255, 0}));
  // Rows bottom-up, most significant bit first, bit 0 black; each module a 4 x 4 square.
  for (int y = 0; y < 116; ++y)
    for (int x = 0; x < 116; ++x) {
      // Image row y is stored at 115 - y. For x = 10 the pixel is in byte 1 under mask 0x80 >> 2 =
      // 0x20.
      const std::uint8_t byte = bytes[48 + static_cast<std::size_t>((115 - y) * 16 + x / 8)];
      const bool black = !(byte & (0x80 >> (x % 8)));
      ASSERT_EQ(black, preview_.IsDark(x / kModuleSize, y / kModuleSize)) << x << "," << y;
    }
}

// Each row of the block is a whole number of 32-bit words: r = ((d + 31) / 32) * 4.
TEST_F(QrOutput, ClipboardRowsAreWholeWordsAtEveryModuleSize) {
  struct {
    int moduleSize;
    std::int32_t side;
    std::size_t rowBytes;
  } cases[] = {{1, 29, 4}, {2, 58, 8}, {6, 174, 24}, {11, 319, 40}, {20, 580, 76}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moduleSize);
    HGLOBAL block = MakeQrDib(preview_, c.moduleSize);
    ASSERT_NE(block, nullptr);
    const auto bytes = BlockBytes(block);
    GlobalFree(block);
    const auto side = static_cast<std::size_t>(c.side);
    ASSERT_EQ(bytes.size(), 48u + c.rowBytes * side);
    EXPECT_EQ(Read<std::int32_t>(bytes, 4), c.side);
    EXPECT_EQ(Read<std::uint32_t>(bytes, 20), c.rowBytes * side);
    for (std::size_t y = 0; y < side; ++y)
      for (std::size_t x = 0; x < side; ++x) {
        const std::uint8_t byte = bytes[48 + (side - 1 - y) * c.rowBytes + x / 8];
        const bool black = !(byte & (0x80 >> (x % 8)));
        ASSERT_EQ(black, preview_.IsDark(static_cast<int>(x) / c.moduleSize,
                                         static_cast<int>(y) / c.moduleSize))
            << x << "," << y;
      }
  }
}

TEST_F(QrOutput, CopyPutsTheBlockOnTheClipboardOnlyForSizesOneToTwenty) {
  // Sizes outside 1 to 20 put nothing on the clipboard, which SetUp left empty.
  for (int size : {0, 21, -3}) {
    CopyQrBitmap(owner_, preview_, size);
    EXPECT_FALSE(ClipboardDib()) << size;
  }
  CopyQrBitmap(owner_, preview_, 2);
  const auto dib = ClipboardDib();
  ASSERT_TRUE(dib);
  // Size 2 gives 58 pixels a side, with rows of 8 bytes.
  EXPECT_EQ(Read<std::int32_t>(*dib, 4), 58);
  EXPECT_EQ(dib->size(), 48u + 8u * 58u);
  CQrPreview empty;
  CopyQrBitmap(owner_, empty, 2);
  // The optional vectors compare by their bytes, so the earlier block must survive unchanged.
  EXPECT_EQ(ClipboardDib(), dib) << "no preview leaves the clipboard alone";
  // None of these refusals shows a box.
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(QrOutput, PlacedBitmapGoesIntoANewDocumentCentredOnTheView) {
  ASSERT_EQ(session_->App().ActiveDocument(), nullptr);
  // The copy comes first because pasting reads the bitmap from the clipboard.
  CopyQrBitmap(owner_, preview_, kModuleSize);
  EnsureQrDocument(*app_);
  Document* document = session_->App().ActiveDocument();
  ASSERT_NE(document, nullptr);
  document->SetUnit(kInch);
  document->SetReferencePoint(3);
  PasteQrBitmap(*app_, owner_);

  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0]->kind, hostsim::model::ShapeKind::Bitmap);
  const auto centre = shapes[0]->box.Centre();
  EXPECT_NEAR(centre.x, document->VisibleArea().Centre().x, 1e-6);
  EXPECT_NEAR(centre.y, document->VisibleArea().Centre().y, 1e-6);
  // 3780 pixels a metre is 3.78 a millimetre, so the box is about 30.69 mm wide.
  EXPECT_NEAR(shapes[0]->box.Width(), 116 / 3.78, 1e-6) << "116 pixels at 3780 pixels a metre";
  EXPECT_EQ(document->ReferencePoint(), 3);
  EXPECT_EQ(document->Unit(), kInch);
  EXPECT_FALSE(ClipboardDib()) << "the clipboard is emptied after";
  // A second call finds the open document and creates no new one.
  EnsureQrDocument(*app_);
  EXPECT_EQ(session_->App().DocumentIds().size(), 1u) << "an open document is used";
}

TEST_F(QrOutput, VectorSymbolIsOneBlackCurveInOneUndoStep) {
  EnsureQrDocument(*app_);
  Document& document = *session_->App().ActiveDocument();
  document.SetUnit(kInch);
  document.SetReferencePoint(5);
  const std::size_t stepsBefore = document.History().Steps().size();
  // The vector output redraws the preview, which comes back 29 pixels a side.
  preview_.Reset(50);
  DrawVectorQr(*plugin_, *encoder_, preview_, kModuleSize);

  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 1u);
  const Shape& shape = *shapes[0];
  EXPECT_EQ(shape.kind, hostsim::model::ShapeKind::Curve);
  EXPECT_EQ(shape.fill.kind, hostsim::model::FillKind::Uniform);
  EXPECT_EQ(shape.fill.uniform, hostsim::model::Colour::Cmyk(0, 0, 0, 100));
  EXPECT_EQ(shape.outline.type, 0);
  const auto bounds = document.Content().Bounds(shape.id);
  // Each module is 4 * 0.254 = 1.016 mm. The finders reach all four edges of the 21-module symbol,
  // while the quiet zone is not drawn.
  EXPECT_NEAR(bounds.Width(), 21 * 1.016, 1e-6) << "the finders span the symbol's 21 modules";
  EXPECT_NEAR(bounds.Height(), 21 * 1.016, 1e-6);
  EXPECT_NEAR(bounds.Centre().x, document.VisibleArea().Centre().x, 1e-6);
  EXPECT_NEAR(bounds.Centre().y, document.VisibleArea().Centre().y, 1e-6);
  EXPECT_EQ(document.Unit(), kInch);
  EXPECT_EQ(document.ReferencePoint(), 5);

  ASSERT_EQ(document.History().Steps().size(), stepsBefore + 1);
  EXPECT_EQ(document.History().Steps().back().name, u"矢量二维码");
  // One undo removes the whole curve, so the output was a single step.
  document.Undo();
  EXPECT_TRUE(PageShapes().empty());

  EXPECT_EQ(preview_.Side(), 29);
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y)
      ASSERT_EQ(preview_.IsDark(x + 4, y + 4),
                encoder_->modules[x * QrEncoder::kMaxModules + y] != 0);
}

// Each dark module of the symbol is black on the page and each light one white, in the
// symbol's own orientation: columns run right, rows run down.
TEST_F(QrOutput, VectorModulesAreWhereTheSymbolsModulesAre) {
  EnsureQrDocument(*app_);
  Document& document = *session_->App().ActiveDocument();
  DrawVectorQr(*plugin_, *encoder_, preview_, kModuleSize);
  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 1u);
  const auto bounds = document.Content().Bounds(shapes[0]->id);
  // The module size in millimetres, and the page is rendered at 8 pixels a millimetre.
  constexpr double kModuleMm = kModuleSize * 0.254;
  constexpr double kPixelsPerMm = 8;
  const auto image = hostsim::output::RenderPage(document, 1, kPixelsPerMm);
  const double pageHeight = static_cast<double>(image.height) / kPixelsPerMm;
  const int count = encoder_->moduleCount;
  ASSERT_NEAR(bounds.Width(), count * kModuleMm, 1e-6);
  for (int x = 0; x < count; ++x)
    for (int y = 0; y < count; ++y) {
      const double pageX = bounds.left + (x + 0.5) * kModuleMm;
      // Samples each module at its centre. The page's y grows upwards, so rows are counted down
      // from the top of the bounds.
      const double pageY = bounds.top - (y + 0.5) * kModuleMm;  // y grows upwards
      const std::uint32_t pixel = image.At(static_cast<int>(pageX * kPixelsPerMm),
                                           static_cast<int>((pageHeight - pageY) * kPixelsPerMm));
      const bool dark = encoder_->modules[x * QrEncoder::kMaxModules + y] != 0;
      // Light modules are not covered by the black curve, so they must render white.
      ASSERT_EQ(pixel, dark ? 0x000000u : 0xFFFFFFu) << "module " << x << "," << y;
    }
}

TEST_F(QrOutput, VectorModuleSizeIsKeptWithinOneToTwenty) {
  EnsureQrDocument(*app_);
  Document& document = *session_->App().ActiveDocument();
  struct Case {
    int moduleSize;
    double moduleMm;
  };
  for (const Case& c :
       {Case{0, 0.254}, Case{-5, 0.254}, Case{1, 0.254}, Case{20, 5.08}, Case{500, 5.08}}) {
    DrawVectorQr(*plugin_, *encoder_, preview_, c.moduleSize);
    const auto shapes = PageShapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(document.Content().Bounds(shapes[0]->id).Width(), 21 * c.moduleMm, 1e-6)
        << c.moduleSize;
    // Undoes the case so the page holds one shape again in the next.
    document.Undo();
  }
}

// Shapes cannot be drawn on a guides layer: the error comes after the bracket opened.
TEST_F(QrOutput, VectorOutputClosesTheBracketOnAHostErrorAndTheBoxShowsIt) {
  EnsureQrDocument(*app_);
  Document& document = *session_->App().ActiveDocument();
  document.SetUnit(kInch);
  auto props = document.Content().Layer(document.ActiveLayer());
  // The rectangle call then fails with E_INVALIDARG after the undo bracket has opened.
  props.guides = true;
  document.Content().SetLayerProps(props);
  std::optional<_com_error> error;
  try {
    DrawVectorQr(*plugin_, *encoder_, preview_, kModuleSize);
  } catch (const _com_error& e) {
    error = e;
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error(), E_INVALIDARG);
  EXPECT_FALSE(document.History().GroupOpen()) << "the bracket is closed";
  EXPECT_EQ(document.Unit(), kInch);
  EXPECT_TRUE(PageShapes().empty());
  // The first square failed; its module, the finder's corner, reached the preview before it.
  for (int px = 0; px < preview_.Side(); ++px)
    for (int py = 0; py < preview_.Side(); ++py)
      ASSERT_EQ(preview_.IsDark(px, py), px == 4 && py == 4) << px << "," << py;

  ShowQrHostError(nullptr, *error);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  // The text joins the error's message, source and description, separated by commas.
  const std::u16string expected = std::u16string(error->ErrorMessage()) + u"," +
                                  static_cast<const WCHAR*>(error->Source()) + u"," +
                                  static_cast<const WCHAR*>(error->Description());
  EXPECT_EQ(desktop::MessageBoxes()[0].text, expected);
  EXPECT_NE(expected.find(u"guides layer"), std::u16string::npos);
}

// Wherever the host fails, from the bracket's opening to its closing, the bracket is closed
// once: its closing starts once, and the undo group is closed unless the closing failed.
TEST_F(QrOutput, VectorOutputClosesTheBracketOnceWhereverTheHostFails) {
  struct {
    const char* failing;
    bool groupClosed;
  } cases[] = {
      {"HostDocument.SaveState(", true},                    // opening, after the group began
      {"HostApplication.SetBatchMode(1)", true},            // opening, later
      {"HostLayer.CreateRectangle(", true},                 // inside
      {"HostDocument.SetDocumentNotifications(1)", false},  // the closing itself
  };
  EnsureQrDocument(*app_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // Makes the named host call fail for this case.
    session_->Failures().Add({c.failing});
    std::vector<std::string> calls;
    // Records the host calls made while the output runs and throws.
    calls = CallsOf([&] {
      EXPECT_THROW(DrawVectorQr(*plugin_, *encoder_, preview_, kModuleSize), _com_error);
    });
    const auto closings =
        std::count(calls.begin(), calls.end(), "HostDocument.SetDocumentNotifications(1)");
    // The closing call runs exactly once, even in the case where the closing call itself fails.
    EXPECT_EQ(closings, 1);
    const auto groupEnds = std::count(calls.begin(), calls.end(), "HostDocument.EndActionGroup()");
    EXPECT_EQ(groupEnds, c.groupClosed ? 1 : 0);
    Document& document = *session_->App().ActiveDocument();
    EXPECT_EQ(document.History().GroupOpen(), !c.groupClosed);
    // When the closing failed, the group is left open; it is ended here so that the next case
    // starts with none open.
    if (document.History().GroupOpen()) document.EndActionGroup();
  }
}

TEST_F(QrOutput, HostErrorBoxJoinsCodeTextSourceAndDescription) {
  // A handle value that is only compared with the box's owner, never used as a window.
  const HWND host = reinterpret_cast<HWND>(0x1234);
  ShowQrHostError(host, _com_error(E_FAIL));
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  const auto& box = desktop::MessageBoxes()[0];
  EXPECT_EQ(box.owner, host);
  // E_FAIL has a message but no source or description, so the last two fields are empty.
  EXPECT_EQ(box.text, u"Unspecified error,,");
  EXPECT_EQ(box.caption, u"请联系Pandrel：");
  EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONINFORMATION | MB_OK));
}

}  // namespace
