// The page as pixels, as the host's window paints it.
#include <gtest/gtest.h>

#include <cmath>

#include "hostsim/geometry/conversion.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/painting.h"
#include "hostsim/output/page_raster.h"

namespace hostsim::output {
namespace {

using namespace model;

constexpr double kScale = 2;  // pixels a millimetre
constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

class Raster : public ::testing::Test {
 protected:
  Document doc_{1, u"Raster"};
  LayerId layer_ = doc_.ActiveLayer();

  // The pixel under the page point (x, y) in millimetres, y upwards.
  static std::uint32_t At(const PageImage& image, double x, double y) {
    return image.At(static_cast<int>(x * kScale), static_cast<int>((297 - y) * kScale));
  }
  ShapeId Filled(ShapeId id, const Colour& colour) {
    ApplyUniformFill(doc_, id, colour);
    return id;
  }
};

TEST_F(Raster, PaperFillsAndOutlines) {
  Filled(CreateRectangle(doc_, layer_, 10, 20, 30, 40), Colour::Rgb(255, 0, 0));
  const PageImage image = RenderPage(doc_, 1, kScale);
  EXPECT_EQ(image.width, 420);
  EXPECT_EQ(image.height, 594);
  EXPECT_EQ(At(image, 20, 30), kRed);
  EXPECT_EQ(At(image, 5, 5), kWhite);
  EXPECT_EQ(At(image, 10, 30), kBlack);  // the outline, at least a pixel wide
  EXPECT_EQ(At(image, 31, 30), kWhite);
}

TEST_F(Raster, LaterShapesCoverEarlierOnesAndHiddenLayersDrawNothing) {
  Filled(CreateRectangle(doc_, layer_, 10, 20, 30, 40), Colour::Rgb(255, 0, 0));
  const ShapeId ellipse =
      Filled(CreateEllipse(doc_, layer_, 15, 25, 25, 35), Colour::Rgb(0, 0, 255));
  SetOutlineType(doc_, ellipse, 0);
  PageImage image = RenderPage(doc_, 1, kScale);
  EXPECT_EQ(At(image, 20, 30), kBlue);
  EXPECT_EQ(At(image, 15.5, 25.5), kRed);  // inside the box, outside the ellipse

  const LayerId hidden = doc_.Content().AddLayer(1, u"Hidden");
  Filled(CreateRectangle(doc_, hidden, 0, 0, 100, 100), Colour::Rgb(0, 255, 0));
  LayerProps props = doc_.Content().Layer(hidden);
  props.visible = false;
  doc_.Content().SetLayerProps(props);
  image = RenderPage(doc_, 1, kScale);
  EXPECT_EQ(At(image, 20, 30), kBlue);
}

TEST_F(Raster, PowerClipContentsStayInsideTheirOwner) {
  const ShapeId owner = CreateRectangle(doc_, layer_, 100, 100, 120, 120);
  const ShapeId inside =
      Filled(CreateEllipse(doc_, layer_, 90, 90, 130, 130), Colour::Rgb(0, 0, 255));
  const ShapeId group = GroupShapes(doc_, {inside});
  PutInPowerClip(doc_, owner, {group});
  const PageImage image = RenderPage(doc_, 1, kScale);
  EXPECT_EQ(At(image, 110, 110), kBlue);
  EXPECT_EQ(At(image, 125, 110), kWhite);  // inside the ellipse, outside the owner
}

TEST_F(Raster, LinearFountainRunsAlongItsAngle) {
  const ShapeId r = CreateRectangle(doc_, layer_, 10, 20, 110, 40);
  ApplyFountainFill(doc_, r, {.start = Colour::Rgb(255, 0, 0), .end = Colour::Rgb(0, 0, 255)});
  const PageImage image = RenderPage(doc_, 1, kScale);
  const std::uint32_t left = At(image, 12, 30), middle = At(image, 60, 30),
                      right = At(image, 108, 30);
  EXPECT_GT(left >> 16, 220u);
  EXPECT_LT(left & 0xFF, 35u);
  EXPECT_GT(right & 0xFF, 220u);
  EXPECT_LT(right >> 16, 35u);
  EXPECT_NEAR(static_cast<double>(middle >> 16), 128, 8);
}

TEST_F(Raster, FountainsShowTheirStopsMidpointOffsetsAndEachType) {
  // The red channel of the pixel under a page point; the fountains run from red to blue.
  const auto Red = [](const PageImage& image, double x, double y) {
    return static_cast<int>(At(image, x, y) >> 16);
  };
  const Colour red = Colour::Rgb(255, 0, 0), blue = Colour::Rgb(0, 0, 255);
  // Linear at 90 degrees runs upwards; a green stop at 50 is green in the middle.
  const ShapeId up = CreateRectangle(doc_, layer_, 10, 100, 30, 20);
  ApplyFountainFill(doc_, up, {.angle = 90, .start = red, .end = blue});
  AddColourStop(doc_, up, Colour::Rgb(0, 255, 0), 50);
  // A midpoint of 20: the colour is half-way a fifth of the way along, and mostly the end
  // colour in the middle.
  const ShapeId bent = CreateRectangle(doc_, layer_, 40, 40, 140, 20);
  ApplyFountainFill(doc_, bent, {.midpoint = 20, .start = red, .end = blue});
  // Radial with its centre moved by half the half-size to the right and upwards.
  const ShapeId round = CreateRectangle(doc_, layer_, 40, 140, 120, 60);
  ApplyFountainFill(doc_, round,
                    {.type = 2, .offsetX = 50, .offsetY = 50, .start = red, .end = blue});
  // Conical from the right: the start colour to the right of the centre, the end colour to
  // its left, either way round.
  const ShapeId cone = CreateRectangle(doc_, layer_, 130, 140, 190, 80);
  ApplyFountainFill(doc_, cone, {.type = 3, .start = red, .end = blue});
  // Square, turned 45 degrees: a diamond, so the side's middle is nearer in than a corner.
  const ShapeId square = CreateRectangle(doc_, layer_, 130, 260, 190, 200);
  ApplyFountainFill(doc_, square, {.type = 4, .angle = 45, .start = red, .end = blue});
  const PageImage image = RenderPage(doc_, 1, kScale);

  EXPECT_GT(Red(image, 20, 22), 240);              // bottom: start
  EXPECT_LT(Red(image, 20, 98), 15);               // top: end
  EXPECT_GT(At(image, 20, 60) >> 8 & 0xFF, 240u);  // the stop
  EXPECT_NEAR(Red(image, 60, 30), 128, 10);        // a fifth of the way: half-way
  EXPECT_LT(Red(image, 90, 30), 70);               // the middle: mostly blue
  EXPECT_GT(Red(image, 100, 120), 240);            // the moved centre: start
  EXPECT_GT(Red(image, 100, 120), Red(image, 80, 100) + 40);
  EXPECT_GT(Red(image, 185, 110), 240);  // along the angle: start
  EXPECT_LT(Red(image, 135, 110), 15);   // against it: end
  EXPECT_NEAR(Red(image, 160, 138), 128, 12);
  EXPECT_GT(Red(image, 160, 258), Red(image, 132, 258) + 80);  // a side's middle, a corner
}

TEST_F(Raster, TextAndItsCurvesInkTheSamePixels) {
  const ShapeId text = CreateArtisticText(doc_, layer_, 20, 200, u"Ink 文字", TextStyle{});
  ApplyUniformFill(doc_, text, Colour::Rgb(0, 0, 0));
  const PageImage asText = RenderPage(doc_, 1, kScale);
  std::size_t ink = 0;
  for (std::uint32_t p : asText.pixels) ink += p == kBlack;
  EXPECT_GT(ink, 100u);  // the glyphs drew
  geometry::ConvertToCurves(doc_, {text});
  SetOutlineType(doc_, text, 0);
  EXPECT_EQ(RenderPage(doc_, 1, kScale).pixels, asText.pixels);
}

TEST_F(Raster, BitmapsAndGuidelines) {
  // A 2 x 1 DIB, 24 bits, bottom-up: a red pixel and a blue one.
  std::vector<std::uint8_t> dib(40 + 8, 0);
  dib[0] = 40, dib[4] = 2, dib[8] = 1, dib[12] = 1, dib[14] = 24;
  dib[40 + 2] = 255;  // blue green red
  dib[43] = 255;
  const ShapeId bitmap = PasteDib(doc_, layer_, dib);
  doc_.Content().Edit(bitmap).box = Rect{50, 50, 70, 60};
  CreateGuideline(doc_, 1, 0, 150, 0);
  const PageImage image = RenderPage(doc_, 1, kScale);
  EXPECT_EQ(At(image, 55, 55), kRed);
  EXPECT_EQ(At(image, 65, 55), kBlue);
  EXPECT_NE(At(image, 100, 150), kWhite);
}

TEST_F(Raster, RefusesBadPagesAndScales) {
  EXPECT_THROW(RenderPage(doc_, 2, kScale), HostError);
  EXPECT_THROW(RenderPage(doc_, 0, kScale), HostError);
  EXPECT_THROW(RenderPage(doc_, 1, 0), HostError);
  EXPECT_THROW(RenderPage(doc_, 1, -1), HostError);
  EXPECT_THROW(RenderPage(doc_, 1, std::nan("")), HostError);
  EXPECT_THROW(RenderPage(doc_, 1, 1000), HostError);  // 297,000 pixels high
}

}  // namespace
}  // namespace hostsim::output
