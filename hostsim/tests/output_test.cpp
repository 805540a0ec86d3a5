/*
 * Checks the JSON writer and the JSON and SVG exports by building small documents through the
 * model functions and searching the output text for expected fragments. The SVG tests rely on a
 * 210 by 297 page with y flipped, so a page y of v appears as 297 - v. AttributeOf and ElementOf
 * cut single attributes or whole tags out of the SVG text for closer checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/painting.h"
#include "hostsim/output/document_json.h"
#include "hostsim/output/document_svg.h"
#include "hostsim/output/json.h"

namespace hostsim::output {
namespace {

using namespace model;

TEST(Json, WritesNestedValuesWithEscapes) {
  JsonWriter w;
  // Keys and values chain on the writer. Each nesting level indents two more spaces, an empty
  // object prints as {}, and a quote or newline inside a string is written as an escape.
  w.BeginObject().Key("a").Value(1.5).Key("b").BeginArray().Value("x\"\n").Value(true).EndArray();
  w.Key("c").BeginObject().EndObject().Key("d").Value(std::u16string(u"汉")).EndObject();
  EXPECT_EQ(w.Text(),
            "{\n  \"a\": 1.5,\n  \"b\": [\n    \"x\\\"\\n\",\n    true\n  ],\n  \"c\": {},\n  "
            "\"d\": \"汉\"\n}");
  // Numbers print in the shortest form that reads back the same: 0.1 + 0.2 needs 17 digits, 1.016
  // keeps its three decimals, and -3 has no decimal point.
  EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(FormatNumber(1.016), "1.016");
  EXPECT_EQ(FormatNumber(-3), "-3");
}

TEST(DocumentJson, ListsShapesWithTheirProperties) {
  Document doc{1, u"Out"};
  doc.AddField(u"Text", u"0");
  // The second corner lies below zero, and the JSON must show y -1.016 and width 1.016 from these
  // corners.
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1.016, -1.016);
  ApplyUniformFill(doc, r, Colour::Cmyk(0, 0, 0, 100));
  SetOutlineType(doc, r, 0);
  // Object data is written straight into the stored shape, so the JSON must carry it under its own
  // key with the non-ASCII text intact.
  doc.Content().Edit(r).objectData[u"Text"] = u"ostrabel_甲";
  const std::string json = DocumentToJson(doc);
  for (const char* expected : {"\"kind\": \"rectangle\"", "\"width\": 1.016", "\"y\": -1.016",
                               "\"colour\": \"CMYK(0,0,0,100)\"", "\"Text\": \"ostrabel_甲\"",
                               "\"undo\": [\n    \"CreateRectangle\"", "\"guides\": true"}) {
    EXPECT_NE(json.find(expected), std::string::npos) << expected << "\n" << json;
  }
}

TEST(DocumentSvg, FlipsYAndPaintsFills) {
  Document doc{1, u"Svg"};
  // Corners (10, 20) and (30, 40) give a 20 by 20 square whose top at 40 flips to 297 - 40 = 257
  // in the SVG.
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 10, 20, 30, 40);
  ApplyFountainFill(doc, r, {.start = Colour::Rgb(255, 0, 0), .end = Colour::Rgb(0, 0, 255)});
  // The < in the text must come out as &lt; so the SVG stays well formed.
  CreateArtisticText(doc, doc.ActiveLayer(), 5, 5, u"A<B", {});
  const std::string svg = PageToSvg(doc, 1);
  EXPECT_NE(svg.find("viewBox=\"0 0 210 297\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"10\" y=\"257\" width=\"20\" height=\"20\""), std::string::npos)
      << svg;
  // The first shape has id 1, so its gradient is named fountain1.
  EXPECT_NE(svg.find("<linearGradient id=\"fountain1\""), std::string::npos);
  EXPECT_NE(svg.find("stop-color=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("A&lt;B"), std::string::npos);
  EXPECT_THROW(PageToSvg(doc, 2), HostError);
}

// The attribute `name` of the first element of `svg` that has `id`.
std::string AttributeOf(const std::string& svg, const std::string& id, const std::string& name) {
  const std::size_t at = svg.find("id=\"" + id + "\"");
  if (at == std::string::npos) return "";
  // The 3 skips the space, the equals sign and the opening quote. The search starts at the id, so
  // an attribute written before id is not found.
  const std::size_t value = svg.find(" " + name + "=\"", at) + name.size() + 3;
  return svg.substr(value, svg.find('"', value) - value);
}

TEST(DocumentSvg, FountainsShowTheirStopsMidpointOffsetsAndEachType) {
  Document doc{1, u"Fountains"};
  const Colour red = Colour::Rgb(255, 0, 0), blue = Colour::Rgb(0, 0, 255);
  const ShapeId up = CreateRectangle(doc, doc.ActiveLayer(), 10, 100, 30, 20);
  ApplyFountainFill(doc, up, {.angle = 90, .midpoint = 80, .start = red, .end = blue});
  AddColourStop(doc, up, Colour::Rgb(0, 255, 0), 30);
  const ShapeId round = CreateRectangle(doc, doc.ActiveLayer(), 40, 140, 120, 60);
  ApplyFountainFill(doc, round,
                    {.type = 2, .offsetX = 50, .offsetY = -50, .start = red, .end = blue});
  const ShapeId cone = CreateRectangle(doc, doc.ActiveLayer(), 130, 140, 190, 80);
  ApplyFountainFill(doc, cone, {.type = 3, .start = red, .end = blue});
  const ShapeId square = CreateEllipse(doc, doc.ActiveLayer(), 130, 260, 190, 200);
  ApplyFountainFill(doc, square, {.type = 4, .start = red, .end = blue});
  const std::string svg = PageToSvg(doc, 1);
  const std::string linear = "fountain" + std::to_string(up);
  // Upwards on the page is upwards in the picture too: from y 297 - 20 to 297 - 100.
  EXPECT_EQ(AttributeOf(svg, linear, "x1"), "20");
  EXPECT_EQ(AttributeOf(svg, linear, "y1"), "277");
  EXPECT_EQ(AttributeOf(svg, linear, "x2"), "20");
  EXPECT_EQ(AttributeOf(svg, linear, "y2"), "197");
  EXPECT_NE(svg.find("<stop offset=\"0.3\" stop-color=\"#00ff00\"/>"), std::string::npos) << svg;
  // Past the stop the blend to blue is bent towards the green: at 0.52, a third of the way from
  // 0.3 to 1, the midpoint of 80 leaves it far greener than an even blend (0xaf).
  const std::size_t bentStop = svg.find("<stop offset=\"0.52\" stop-color=\"#00");
  ASSERT_NE(bentStop, std::string::npos);
  // Skips the # and the red byte 00 to read the two green hex digits.
  const std::size_t green = svg.find('#', bentStop) + 3;
  EXPECT_GT(std::stoi(svg.substr(green, 2), nullptr, 16), 0xdd);
  // The radial centre moved by half the half-size to the right and downwards on the page.
  const std::string radial = "fountain" + std::to_string(round);
  EXPECT_NE(svg.find("<radialGradient id=\"" + radial + "\""), std::string::npos);
  // The rectangle spans x 40 to 120 and y 60 to 140, so its centre is (80, 100) and its half-size
  // is 40. Offsets of 50 and -50 move the centre by 20 each, to x 100 and page y 80, which flips
  // to 297 - 80 = 217.
  EXPECT_EQ(AttributeOf(svg, radial, "cx"), "100");
  EXPECT_EQ(AttributeOf(svg, radial, "cy"), "217");
  // Conical and square fountains are patterns of wedges and of nested squares.
  for (const ShapeId id : {cone, square}) {
    const std::string pattern = "<pattern id=\"fountain" + std::to_string(id) + "\"";
    const std::size_t start = svg.find(pattern);
    ASSERT_NE(start, std::string::npos) << id;
    const std::string body = svg.substr(start, svg.find("</pattern>", start) - start);
    std::size_t polygons = 0;
    for (std::size_t at = body.find("<polygon"); at != std::string::npos;
         at = body.find("<polygon", at + 1))
      ++polygons;
    // The conical fill is drawn as 120 wedge polygons, and the square one as 64 nested squares.
    EXPECT_EQ(polygons, id == cone ? 120u : 64u);
    EXPECT_NE(svg.find("fill=\"url(#fountain" + std::to_string(id) + ")\""), std::string::npos);
  }
}

// The element that draws shape `id`, from its id attribute to the end of the tag.
std::string ElementOf(const std::string& svg, ShapeId id) {
  // Shape elements carry the id s followed by the shape number. The tag is taken back to its < and
  // forward to the first />, so only self-closing elements are cut out whole.
  const std::size_t at = svg.find(" id=\"s" + std::to_string(id) + "\"");
  if (at == std::string::npos) return "";
  const std::size_t start = svg.rfind('<', at);
  return svg.substr(start, svg.find("/>", at) + 2 - start);
}

TEST(DocumentSvg, DrawsEachCornerTypeAndUnequalRadii) {
  Document doc{1, u"Corners"};
  // Every rectangle has the same corners (10, 20)-(30, 40). Corner type and radii are set on the
  // stored shape after it is created.
  const auto rectangle = [&](CornerType type, std::array<double, 4> radii) {
    const ShapeId id = CreateRectangle(doc, doc.ActiveLayer(), 10, 20, 30, 40);
    doc.Content().Edit(id).cornerType = type;
    doc.Content().Edit(id).cornerRadii = radii;
    return id;
  };
  const ShapeId square = rectangle(CornerType::Chamfer, {0, 0, 0, 0});
  const ShapeId round = rectangle(CornerType::Round, {2, 2, 2, 2});
  const ShapeId uneven = rectangle(CornerType::Round, {2, 0, 4, 0});
  const ShapeId scallop = rectangle(CornerType::Scallop, {2, 2, 2, 2});
  const ShapeId chamfer = rectangle(CornerType::Chamfer, {2, 2, 2, 2});
  const std::string svg = PageToSvg(doc, 1);

  // A chamfer whose radii are all zero is drawn as a plain rect rather than a path.
  EXPECT_EQ(
      ElementOf(svg, square).rfind("<rect x=\"10\" y=\"257\" width=\"20\" height=\"20\" id=", 0),
      0u)
      << svg;
  EXPECT_NE(ElementOf(svg, round).find("rx=\"2\""), std::string::npos) << svg;
  const auto count = [](const std::string& text, char c) {
    return std::count(text.begin(), text.end(), c);
  };
  struct Expected {
    ShapeId id;
    std::ptrdiff_t cubics, lines;
  };
  // Radii {2, 0, 4, 0} round two corners, giving 2 curves and 4 straight sides. Scallop puts a
  // curve at each of the four corners. Chamfer cuts each corner with a line, so 4 sides plus 4
  // bevels make 8.
  for (const Expected& e :
       {Expected{uneven, 2, 4}, Expected{scallop, 4, 4}, Expected{chamfer, 0, 8}}) {
    const std::string element = ElementOf(svg, e.id);
    EXPECT_EQ(element.rfind("<path d=\"M", 0), 0u) << element;
    EXPECT_EQ(count(element, 'C'), e.cubics) << element;
    EXPECT_GE(count(element, 'L'), e.lines - 1) << element;  // the closing side may be the Z
    EXPECT_LE(count(element, 'L'), e.lines) << element;
  }
  // With radius 2, the top side of the chamfered square runs from 10 + 2 to 30 - 2 at y 257.
  EXPECT_NE(ElementOf(svg, chamfer).find("M12 257L28 257"), std::string::npos) << svg;

  const std::string json = DocumentToJson(doc);
  EXPECT_NE(json.find("\"cornerType\": \"scallop\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"cornerType\": \"chamfer\""), std::string::npos);
  EXPECT_NE(json.find("\"cornerType\": \"round\""), std::string::npos);
}

}  // namespace
}  // namespace hostsim::output
