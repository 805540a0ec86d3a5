/*
 * Sets up the command-level fixture and its helpers. SetUp starts a version-18 host, installs the
 * data files, loads the plug-in and opens a document. Every other helper reads the doc_ pointer
 * that SetUp fills. The shape helpers place artistic text, paragraph text and rectangles on a
 * page's drawing layer. The queries walk pages, group members and clip contents to find shapes,
 * object data and undo names, so SetUp must run before any of them.
 */
#include "command_fixture.h"

#include <functional>

// ASSERT_EQ returns from SetUp on failure, which leaves doc_ null. Message boxes are cleared last
// so that Boxes() later holds only the boxes shown by a test's own commands.
void CommandFixture::SetUp() {
  StartHost(18);
  session_->SetMainWindowHandle(kHostWindow);
  InstallAllData();
  LoadPlugin();
  ASSERT_EQ(plugin_->BeginSessionResult(), S_OK);
  doc_ = &NewDocument();
  desktop::ClearMessageBoxes();
}

// Anchors the artistic text at 20, 200 on the drawing layer of the 1-based page. Only the font
// size is set in its style.
CommandFixture::ShapeId CommandFixture::Text(const std::u16string& contents, std::size_t page,
                                             double size) {
  hostsim::model::TextStyle style;
  style.fontSize = size;
  return hostsim::model::CreateArtisticText(*doc_, DrawingLayer(*doc_, page), 20, 200, contents,
                                            style);
}

// Places the frame at 20, 150, 120, 100 with a 12-point style; the tests read that 12 back as the
// stored Size.
CommandFixture::ShapeId CommandFixture::Paragraph(const std::u16string& contents,
                                                  std::size_t page) {
  hostsim::model::TextStyle style;
  style.fontSize = 12;
  return hostsim::model::CreateParagraphText(*doc_, DrawingLayer(*doc_, page), 20, 150, 120, 100,
                                             contents, style);
}

CommandFixture::ShapeId CommandFixture::Rectangle(std::size_t page) {
  return hostsim::model::CreateRectangle(*doc_, DrawingLayer(*doc_, page), 150, 60, 190, 20);
}

// Adds 210 by 297 pages until the count reaches `total`. Nothing is removed when the document
// already has more.
void CommandFixture::AddPages(std::size_t total) {
  while (doc_->Content().Pages().size() < total) doc_->Content().AddPage(210, 297);
}

// Walks depth-first, pre-order, page 1 first: each shape is listed before its group members, then
// its clip contents. The lambda is held in a std::function so that it can call itself.
std::vector<CommandFixture::ShapeId> CommandFixture::AllShapes() const {
  std::vector<ShapeId> all;
  std::function<void(ShapeId)> visit = [&](ShapeId id) {
    all.push_back(id);
    const auto& shape = doc_->Content().GetShape(id);
    for (ShapeId member : shape.members) visit(member);
    for (ShapeId clipped : shape.clipContents) visit(clipped);
  };
  for (std::size_t page = 1; page <= doc_->Content().Pages().size(); ++page)
    for (ShapeId id : doc_->Content().PageShapes(page)) visit(id);
  return all;
}

// Filters AllShapes, so shapes nested in groups and clips are included.
std::vector<CommandFixture::ShapeId> CommandFixture::ShapesOfKind(ShapeKind kind) const {
  std::vector<ShapeId> found;
  for (ShapeId id : AllShapes())
    if (Shape(id).kind == kind) found.push_back(id);
  return found;
}

// A field that was never set and a field set to empty text both give an empty string.
std::u16string CommandFixture::Data(ShapeId id, const std::u16string& field) const {
  const auto& data = Shape(id).objectData;
  const auto it = data.find(field);
  return it == data.end() ? std::u16string() : it->second;
}

std::vector<std::u16string> CommandFixture::UndoNames() const {
  std::vector<std::u16string> names;
  for (const auto& step : doc_->History().Steps()) names.push_back(step.name);
  return names;
}

// Clears the count box this run showed so it does not appear in later Boxes() checks.
void CommandFixture::ConvertAll() {
  SendCommand(u"kqm_tocurse");
  desktop::ClearMessageBoxes();
}
