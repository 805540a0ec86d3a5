// The drawing-tools page: its lists with their pictures, spins and start values, captions in
// both languages, relabelling on tab changes and language switches, the data exchange with
// its validation, and the buttons that run the tools with the page's values.
#include <desktop/input.h>
#include <desktop/responder.h>
#include <desktop/screenshot.h>
#include <hostsim/model/creation.h>
#include <machine/clock.h>

#include <algorithm>
#include <filesystem>

#include "parvane/ui/resource.h"
#include "tool_window_fixture.h"

namespace {

constexpr int kToolsTab = CBottomView::kToolsTab;

class ToolsPage : public ToolWindowFixture {
 protected:
  // The tab change is what relabels the page, so these tests see the page as a user opening its
  // tab does.
  void OpenTools(LONG uiLanguage = kChineseHost) {
    Open(uiLanguage);
    ClickTab(kToolsTab);
  }
  Crandwin& Page() const { return Bottom().m_toolsPage; }
  CString Text(int id) const {
    CString text;
    Page().GetDlgItemText(id, text);
    return text;
  }
  // Sets the control's text only; the page's members change only when one of its own data
  // exchanges runs.
  void Enter(int id, const CString& text) {
    Page().SetDlgItemText(id, text);
    desktop::PumpMessages();
  }
  // What a button tells the page when it is clicked (the lower row lies below the tab
  // control's edge, out of the mouse's reach).
  void Press(int id) {
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Page().GetDlgItem(id)->m_hWnd));
    desktop::PumpMessages();
  }
  // A document with one selected rectangle, in millimetres (after the host started).
  hostsim::model::ShapeId SelectedRectangle() {
    // The rectangle is created in a new document's active layer and made the only selection.
    hostsim::model::Document& doc = session_->App().CreateDocument();
    const auto id = hostsim::model::CreateRectangle(doc, doc.ActiveLayer(), 0, 20, 20, 0);
    doc.Select({id});
    return id;
  }
  std::vector<std::string> Calls(const std::string& operation) const {
    // Returns the host's call log lines that match the operation, in order.
    return session_->App().Log().Matching(operation);
  }
  static std::filesystem::path ScreenshotPath(const char* name) {
    // Screenshots go in a folder next to the plug-in's build output; create_directories does
    // nothing if the folder already exists.
    const auto folder = std::filesystem::path(PARVANE_PLUGIN_PATH).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
  }
};

struct ListEntry {
  CString text;
  int image;
  int selectedImage;
  int overlay;
};

ListEntry EntryOf(CComboBoxEx& combo, int index) {
  // Texts longer than 63 characters are cut to fit the buffer with its terminator.
  WCHAR text[64] = {};
  COMBOBOXEXITEMW item{};
  // Asks for the text and all three picture indices in one call.
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY;
  item.iItem = index;
  item.pszText = text;
  item.cchTextMax = 64;
  combo.GetItem(&item);
  return {CString(text), item.iImage, item.iSelectedImage, item.iOverlay};
}

// One pixel of picture `index` of `images`, drawn on white.
COLORREF PicturePixel(CImageList& images, int index, int x, int y) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap canvas;
  // A 16 x 16, 32-bit canvas, filled white so any drawn pixel stands out.
  canvas.CreateBitmap(16, 16, 1, 32, nullptr);
  CBitmap* old = dc.SelectObject(&canvas);
  dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
  images.Draw(&dc, index, CPoint(0, 0), ILD_NORMAL);
  const COLORREF pixel = dc.GetPixel(x, y);
  // The canvas is selected out before it goes out of scope, since a bitmap still selected into a
  // device context cannot be deleted.
  dc.SelectObject(old);
  return pixel;
}

TEST_F(ToolsPage, TheListsHoldTheirItemsEachWithItsOwnPicture) {
  OpenTools();
  const struct {
    CComboBoxEx* combo;
    CImageList* images;
    std::vector<CString> texts;
  } lists[] = {
      {&Page().m_cornerCombo,
       &Page().m_cornerImages,
       {u"圆角(Fillet)", u"倒圆角(Scallop)", u"斜角(Chamfer)"}},
      {&Page().m_fountainCombo,
       &Page().m_fountainImages,
       {u"随机(Random)", u"线性(Linear)", u"圆形(Round)", u"圆锥(Cone)", u"菱形(Diamond)"}},
  };
  for (const auto& list : lists) {
    ASSERT_EQ(list.combo->GetCount(), static_cast<int>(list.texts.size()));
    EXPECT_EQ(list.images->GetImageCount(), static_cast<int>(list.texts.size()));
    EXPECT_EQ(list.combo->GetImageList(), list.images);
    for (int i = 0; i < list.combo->GetCount(); ++i) {
      const ListEntry entry = EntryOf(*list.combo, i);
      EXPECT_EQ(entry.text, list.texts[static_cast<std::size_t>(i)]);
      // Item n uses picture n for its normal, selected and overlay images.
      EXPECT_EQ(entry.image, i);
      EXPECT_EQ(entry.selectedImage, i);
      EXPECT_EQ(entry.overlay, i);
    }
    // The first item is selected at start.
    EXPECT_EQ(list.combo->GetCurSel(), 0);
  }
  int cx = 0, cy = 0;
  ImageList_GetIconSize(Page().m_fountainImages, &cx, &cy);
  // The list pictures are 16 x 16, so (15, 15) below is the bottom-right pixel.
  EXPECT_EQ(CSize(cx, cy), CSize(16, 16));
  // The 24 x 24 picture of "random" is scaled down whole: its grey frame reaches the list
  // picture's bottom-right corner, which a cut-out top-left part would not.
  const COLORREF corner = PicturePixel(Page().m_fountainImages, 0, 15, 15);
  // The pixel is dark in all three channels (below 150 of 255), so it belongs to the frame and not
  // to the white canvas.
  EXPECT_LT(GetRValue(corner), 150);
  EXPECT_LT(GetGValue(corner), 150);
  EXPECT_LT(GetBValue(corner), 150);
}

TEST_F(ToolsPage, StartValuesRangesAndTheChineseCaptionsReplacingTheTemplates) {
  Open();  // no tab change yet: the captions are those the page set at start
  EXPECT_EQ(Text(IDC_TOOLS_CORNER_GROUP), CString(u"边角工具(单位:mm)"));
  EXPECT_EQ(Text(IDC_TOOLS_RADIUS_LABEL), CString(u"半径:"));
  EXPECT_EQ(Page().m_strCornerGroup, CString(u"边角工具(单位:mm)"));
  EXPECT_EQ(Text(IDC_TOOLS_FOUNTAIN_TYPE_LABEL), CString(u"渐变类型"));
  EXPECT_EQ(Text(IDC_TOOLS_RADIUS), CString(u"0.1"));  // the restored 0, raised
  EXPECT_EQ(Text(IDC_TOOLS_ANGLE), CString(u"0"));
  EXPECT_EQ(Text(IDC_TOOLS_COLOUR_COUNT), CString(u"2"));
  // The radius spin runs from 0, although the radius edit's lower bound is 0.1.
  const struct {
    CSpinButtonCtrl* spin;
    int lower, upper;
  } spins[] = {{&Page().m_radiusSpin, 0, 20},
               {&Page().m_angleSpin, -360, 360},
               {&Page().m_colourCountSpin, 2, 20}};
  for (const auto& s : spins) {
    int lower = 0, upper = 0;
    s.spin->GetRange(lower, upper);
    EXPECT_EQ(lower, s.lower);
    EXPECT_EQ(upper, s.upper);
  }
}

TEST_F(ToolsPage, EnglishTurnsTheCaptionsButNotTheToolButtons) {
  const std::vector<std::pair<int, CString>> english = {
      {IDC_TOOLS_CORNER_GROUP, u"Border(Unit:mm)"},
      {IDC_TOOLS_RADIUS_LABEL, u"Radius:"},
      {IDC_TOOLS_RANDOM_FILL_GROUP, u"Random Fill"},
      {IDC_TOOLS_FOUNTAIN_GROUP, u"Random FountainFill"},
      {IDC_TOOLS_FOUNTAIN_TYPE_LABEL, u"FountainFill type："},
      {IDC_TOOLS_APPLY, u"Apply"},
      {IDC_TOOLS_SCATTER_TEXT, u"Scatter Text"},
      {IDC_TOOLS_LIMIT_ANGLE, u"Limit angle"},
      {IDC_TOOLS_LIMIT_COLOURS, u"Limit colors"},
      {IDC_TOOLS_EVENLY_DISTRIBUTED, u"Evenly distributed"},
      {IDC_TOOLS_FIXED_CENTRE, u"Fixed center"},
      // The tool buttons keep their template captions.
      {IDC_TOOLS_UNIFORM_RGB, u"RGB"},
      {IDC_TOOLS_UNIFORM_CMYK, u"CMYK"},
      {IDC_TOOLS_FOUNTAIN_RGB, u"RGB"},
      {IDC_TOOLS_FOUNTAIN_CMYK, u"CMYK"},
      {IDC_TOOLS_PIXEL_ART, u"像素画"},
      {IDC_TOOLS_RANDOM_SIZE, u"随机大小"},
      {IDC_TOOLS_BLOCK_GRADIENT, u"块色渐变"},
      {IDC_TOOLS_BLOCK_11, u"块色11"},
  };
  // On an English host the tab change relabels the page.
  OpenTools(kEnglishHost);
  // Each caption is checked by id, so a failure names the control.
  for (const auto& [id, caption] : english) EXPECT_EQ(Text(id), caption) << id;
  Close();

  // On a Chinese host the language radio buttons switch it both ways.
  OpenTools();
  // Switching to English relabels the page without any tab change.
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  for (const auto& [id, caption] : english) EXPECT_EQ(Text(id), caption) << id;
  Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
  EXPECT_EQ(Text(IDC_TOOLS_CORNER_GROUP), CString(u"边角工具(单位:mm)"));
  EXPECT_EQ(Text(IDC_TOOLS_SCATTER_TEXT), CString(u"打散文本"));
  EXPECT_EQ(Text(IDC_TOOLS_FIXED_CENTRE), CString(u"固定中心"));
}

TEST_F(ToolsPage, ATabChangeOrLanguageSwitchBringsBackTheStoredValues) {
  OpenTools();
  Enter(IDC_TOOLS_RADIUS, u"7");
  Enter(IDC_TOOLS_COLOUR_COUNT, u"9");
  // The typed values were never stored, so leaving the tab and coming back restores the stored 0.1
  // and 2.
  ClickTab(CBottomView::kCardTab);
  EXPECT_EQ(Text(IDC_TOOLS_RADIUS), CString(u"0.1"));
  EXPECT_EQ(Text(IDC_TOOLS_COLOUR_COUNT), CString(u"2"));

  ClickTab(kToolsTab);
  Enter(IDC_TOOLS_RADIUS, u"3");
  Press(IDC_TOOLS_APPLY);  // a tool button reads the page: 3 is stored now
  Enter(IDC_TOOLS_RADIUS, u"5");
  // The language switch restores the stored 3, not the typed 5.
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  EXPECT_EQ(Text(IDC_TOOLS_RADIUS), CString(u"3"));
}

TEST_F(ToolsPage, ApplyReportsAnInvalidRadiusThenRunsWithTheRadiusRaisedOrAsTyped) {
  OpenTools();
  SelectedRectangle();
  // "0" is raised to the lower bound and the tool runs with 0.1; "25" runs as typed. Both cases
  // report the range first.
  const struct {
    const char16_t* typed;
    const char* corner;
  } cases[] = {{u"0", "HostShapeRange.Fillet(0.1, 1)"}, {u"25", "HostShapeRange.Fillet(25, 1)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corner);
    desktop::ClearMessageBoxes();
    session_->App().Log().Clear();
    Enter(IDC_TOOLS_RADIUS, c.typed);
    // Starts at 1, so if no message box appears the check that follows fails.
    std::size_t cornersBeforeMessage = 1;
    // The scripted answer counts fillet calls at the moment the box shows, proving the message
    // comes before the run.
    desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
      cornersBeforeMessage = Calls("HostShapeRange.Fillet").size();
      return IDOK;
    });
    Press(IDC_TOOLS_APPLY);
    EXPECT_EQ(cornersBeforeMessage, 0u);  // the message first, then the run
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop::MessageBoxes()[0].text, u"Please enter a number between 0.1 and 20.");
    const auto corners = Calls("HostShapeRange.Fillet");
    EXPECT_EQ(corners, std::vector<std::string>{c.corner});
  }
}

TEST_F(ToolsPage, AnInvalidRadiusKeepsTheLaterSettingsAtTheirEarlierValues) {
  OpenTools();
  Enter(IDC_TOOLS_ANGLE, u"45");
  Enter(IDC_TOOLS_COLOUR_COUNT, u"6");
  Page().CheckDlgButton(IDC_TOOLS_LIMIT_ANGLE, BST_CHECKED);
  // The radius is entered last but validated first, so its failure stops the exchange before the
  // angle, the count and the box are read.
  Enter(IDC_TOOLS_RADIUS, u"0");
  Press(IDC_TOOLS_APPLY);
  // The radius holds the raised 0.1; the others keep their start values 0, 2 and unchecked.
  EXPECT_DOUBLE_EQ(Page().m_dRadius, 0.1);
  EXPECT_DOUBLE_EQ(Page().m_dAngle, 0);
  EXPECT_EQ(Page().m_nColourCount, 2);
  EXPECT_EQ(Page().m_bLimitAngle, 0);
}

TEST_F(ToolsPage, TheCornerTypeIsReadOnlyWhenApplyIsPressed) {
  OpenTools();
  const auto rectangle = SelectedRectangle();
  session_->App().Log().Clear();
  Page().m_cornerCombo.SetCurSel(2);
  // The list's own notification to the page; neither it nor a different tool button may make any
  // host call.
  Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOOLS_CORNER_COMBO, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Page().m_cornerCombo.m_hWnd));
  Press(IDC_TOOLS_BLOCK_11);
  desktop::PumpMessages();
  EXPECT_TRUE(session_->App().Log().Calls().empty());
  Press(IDC_TOOLS_APPLY);
  // Chamfer uses the start radius 0.1 in both places, as chosen by the list's third item.
  EXPECT_EQ(Calls("HostShapeRange.Chamfer"),
            std::vector<std::string>{"HostShapeRange.Chamfer(0.1, 0.1, 1)"});
  const auto& doc = *session_->App().ActiveDocument();
  // Both the step's name and the shape's corner type show that the chamfer ran.
  EXPECT_EQ(doc.History().Steps().back().name, u"斜角");
  EXPECT_EQ(doc.Content().GetShape(rectangle).cornerType, hostsim::model::CornerType::Chamfer);
}

TEST_F(ToolsPage, ScatterTextAndRandomSizeRunTheirTools) {
  OpenTools();
  SelectedRectangle();
  // Each tool leaves a step in the document's history, named by the tool.
  Press(IDC_TOOLS_SCATTER_TEXT);
  EXPECT_EQ(session_->App().ActiveDocument()->History().Steps().back().name, u"拆段落");
  Press(IDC_TOOLS_RANDOM_SIZE);
  EXPECT_EQ(session_->App().ActiveDocument()->History().Steps().back().name, u"随机大小");
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(ToolsPage, TheFountainButtonsPassThePagesOptionsInTheirOrder) {
  OpenTools();
  const auto shape = SelectedRectangle();
  Page().m_fountainCombo.SetCurSel(2);
  Enter(IDC_TOOLS_ANGLE, u"30");
  Enter(IDC_TOOLS_COLOUR_COUNT, u"3");
  // All four option boxes are ticked before the CMYK run.
  for (int id : {IDC_TOOLS_LIMIT_ANGLE, IDC_TOOLS_LIMIT_COLOURS, IDC_TOOLS_EVENLY_DISTRIBUTED,
                 IDC_TOOLS_FIXED_CENTRE})
    Page().CheckDlgButton(id, BST_CHECKED);
  Press(IDC_TOOLS_FOUNTAIN_CMYK);
  const auto applied = Calls("HostFill.ApplyFountainFill");
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_NE(applied[0].find("CMYK("), std::string::npos) << applied[0];
  // The fountain type 2 and the angle 30 appear in this order in the call.
  EXPECT_NE(applied[0].find(", 2, 30, 999, 0, "), std::string::npos) << applied[0];
  EXPECT_TRUE(applied[0].ends_with(", 3, 0, 0)")) << applied[0];  // blend 3, centre fixed
  const auto& fountain = session_->App().ActiveDocument()->Content().GetShape(shape).fill.fountain;
  ASSERT_EQ(fountain.stops.size(), 1u);
  // Three colours give one stop, which even spacing puts at 100 * 1 / 2 = 50.
  EXPECT_EQ(fountain.stops[0].position, 50);

  Press(IDC_TOOLS_FOUNTAIN_RGB);
  EXPECT_NE(Calls("HostFill.ApplyFountainFill").back().find("RGB("), std::string::npos);
}

TEST_F(ToolsPage, ATypedColourCountBeyondTheRangeIsReportedAndHeldToIt) {
  OpenTools();
  const auto shape = SelectedRectangle();
  // The box is stored by a run with a valid count: a failed validation stops the exchange
  // before the check boxes.
  Page().CheckDlgButton(IDC_TOOLS_LIMIT_COLOURS, BST_CHECKED);
  Press(IDC_TOOLS_FOUNTAIN_RGB);
  ASSERT_EQ(Page().m_bLimitColours, 1);
  // The count is held to 2..20, and a fountain gets the count minus two stops. A million becomes
  // 20 with 18 stops, 1 becomes 2 with none, and 21 becomes 20 with 18.
  const struct {
    const char* what;
    const char16_t* typed;
    std::size_t stops;
  } cases[] = {{"a million", u"1000000", 18}, {"one", u"1", 0}, {"21", u"21", 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop::ClearMessageBoxes();
    Enter(IDC_TOOLS_COLOUR_COUNT, c.typed);
    Press(IDC_TOOLS_FOUNTAIN_RGB);
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    // Each out-of-range count shows the range message once.
    EXPECT_EQ(desktop::MessageBoxes()[0].text, u"Please enter an integer between 2 and 20.");
    const auto& doc = *session_->App().ActiveDocument();
    EXPECT_EQ(doc.Content().GetShape(shape).fill.fountain.stops.size(), c.stops);
  }
}

TEST_F(ToolsPage, EachOptionBoxReachesTheFountainToolsOnItsOwn) {
  OpenTools();
  const auto shape = SelectedRectangle();
  const auto& doc = *session_->App().ActiveDocument();
  Enter(IDC_TOOLS_ANGLE, u"30");
  Enter(IDC_TOOLS_COLOUR_COUNT, u"3");
  constexpr int kNone = 0;
  // The first case ticks no box, so every check below must come out false.
  for (int ticked : {kNone, IDC_TOOLS_LIMIT_ANGLE, IDC_TOOLS_LIMIT_COLOURS,
                     IDC_TOOLS_EVENLY_DISTRIBUTED, IDC_TOOLS_FIXED_CENTRE}) {
    SCOPED_TRACE(ticked);
    for (int id : {IDC_TOOLS_LIMIT_ANGLE, IDC_TOOLS_LIMIT_COLOURS, IDC_TOOLS_EVENLY_DISTRIBUTED,
                   IDC_TOOLS_FIXED_CENTRE})
      Page().CheckDlgButton(id, id == ticked ? BST_CHECKED : BST_UNCHECKED);
    // The same draws for every case: the tool seeds the generator with the calendar's 1.
    machine::AdvanceClockTo((machine::VirtualMilliseconds() / 1000 + 1) * 1000);
    machine::SetCalendarSeconds(1);
    Press(IDC_TOOLS_FOUNTAIN_RGB);
    const auto& fountain = doc.Content().GetShape(shape).fill.fountain;
    // Each comparison requires the effect to appear exactly when its own box is ticked.
    EXPECT_EQ(fountain.angle == 30, ticked == IDC_TOOLS_LIMIT_ANGLE) << fountain.angle;
    EXPECT_EQ(fountain.stops.size() == 1, ticked == IDC_TOOLS_LIMIT_COLOURS)
        << fountain.stops.size();
    bool even = !fountain.stops.empty();
    // Stops count as even when stop k sits at 100 * k / (stops + 1). For example, two stops must
    // sit at 33 and 66, and no stops at all count as uneven.
    const int gaps = static_cast<int>(fountain.stops.size()) + 1;
    for (int k = 1; k < gaps; ++k)
      even = even && fountain.stops[static_cast<std::size_t>(k - 1)].position == 100 * k / gaps;
    EXPECT_EQ(even, ticked == IDC_TOOLS_EVENLY_DISTRIBUTED);
    EXPECT_EQ(fountain.offsetX == 0 && fountain.offsetY == 0, ticked == IDC_TOOLS_FIXED_CENTRE);

    // The block gradient takes the fixed centre alone.
    Press(IDC_TOOLS_BLOCK_GRADIENT);
    // The block gradient makes a new shape, the last one on page 1.
    const auto made = doc.Content().PageShapes(1).back();
    const auto& block = doc.Content().GetShape(made).fill.fountain;
    EXPECT_EQ(block.offsetX == 0 && block.offsetY == 0, ticked == IDC_TOOLS_FIXED_CENTRE);
    EXPECT_EQ(block.stops.size(), 0u);
    // Removing that shape and reselecting the rectangle gives the next round the same start.
    session_->App().ActiveDocument()->Content().Remove(made);
    session_->App().ActiveDocument()->Select({shape});
  }
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(ToolsPage, ControlsStandWhereTheTemplatePutsThem) {
  OpenTools();
  const struct {
    int id;
    CRect units;  // left, top, width, height in dialog units
  } controls[] = {
      {IDC_TOOLS_CORNER_GROUP, {1, 1, 82, 71}},
      {IDC_TOOLS_RADIUS_LABEL, {6, 41, 33, 8}},
      {IDC_TOOLS_RADIUS, {42, 38, 33, 14}},
      {IDC_TOOLS_APPLY, {6, 55, 35, 15}},
      {IDC_TOOLS_RANDOM_FILL_GROUP, {87, 1, 51, 38}},
      {IDC_TOOLS_UNIFORM_RGB, {93, 13, 39, 11}},
      {IDC_TOOLS_UNIFORM_CMYK, {93, 25, 39, 11}},
      {IDC_TOOLS_SCATTER_TEXT, {94, 42, 39, 14}},
      {IDC_TOOLS_FOUNTAIN_GROUP, {143, 1, 157, 84}},
      {IDC_TOOLS_LIMIT_ANGLE, {149, 13, 79, 12}},
      {IDC_TOOLS_ANGLE, {230, 11, 32, 14}},
      {IDC_TOOLS_LIMIT_COLOURS, {149, 28, 78, 12}},
      {IDC_TOOLS_COLOUR_COUNT, {230, 28, 32, 14}},
      {IDC_TOOLS_FOUNTAIN_TYPE_LABEL, {150, 45, 77, 8}},
      {IDC_TOOLS_EVENLY_DISTRIBUTED, {149, 57, 49, 12}},
      {IDC_TOOLS_FIXED_CENTRE, {149, 71, 46, 10}},
      {IDC_TOOLS_FOUNTAIN_RGB, {244, 64, 28, 17}},
      {IDC_TOOLS_FOUNTAIN_CMYK, {274, 64, 24, 17}},
      {IDC_TOOLS_PIXEL_ART, {123, 98, 39, 14}},
      {IDC_TOOLS_RANDOM_SIZE, {167, 98, 39, 15}},
      {IDC_TOOLS_BLOCK_GRADIENT, {211, 98, 36, 15}},
      {IDC_TOOLS_BLOCK_11, {250, 98, 39, 14}},
      // The lists: their closed height is the list's own, not the template's.
      {IDC_TOOLS_CORNER_COMBO, {8, 16, 69, 0}},
      {IDC_TOOLS_FOUNTAIN_COMBO, {227, 45, 69, 0}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.id);
    // The right and bottom of units hold the width and height, so they are added to left and top
    // to make a real rectangle.
    CRect expected(c.units.left, c.units.top, c.units.left + c.units.right,
                   c.units.top + c.units.bottom);
    ::MapDialogRect(Page().m_hWnd, &expected);
    CRect actual;
    Page().GetDlgItem(c.id)->GetWindowRect(&actual);
    Page().ScreenToClient(&actual);
    EXPECT_EQ(actual.TopLeft(), expected.TopLeft());
    EXPECT_EQ(actual.Width(), expected.Width());
    // A height of 0 marks the lists, whose height is not checked.
    if (c.units.bottom != 0) {
      EXPECT_EQ(actual.Height(), expected.Height());
    }
  }
}

TEST_F(ToolsPage, TheKeyboardReachesTheLowerRowInTemplateOrder) {
  OpenTools();
  SelectedRectangle();
  // The fixed-centre box takes the focus; two clicks leave it as it was.
  const CWnd& fixedCentre = *Page().GetDlgItem(IDC_TOOLS_FIXED_CENTRE);
  // The first click ticks the box and gives it the focus; the second clears it again.
  Click(fixedCentre);
  Click(fixedCentre);
  ASSERT_EQ(CWnd::GetFocus(), &fixedCentre);
  EXPECT_EQ(Page().IsDlgButtonChecked(IDC_TOOLS_FIXED_CENTRE), BST_UNCHECKED);
  // The tab order from the fixed-centre box follows the template: the two fountain buttons, then
  // the lower row from left to right.
  for (int id : {IDC_TOOLS_FOUNTAIN_RGB, IDC_TOOLS_FOUNTAIN_CMYK, IDC_TOOLS_PIXEL_ART,
                 IDC_TOOLS_RANDOM_SIZE, IDC_TOOLS_BLOCK_GRADIENT, IDC_TOOLS_BLOCK_11}) {
    desktop::InjectKey(VK_TAB);
    desktop::PumpMessages();
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetDlgCtrlID(), id);
  }
  // Back to "随机大小", which the space bar presses.
  desktop::InjectKey(VK_TAB, true);
  desktop::InjectKey(VK_TAB, true);
  desktop::PumpMessages();
  // Space presses the focused button, which runs its tool.
  desktop::InjectKey(VK_SPACE);
  desktop::PumpMessages();
  EXPECT_EQ(session_->App().ActiveDocument()->History().Steps().back().name, u"随机大小");
}

TEST_F(ToolsPage, TheOtherToolButtonsRunTheirTools) {
  OpenTools();
  const auto shape = SelectedRectangle();
  const auto& doc = *session_->App().ActiveDocument();
  Press(IDC_TOOLS_UNIFORM_RGB);
  EXPECT_EQ(doc.History().Steps().back().name, u"随机色彩");
  EXPECT_EQ(doc.Content().GetShape(shape).fill.uniform.model, hostsim::model::ColourModel::Rgb);
  Press(IDC_TOOLS_UNIFORM_CMYK);
  EXPECT_EQ(doc.Content().GetShape(shape).fill.uniform.model, hostsim::model::ColourModel::Cmyk);
  // The block-colour gradient reads the fountain type from the page.
  Page().m_fountainCombo.SetCurSel(3);
  Press(IDC_TOOLS_BLOCK_GRADIENT);
  EXPECT_EQ(doc.History().Steps().back().name, u"kqm");
  const auto made = doc.Content().PageShapes(1).back();
  EXPECT_EQ(doc.Content().GetShape(made).fill.fountain.type, 3);
  Press(IDC_TOOLS_PIXEL_ART);  // no picture here: only its message
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"pandrel提示:");
  // Even when it only shows a message, the pixel-art tool leaves a history step.
  EXPECT_EQ(doc.History().Steps().back().name, u"截图画框");
}

TEST_F(ToolsPage, TheToolsSpeakTheOptionsFormsLanguage) {
  const struct {
    LONG host;
    std::u16string noDocument;
    std::u16string emptySelection;
    std::u16string caption;
  } cases[] = {
      {kChineseHost, u"没有打开的文档", u"至少选择一个对象", u"请联系Pandrel："},
      {kEnglishHost, u"NO open doument", u"Please select at least one shape", u"Pandrel："}};
  for (const auto& c : cases) {
    OpenTools(c.host);
    desktop::ClearMessageBoxes();
    // There is no document yet, so the first Apply gives the no-document message.
    Press(IDC_TOOLS_APPLY);
    session_->App().CreateDocument();  // a document without a selection
    // A document without a selection gives the second message.
    Press(IDC_TOOLS_APPLY);
    ASSERT_EQ(desktop::MessageBoxes().size(), 2u);
    EXPECT_EQ(desktop::MessageBoxes()[0].text, c.noDocument);
    EXPECT_EQ(desktop::MessageBoxes()[1].text, c.emptySelection);
    for (const auto& box : desktop::MessageBoxes()) {
      EXPECT_EQ(box.caption, c.caption);
      // Every message box is owned by the host's main window.
      EXPECT_EQ(box.owner, hostWindow_->Handle());
    }
    Close();
  }
}

TEST_F(ToolsPage, TheRadiusSpinWritesWholeNumbers) {
  OpenTools();
  CRect spin;
  Page().m_radiusSpin.GetWindowRect(&spin);
  // Three pixels below the spin's top hits its upper arrow; one step up from 0.1 shows as 1.
  desktop::InjectClick(CPoint(spin.CenterPoint().x, spin.top + 3));
  desktop::PumpMessages();
  EXPECT_EQ(Text(IDC_TOOLS_RADIUS), CString(u"1"));
}

TEST_F(ToolsPage, ScreenshotsInChineseAndEnglish) {
  const struct {
    LONG language;
    const char* file;
  } cases[] = {{kChineseHost, "tools_page_zh.png"}, {kEnglishHost, "tools_page_en.png"}};
  for (const auto& c : cases) {
    OpenTools(c.language);
    const auto path = ScreenshotPath(c.file);
    // The old file is removed so the size check sees this run's screenshot.
    std::filesystem::remove(path);
    ASSERT_TRUE(desktop::SaveScreenshot(Form().m_hWnd, path));
    // A written screenshot must be larger than 1000 bytes.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    Close();
  }
}

}  // namespace
