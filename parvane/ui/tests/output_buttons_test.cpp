// The three output buttons of the options form: the clipboard bitmap, the pasted bitmap and
// the vector symbol, each from the symbol of the selected tab, and the host error's box.
#include <desktop/input.h>
#include <desktop/responder.h>
#include <hostsim/desktop/clipboard.h>

#include <cstring>

#include "parvane/ui/resource.h"
#include "symbol_reader.h"
#include "tool_window_fixture.h"

namespace {

using hostsim::model::Document;
using hostsim::model::Shape;

constexpr int kMillimetres = 3;
constexpr int kInch = 1;

// SetUp leaves every test with the window open on the free-text tab holding "parvane": a 29-module
// symbol, module size 4, so all three buttons are enabled.
class OutputButtons : public ToolWindowFixture {
 protected:
  void SetUp() override {
    ToolWindowFixture::SetUp();
    Open();
    ClickTab(CBottomView::kTextTab);
    SetFreeText(u"parvane");
    ASSERT_TRUE(Frame().m_bHaveSymbol);
  }
  void Press(int buttonId) {
    // Asserting first turns a disabled button into a failure rather than a click that does
    // nothing.
    ASSERT_TRUE(Enabled(buttonId));
    Click(*Options().GetDlgItem(buttonId));
  }
  // Dereferences the active document, so it may only be called after an output has made one;
  // shapes come in page order, earlier outputs first.
  std::vector<const Shape*> PageShapes() {
    Document& document = *session_->App().ActiveDocument();
    std::vector<const Shape*> shapes;
    for (auto id : document.Content().PageShapes(document.ActivePage()))
      shapes.push_back(&document.Content().GetShape(id));
    return shapes;
  }
  static std::int32_t Width(const std::vector<std::uint8_t>& dib) {
    std::int32_t width = 0;
    // Reads biWidth, which sits four bytes into the BITMAPINFOHEADER that starts a packed DIB.
    std::memcpy(&width, dib.data() + 4, sizeof width);
    return width;
  }
};

TEST_F(OutputButtons, CopyPutsTheModuleSizedBitmapOnTheClipboard) {
  Press(IDC_COPY_BITMAP);
  auto dib = hostsim::desktop::ClipboardDib();
  ASSERT_TRUE(dib);
  EXPECT_EQ(Width(*dib), 116);
  // 48 bytes are the 40-byte header plus two 4-byte palette entries of a 1-bit bitmap; a 116-pixel
  // row needs 15 bytes, padded to 16, for each of 116 rows.
  EXPECT_EQ(dib->size(), 48u + 16u * 116u);

  // Module size 2 gives 29 * 2 = 58 pixels; the copy reads the field's text without the focus
  // leaving it.
  Options().GetDlgItem(IDC_MODULE_SIZE)->SetWindowText(u"2");
  Press(IDC_COPY_BITMAP);
  dib = hostsim::desktop::ClipboardDib();
  ASSERT_TRUE(dib);
  EXPECT_EQ(Width(*dib), 58);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(OutputButtons, PlaceMakesADocumentPastesTheBitmapAndEmptiesTheClipboard) {
  ASSERT_EQ(session_->App().ActiveDocument(), nullptr);
  Press(IDC_PLACE_BITMAP);
  ASSERT_NE(session_->App().ActiveDocument(), nullptr);
  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0]->kind, hostsim::model::ShapeKind::Bitmap);
  // The paste leaves the clipboard empty afterwards.
  EXPECT_FALSE(hostsim::desktop::ClipboardDib());
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(OutputButtons, VectorIsOneBlackCurveInOneUndoStepWithUnitsKept) {
  Press(IDC_PLACE_BITMAP);  // a document exists; its units are inches
  Document& document = *session_->App().ActiveDocument();
  // Inches are set so the checks below can see that the vector output leaves the document's unit
  // as it found it.
  document.SetUnit(kInch);
  const std::size_t stepsBefore = document.History().Steps().size();
  Press(IDC_MAKE_VECTOR);

  CString caption;
  Form().GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"Zindrel   最好的CorelDRAW parvane生成器"));
  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 2u);
  const Shape& vector = *shapes[1];
  EXPECT_EQ(vector.kind, hostsim::model::ShapeKind::Curve);
  EXPECT_EQ(vector.fill.uniform, hostsim::model::Colour::Cmyk(0, 0, 0, 100));
  EXPECT_EQ(vector.outline.type, 0);
  // 21 is the module count of version 1, so the margin is not drawn; each module is expected 1.016
  // wide in inches.
  EXPECT_NEAR(document.Content().Bounds(vector.id).Width(), 21 * 1.016, 1e-6);
  EXPECT_EQ(document.Unit(), kInch);
  // The whole vector symbol is one history step, under the name checked next.
  ASSERT_EQ(document.History().Steps().size(), stepsBefore + 1);
  EXPECT_EQ(document.History().Steps().back().name, u"矢量二维码");
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString(u"(1)"));
  EXPECT_TRUE(Enabled(IDC_MAKE_VECTOR));
  EXPECT_EQ(TextOf(IDC_RESOLUTION), CString(u"116 * 116"));
  EXPECT_NE(document.Unit(), kMillimetres);
}

TEST_F(OutputButtons, VectorMakesADocumentWhenNoneIsOpen) {
  ASSERT_TRUE(session_->App().DocumentIds().empty());
  Press(IDC_MAKE_VECTOR);
  ASSERT_EQ(session_->App().DocumentIds().size(), 1u);
  ASSERT_NE(session_->App().ActiveDocument(), nullptr);
  const auto shapes = PageShapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0]->kind, hostsim::model::ShapeKind::Curve);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
  // An open document is used: the next symbol goes into it.
  Press(IDC_MAKE_VECTOR);
  // The second press reuses the open document instead of making another.
  EXPECT_EQ(session_->App().DocumentIds().size(), 1u);
  EXPECT_EQ(PageShapes().size(), 2u);
}

TEST_F(OutputButtons, AHostErrorIsShownInTheBoxOwnedByTheHostWindow) {
  Press(IDC_PLACE_BITMAP);
  Document& document = *session_->App().ActiveDocument();
  auto props = document.Content().Layer(document.ActiveLayer());
  props.guides = true;  // no shapes can be drawn there
  document.Content().SetLayerProps(props);
  Press(IDC_MAKE_VECTOR);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"请联系Pandrel：");
  // The box is owned by the host's main window, not the tool window, and the failed output leaves
  // no history group open.
  EXPECT_EQ(desktop::MessageBoxes()[0].owner, hostWindow_->Handle());
  EXPECT_FALSE(document.History().GroupOpen());
}

// The guides layer refuses the first square, after the preview was made white again.
TEST_F(OutputButtons, AfterAFailedVectorOutputThePreviewReadoutsAndButtonsShowTheSymbolAgain) {
  // This clipboard bitmap is the reference for the whole symbol after the failure.
  Press(IDC_COPY_BITMAP);
  const auto before = hostsim::desktop::ClipboardDib();
  ASSERT_TRUE(before);
  const CString versionBefore = TextOf(IDC_VERSION_READOUT);
  const CString maskBefore = TextOf(IDC_MASK_READOUT);
  const CString resolutionBefore = TextOf(IDC_RESOLUTION);
  ASSERT_FALSE(versionBefore.IsEmpty());
  ASSERT_FALSE(maskBefore.IsEmpty());
  Press(IDC_PLACE_BITMAP);
  Document& document = *session_->App().ActiveDocument();
  auto props = document.Content().Layer(document.ActiveLayer());
  props.guides = true;
  document.Content().SetLayerProps(props);

  // Drawing on the guides layer fails midway, which brings up one box.
  Press(IDC_MAKE_VECTOR);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_TRUE(Frame().m_bHaveSymbol);
  EXPECT_EQ(DecodePreview(Frame().m_preview), std::optional<std::string>("parvane"));
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), versionBefore);
  EXPECT_EQ(TextOf(IDC_MASK_READOUT), maskBefore);
  EXPECT_EQ(TextOf(IDC_RESOLUTION), resolutionBefore);
  for (int button : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_TRUE(Enabled(button)) << button;
  // The bitmap outputs give the whole symbol again.
  Press(IDC_COPY_BITMAP);
  // Equal DIB bytes show the bitmap outputs use the symbol as it was before the failure, not the
  // whitened preview.
  EXPECT_EQ(hostsim::desktop::ClipboardDib(), before);
}

}  // namespace
