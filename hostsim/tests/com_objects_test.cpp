/*
 * Drives the host's objects through their interface smart pointers and checks each result both
 * through the interfaces and in the session's model and call log: document units and anchor
 * points, logging and result-pointer checks, error information, planned failures, shape ranges and
 * selection, object data, fills, texts, paste, undo groups and command bars. Objects gives each
 * test a new document through NewDoc. Bars keeps a scoped machine prefix plus a second session and
 * application that read the workspace and icon files Write puts under the prefix's drive C, while
 * the fixture's own application reads the in-memory files_. Most failures are checked by the
 * HRESULT the call raises.
 */
#include <machine/scoped_prefix.h>

#include <fstream>

#include "com_test_support.h"
#include "hostsim/output/document_json.h"

namespace hostsim::com {
namespace {

class Objects : public HostFixture {
 protected:
  // Each call opens another document, which becomes the active one the tests read through
  // session_.
  HostDocumentPtr NewDoc() { return app_->CreateDocument(); }
};

TEST_F(Objects, LengthsFollowTheDocumentUnitBothWays) {
  HostDocumentPtr doc = NewDoc();
  // With the default unit the rectangle from 0 to 1 is 1 wide; after SetUnit(1) the same width
  // reads 1 / 25.4, about 0.0394.
  HostShapePtr rect = app_->GetActiveLayer()->CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(rect->GetWidth(), 1.0);
  doc->SetUnit(1);
  EXPECT_NEAR(rect->GetWidth(), 0.0394, 1e-4);
  HostUnitPairPtr pair = doc->GetUnitPair();
  // For each second unit of the pair, a width of 2 set under document unit 1 reads 2 × 25.4 = 50.8
  // under unit 3, and switching the document unit back leaves both units of the pair as they were
  // set: the pair and the document unit are kept apart.
  for (LONG second : {3, 1}) {
    pair->SetSecondUnit(second);
    pair->SetFirstUnit(14);
    rect->SetWidth(2);  // inches, whatever the unit pair says
    doc->SetUnit(3);
    EXPECT_DOUBLE_EQ(rect->GetWidth(), 50.8);
    doc->SetUnit(1);
    EXPECT_EQ(pair->GetSecondUnit(), second);
    EXPECT_EQ(pair->GetFirstUnit(), 14);
  }
  EXPECT_EQ(RaisedCode([&] { doc->SetUnit(77); }), E_INVALIDARG);
}

TEST_F(Objects, PositionsUseTheAnchorPoint) {
  HostDocumentPtr doc = NewDoc();
  HostShapePtr rect = app_->GetActiveLayer()->CreateRectangle(10, 60, 30, 20, 0, 0, 0, 0);
  // Under anchor 3 the position reads the left and top, (10, 60); SetPosition(0, 0) then moves
  // that corner to the origin, so the box spans 0 to 20 across and -40 to 0 up.
  doc->SetAnchorPoint(3);
  double x = 0, y = 0;
  rect->GetPosition(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 60);
  rect->SetPosition(0, 0);
  // Under anchor 7 the same box reports its right and bottom, (20, -40).
  doc->SetAnchorPoint(7);
  EXPECT_EQ(rect->GetPositionX(), 20);
  EXPECT_EQ(rect->GetPositionY(), -40);
  // Anchor 9 puts the box's middle at (100, 100): the 20 × 40 box spans 90 to 110 and 80 to 120,
  // and GetBoundingBox gives left and bottom with width and height. The anchor passed to this call
  // leaves the document's anchor at 7.
  rect->SetPositionByAnchor(9, 100, 100);
  double w = 0, h = 0;
  rect->GetBoundingBox(VARIANT_FALSE, &x, &y, &w, &h);
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 80);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 40);
  EXPECT_EQ(doc->GetAnchorPoint(), 7);
}

// Result pointers are checked before the body runs, yet each call is still logged with its inputs
// and marked failed.
TEST_F(Objects, EachOperationLogsItsNameAndInputsAndChecksItsResultPointersFirst) {
  HostColour* colour = nullptr;
  EXPECT_EQ(app_->raw_CreateRgbColour(1, 2, 3, &colour), S_OK);
  ASSERT_NE(colour, nullptr);
  // raw_ hands the caller a reference it must release itself.
  colour->Release();
  EXPECT_EQ(app_->raw_CreateRgbColour(4, 5, 6, nullptr), E_POINTER);
  EXPECT_EQ(app_->raw_CreateDocument(nullptr), E_POINTER);
  EXPECT_TRUE(session_->App().DocumentIds().empty());  // the body never ran

  std::vector<std::pair<std::string, bool>> logged;
  for (const auto& call : session_->App().Log().Calls())
    logged.emplace_back(call.text, call.failed);
  EXPECT_EQ(logged, (std::vector<std::pair<std::string, bool>>{
                        {"HostApplication.CreateRgbColour(1, 2, 3)", false},
                        {"HostApplication.CreateRgbColour(4, 5, 6)", true},
                        {"HostApplication.CreateDocument()", true}}));
}

TEST_F(Objects, NullResultsRaiseEPointerAndFailuresCarryErrorInformation) {
  // With no document open the active document is a null pointer, and calling through the null
  // smart pointer raises E_POINTER.
  HostDocumentPtr none = app_->GetActiveDocument();
  EXPECT_FALSE(none);
  EXPECT_EQ(RaisedCode([&] { none->GetUnit(); }), E_POINTER);
  EXPECT_EQ(app_->raw_GetMajorVersion(nullptr), E_POINTER);

  try {
    // The active layer needs an open document; the failure carries a description and the interface
    // name as its source.
    app_->GetActiveLayer();
    FAIL() << "a layer without a document";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_FAIL);
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(e.Description())), u"No document is open");
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(e.Source())), u"HostApplication");
  }
  EXPECT_TRUE(session_->App().Log().Calls().back().failed);
}

TEST_F(Objects, APlannedFailureFailsTheNextMatchingOperationOnlyInsteadOfRunningIt) {
  HostDocumentPtr doc = NewDoc();
  // Two plans on the same call text are used in the order added, one call each; the call they fail
  // is logged but its body does not run.
  session_->Failures().Add({"HostDocument.SetUnit(5)", 0, E_ACCESSDENIED});
  session_->Failures().Add({"HostDocument.SetUnit(5)", 0, DISP_E_OVERFLOW});
  doc->SetUnit(1);  // another operation meets no planned failure
  const LONG unitBefore = doc->GetUnit();
  EXPECT_EQ(RaisedCode([&] { doc->SetUnit(5); }), E_ACCESSDENIED);
  EXPECT_TRUE(session_->App().Log().Calls().back().failed);
  EXPECT_EQ(doc->GetUnit(), unitBefore) << "the failed operation did not run";
  EXPECT_EQ(RaisedCode([&] { doc->SetUnit(5); }), DISP_E_OVERFLOW);
  EXPECT_EQ(RaisedCode([&] { doc->SetUnit(5); }), S_OK) << "both failures are used up";
  EXPECT_EQ(doc->GetUnit(), 5);
}

// Each language builds its own session over one shared set of memory files; a language of 0 makes
// the getter fail and leave the out value untouched.
TEST(HostLanguage, AHostWithoutALanguageFailsToTellIt) {
  auto files = std::make_shared<model::MemoryFiles>();
  for (int language : {2052, 1033, 0}) {
    model::HostSettings settings;
    settings.uiLanguage = language;
    // false takes over the reference NewApplication returns instead of adding another one.
    HostApplicationPtr app(NewApplication(std::make_shared<HostSession>(settings, files)), false);
    LONG told = -1;
    const HRESULT code = app->raw_GetUiLanguage(&told);
    EXPECT_EQ(code, language == 0 ? E_FAIL : S_OK) << language;
    EXPECT_EQ(told, language == 0 ? -1 : language) << "nothing is told on failure";
  }
}

TEST_F(Objects, ClosedDocumentsDeletedShapesAndBadIndexesFailCleanly) {
  HostDocumentPtr doc = NewDoc();
  HostShapePtr rect = app_->GetActiveLayer()->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  // The rectangle just created is the selection, so the range starts with one shape.
  HostShapeRangePtr range = app_->GetSelectionRange();
  EXPECT_EQ(range->GetCount(), 1);
  range->Delete();
  EXPECT_EQ(range->GetCount(), 0);  // counts are read live
  // The interface pointer outlives its deleted shape, and access through it then fails with
  // E_FAIL.
  EXPECT_EQ(RaisedCode([&] { rect->GetWidth(); }), E_FAIL);
  EXPECT_EQ(RaisedCode([&] { rect->GetFill(); }), E_FAIL);
  // Indexes start at 1: with one page both 0 and 2 are out of range, and the page has no shape
  // left for index 1.
  EXPECT_EQ(RaisedCode([&] { doc->GetPages()->GetItem(2); }), DISP_E_BADINDEX);
  EXPECT_EQ(RaisedCode([&] { doc->GetPages()->GetItem(0); }), DISP_E_BADINDEX);
  EXPECT_EQ(RaisedCode([&] { doc->GetActivePage()->GetShapes()->GetItem(1); }), DISP_E_BADINDEX);

  // Closing through the model leaves that document's interface objects alive but failing.
  session_->App().CloseDocument(session_->App().ActiveDocument()->Id());
  EXPECT_EQ(RaisedCode([&] { doc->SetUnit(3); }), E_FAIL);
  EXPECT_EQ(RaisedCode([&] { doc->GetPages(); }), E_FAIL);
  EXPECT_EQ(RaisedCode([&] { range->GetCount(); }), E_FAIL);
  EXPECT_EQ(app_->GetDocuments()->GetCount(), 0);
}

TEST_F(Objects, SelectionShapeListsTheSelectedShapesLive) {
  NewDoc();
  HostLayerPtr layer = app_->GetActiveLayer();
  HostShapePtr a = layer->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  HostShapePtr b = layer->CreateRectangle(5, 5, 6, 6, 0, 0, 0, 0);
  // Adding a shape the range already holds is ignored.
  HostShapeRangePtr both = app_->CreateShapeRange();
  both->Add(a);
  both->Add(b);
  both->Add(a);  // already held
  EXPECT_EQ(both->GetCount(), 2);
  // The selection's shape collection is read live, so it follows later selection changes; the
  // active shape is the last one selected, b.
  both->Select();
  HostShapesPtr selected = app_->GetSelection()->GetShapes();
  EXPECT_EQ(selected->GetCount(), 2);
  EXPECT_EQ(app_->GetSelection()->GetType(), 0);
  EXPECT_EQ(app_->GetActiveShape()->GetId(), b->GetId());
  EXPECT_EQ(app_->GetActiveDocument()->GetSelectionInfo()->GetCount(), 2);
  app_->GetActiveDocument()->ClearSelection();
  EXPECT_EQ(selected->GetCount(), 0);
  EXPECT_FALSE(app_->GetActiveShape());
  // The range still holds both shapes after the selection is cleared: right is the larger right
  // edge, 6 from b, and bottom the lowest y, 0 from a.
  EXPECT_EQ(both->GetRight(), 6);
  EXPECT_EQ(both->GetBottom(), 0);
}

// Each shape once, in the order first added; one removed and added again goes to the end.
TEST_F(Objects, RangesHoldEachShapeOnceInTheOrderAdded) {
  NewDoc();
  HostLayerPtr layer = app_->GetActiveLayer();
  std::vector<HostShapePtr> shapes;
  for (int i = 0; i < 6; ++i) shapes.push_back(layer->CreateRectangle(i, 0, i + 1, 1, 0, 0, 0, 0));
  // Reads the ids by index from 1 in the order the range keeps them.
  const auto ids = [](HostShapeRange& range) {
    std::vector<LONG> result;
    HostShapesPtr held = range.GetShapes();
    for (LONG i = 1; i <= held->GetCount(); ++i) result.push_back(held->GetItem(i)->GetId());
    return result;
  };
  const auto id = [&](std::size_t i) { return shapes[i]->GetId(); };

  HostShapeRangePtr range = app_->CreateShapeRange();
  // Adding 3, 1, 3, 5, 1, 0 keeps only the first time each shape comes: 3, 1, 5, 0.
  for (std::size_t i : {3u, 1u, 3u, 5u, 1u, 0u}) range->Add(shapes[i]);
  EXPECT_EQ(ids(*range), (std::vector<LONG>{id(3), id(1), id(5), id(0)}));

  HostShapeRangePtr some = app_->CreateShapeRange();
  some->Add(shapes[1]);
  some->Add(shapes[2]);  // not held: nothing to remove
  // Only shapes[1] is held, so only it goes; AddRange then appends 1 and 2 at the end.
  range->RemoveRange(some);
  EXPECT_EQ(ids(*range), (std::vector<LONG>{id(3), id(5), id(0)}));
  range->AddRange(some);
  EXPECT_EQ(ids(*range), (std::vector<LONG>{id(3), id(5), id(0), id(1), id(2)}));

  // After RemoveAll the range takes shapes again in a new order.
  range->RemoveAll();
  EXPECT_EQ(range->GetCount(), 0);
  range->Add(shapes[5]);
  range->Add(shapes[4]);
  range->Add(shapes[5]);
  EXPECT_EQ(ids(*range), (std::vector<LONG>{id(5), id(4)}));
}

TEST_F(Objects, SavedStatesRestoreSelectionAndPage) {
  HostDocumentPtr doc = NewDoc();
  HostShapePtr a = app_->GetActiveLayer()->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  // The saved state holds the one selected shape; restoring a name never saved leaves the cleared
  // selection as it is.
  doc->SaveState(u"kqm");
  doc->ClearSelection();
  doc->RestoreState(u"none");
  EXPECT_EQ(doc->GetSelectionInfo()->GetCount(), 0);
  doc->RestoreState(u"kqm");
  EXPECT_EQ(doc->GetSelectionInfo()->GetCount(), 1);
}

TEST_F(Objects, ObjectDataNeedsTheFieldAndKeepsText) {
  HostDocumentPtr doc = NewDoc();
  HostShapePtr a = app_->GetActiveLayer()->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  // Object data can only be read for a field the document defines.
  EXPECT_EQ(RaisedCode([&] { a->GetObjectData()->GetItem(u"Text"); }), E_INVALIDARG);
  HostDataFieldsPtr fields = doc->GetDataFields();
  EXPECT_EQ(fields->HasField(u"Text"), VARIANT_FALSE);
  fields->AddField(u"Text", u"0", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE);
  EXPECT_EQ(fields->HasField(u"Text"), VARIANT_TRUE);
  HostDataItemPtr item = a->GetObjectData()->GetItem(u"Text");
  item->SetValue(_variant_t(u"ostrabel_文字"));
  EXPECT_EQ(_bstr_t(item->GetValue()), _bstr_t(u"ostrabel_文字"));
  // Values are kept as text, so a stored float reads back as its string.
  item->SetValue(_variant_t(12.5f));
  EXPECT_EQ(_bstr_t(item->GetValue()), _bstr_t(u"12.5"));
}

TEST_F(Objects, FillsColoursAndStopsThroughTheInterfaces) {
  NewDoc();
  HostShapePtr rect = app_->GetActiveLayer()->CreateRectangle(0, 0, 10, 10, 0, 0, 0, 0);
  HostFillPtr fill = rect->GetFill();
  fill->ApplyUniformFill(app_->CreateCmykColour(0, 0, 0, 100));
  // The colour read from the fill stays bound to the shape, so changes made through it land in the
  // model.
  HostColourPtr live = fill->GetUniformColour();
  live->SetCmyk(0, 100, 100, 0);  // changes the shape's fill in place
  const model::Document& doc = *session_->App().ActiveDocument();
  const model::ShapeId id = static_cast<model::ShapeId>(rect->GetId());
  EXPECT_EQ(doc.Content().GetShape(id).fill.uniform, model::Colour::Cmyk(0, 100, 100, 0));
  // CopyFrom copies the value into a free colour, which stays unchanged when the live colour
  // changes again and can later restore it.
  HostColourPtr saved = app_->CreateCmykColour(0, 0, 0, 0);
  saved->CopyFrom(live);
  live->SetCmyk(1, 2, 3, 4);
  EXPECT_EQ(doc.Content().GetShape(id).fill.uniform, model::Colour::Cmyk(1, 2, 3, 4));
  live->CopyFrom(saved);
  EXPECT_EQ(doc.Content().GetShape(id).fill.uniform, model::Colour::Cmyk(0, 100, 100, 0));

  // A uniform fill has no fountain to read.
  EXPECT_EQ(RaisedCode([&] { fill->GetFountain(); }), E_FAIL);
  // After the two colours come type, angle, steps, edge pad, midpoint, blend mode and the two
  // offsets, as the expected Fountain below shows.
  fill->ApplyFountainFill(app_->CreateRgbColour(255, 0, 0), app_->CreateRgbColour(0, 0, 255), 2,
                          -90, 999, 7, 40, 1, 10, -20);
  EXPECT_EQ(doc.Content().GetShape(id).fill.fountain,
            (model::Fountain{.type = 2,
                             .angle = -90,
                             .steps = 999,
                             .edgePad = 7,
                             .midpoint = 40,
                             .blendMode = 1,
                             .offsetX = 10,
                             .offsetY = -20,
                             .start = model::Colour::Rgb(255, 0, 0),
                             .end = model::Colour::Rgb(0, 0, 255)}))
      << "each argument lands in its own field";
  fill->GetFountain()->GetColourStops()->AddStop(app_->CreateRgbColour(0, 255, 0), 16);
  EXPECT_EQ(doc.Content().GetShape(id).fill.fountain.stops.size(), 1u);
  // A channel above 255 is refused.
  EXPECT_EQ(RaisedCode([&] { app_->CreateRgbColour(256, 0, 0); }), E_INVALIDARG);
  rect->GetOutline()->SetType(0);
  EXPECT_EQ(doc.Content().GetShape(id).outline.type, 0);
}

TEST_F(Objects, TextsReportTypeContentsAndFont) {
  NewDoc();
  HostLayerPtr layer = app_->GetActiveLayer();
  HostShapePtr art =
      layer->CreateArtisticText(0, 0, u"文字 text", 2052, 1, u"SimSun", 12.5f, 0, 0, 0, 0);
  HostShapePtr para =
      layer->CreateParagraphText(0, 0, 50, 20, u"段落", 2052, 1, u"Arial", 9, 0, 0, 0, 0);
  // The artistic text reports type 6, and GetTextType tells artistic (0) from paragraph (1).
  EXPECT_EQ(art->GetType(), 6);
  EXPECT_EQ(art->GetText()->GetTextType(), 0);
  EXPECT_EQ(para->GetText()->GetTextType(), 1);
  EXPECT_EQ(_bstr_t(art->GetText()->GetContents(2)), _bstr_t(u"文字 text"));
  // Characters are counted from 1.
  HostTextRangePtr first = art->GetText()->GetTextRange()->GetCharacters(1, 1);
  EXPECT_EQ(_bstr_t(first->GetFontName()), _bstr_t(u"SimSun"));
  EXPECT_EQ(first->GetFontSize(), 12.5f);
  // The contents are 7 UTF-16 units long, so a range starting at 8 lies past the end.
  EXPECT_EQ(RaisedCode([&] { art->GetText()->GetTextRange()->GetCharacters(8, 2); }), E_INVALIDARG);
  HostShapePtr rect = layer->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  // A shape without text has no text object to give.
  EXPECT_EQ(RaisedCode([&] { rect->GetText(); }), E_FAIL);
}

TEST_F(Objects, PasteNeedsABitmapOnTheClipboard) {
  NewDoc();
  // No clipboard reader is set yet, so there is no bitmap to paste.
  EXPECT_EQ(RaisedCode([&] { app_->GetActiveLayer()->Paste(); }), E_FAIL);
  std::vector<std::uint8_t> dib(40 + 4, 0);
  dib[0] = 40, dib[4] = 1, dib[8] = 1, dib[12] = 1, dib[14] = 24;
  // The reader captures its own copy of the buffer, so it stays valid after this scope ends.
  session_->SetClipboardReader([dib] { return std::optional(dib); });
  HostShapeRangePtr pasted = app_->GetActiveLayer()->Paste();
  // Paste gives the new shape back in a range and also selects it.
  EXPECT_EQ(pasted->GetCount(), 1);
  EXPECT_EQ(pasted->GetFirstShape()->GetType(), 5);
  EXPECT_EQ(app_->GetSelectionRange()->GetCount(), 1);
}

TEST_F(Objects, UndoOfANamedGroupRestoresTheDocument) {
  HostDocumentPtr doc = NewDoc();
  HostShapePtr a = app_->GetActiveLayer()->CreateRectangle(0, 0, 1, 1, 0, 0, 0, 0);
  model::Document& model = *session_->App().ActiveDocument();
  // A JSON snapshot taken before the group lets the whole document be compared after undo.
  const std::string before = output::DocumentToJson(model);
  doc->BeginActionGroup(u"随机大小");
  a->SetWidth(5);
  a->GetFill()->ApplyUniformFill(app_->CreateRgbColour(1, 2, 3));
  app_->GetActiveLayer()->CreateRectangle(3, 3, 4, 4, 0, 0, 0, 0);
  doc->EndActionGroup();
  // The group is already closed, so a second end has nothing to close.
  EXPECT_EQ(RaisedCode([&] { doc->EndActionGroup(); }), E_FAIL);
  // The three changes undo as one step named after the group, restoring the document exactly.
  EXPECT_EQ(model.Undo(), u"随机大小");
  EXPECT_EQ(output::DocumentToJson(model), before);
}

class Bars : public HostFixture {
 protected:
  // Declared before the session and application, so it is built before them and destroyed after
  // them.
  machine::ScopedPrefix prefix_;
  SessionPtr onDisk_ = std::make_shared<HostSession>(model::HostSettings{});
  // This application finds paths such as c:\pandrel under the prefix's drive C, unlike app_, which
  // reads files_.
  HostApplicationPtr diskApp_{NewApplication(onDisk_), false};

  void Write(const std::string& relative, const std::string& bytes) {
    const auto path = prefix_.DriveC() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(Bars, WorkspaceImportFromTheMachinePrefix) {
  HostCommandBarsPtr bars = diskApp_->GetCommandBars();
  const LONG before = bars->GetCount();
  EXPECT_EQ(RaisedCode([&] { bars->GetItem(_variant_t(u"vellumor1")); }), DISP_E_BADINDEX);

  HostWorkspaceManagerPtr manager = diskApp_->GetWorkspaceManager();
  // Before the file exists the import fails.
  EXPECT_EQ(RaisedCode([&] { manager->ImportWorkspace(u"c:\\pandrel\\x8zq.cdws"); }), E_FAIL);
  Write("pandrel/x8zq.cdws",
        "workspace 1\nbar \"vellumor1\" hidden\nbutton \"文字转曲\" \"kqm_tocurse\"\n");
  // A bar name without quotes makes the whole file fail, and no bar is added.
  Write("pandrel/bad.cdws", "workspace 1\nbar vellumor1\n");
  EXPECT_EQ(RaisedCode([&] { manager->ImportWorkspace(u"c:\\pandrel\\bad.cdws"); }), E_FAIL);
  EXPECT_EQ(bars->GetCount(), before);

  // Letter case in the path is ignored: the file was written in lower case.
  manager->ImportWorkspace(u"C:\\Pandrel\\X8ZQ.CDWS");
  EXPECT_EQ(bars->GetCount(), before + 1);
  // Bars are found by name or by index from 1, and the imported bar comes last.
  HostCommandBarPtr bar = bars->GetItem(_variant_t(u"vellumor1"));
  bar->SetVisible(VARIANT_TRUE);
  HostCommandBarControlsPtr controls = bar->GetControls();
  ASSERT_EQ(controls->GetCount(), 1);
  EXPECT_EQ(_bstr_t(controls->GetItem(1)->GetCaption()), _bstr_t(u"文字转曲"));
  EXPECT_EQ(RaisedCode([&] { controls->GetItem(2); }), DISP_E_BADINDEX);
  EXPECT_EQ(_bstr_t(bars->GetItem(_variant_t(static_cast<LONG>(before + 1)))->GetName()),
            _bstr_t(u"vellumor1"));

  // The icon file does not exist yet, so setting it is refused.
  EXPECT_EQ(RaisedCode([&] { controls->GetItem(1)->SetIconFile(u"c:\\pandrel\\y3.ico"); }),
            E_INVALIDARG);
  Write("pandrel/y3.ico", std::string("\0\0\1\0\1\0", 6) + std::string(40, '\0'));
  controls->GetItem(1)->SetIconFile(u"c:\\pandrel\\y3.ico");

  bar->Delete();
  EXPECT_EQ(bars->GetCount(), before);
  // A deleted bar's interface pointer fails from then on.
  EXPECT_EQ(RaisedCode([&] { bar->SetVisible(VARIANT_TRUE); }), E_FAIL);
}

TEST_F(Bars, BothLibraryVersionsReachTheSameBars) {
  // Assigning the current interface to the legacy smart pointer type queries the object for the
  // legacy interface, so the ASSERTs check that both queries succeed.
  HostLegacy::HostCommandBarsPtr legacy = app_->GetCommandBars();
  HostCommandBarsPtr current = app_->GetCommandBars();
  ASSERT_TRUE(legacy);
  ASSERT_TRUE(current);
  EXPECT_EQ(legacy->GetCount(), current->GetCount());
  EXPECT_EQ(_bstr_t(legacy->GetItem(_variant_t(static_cast<LONG>(1)))->GetName()),
            _bstr_t(u"Standard"));
  HostLegacy::HostWorkspaceManagerPtr manager = app_->GetWorkspaceManager();
  EXPECT_TRUE(manager);
}

TEST_F(Bars, ButtonsOnTheStandardBar) {
  HostCommandBarsPtr bars = app_->GetCommandBars();
  HostCommandBarPtr standard = bars->GetItem(_variant_t(u"Standard"));
  HostCommandBarControlsPtr controls = standard->GetControls();
  // A button must name a command the application already knows.
  EXPECT_EQ(RaisedCode([&] { controls->AddButton(u"cat", u"kqm_tocurse", 0, VARIANT_FALSE); }),
            E_INVALIDARG);
  app_->AddCommand(u"kqm_tocurse", u"文字转曲", u"文字转曲");
  const LONG count = controls->GetCount();
  HostCommandBarControlPtr button = controls->AddButton(u"cat", u"kqm_tocurse", 0, VARIANT_FALSE);
  EXPECT_EQ(controls->GetCount(), count + 1);
  EXPECT_EQ(_bstr_t(controls->GetItem(count + 1)->GetCaption()), _bstr_t(u"文字转曲"));
  EXPECT_EQ(RaisedCode([&] { button->SetBitmapIcon(u"c:\\pandrel\\y3.bmp"); }), E_INVALIDARG);
  // This fixture's application reads files_, so the bitmap is put there rather than on disk.
  files_->Put(u"c:\\pandrel\\y3.bmp", "BM" + std::string(60, '\0'));
  button->SetBitmapIcon(u"c:\\pandrel\\y3.bmp");
}

// Hosts before version 18 find a plug-in's button on "Standard" by its caption, so captions
// stay exactly as the plug-in gave them: no accelerator marks or blanks taken away.
TEST_F(Bars, ButtonCaptionsStayExactlyAsGiven) {
  HostCommandBarsPtr bars = app_->GetCommandBars();
  HostCommandBarControlsPtr controls = bars->GetItem(_variant_t(u"Standard"))->GetControls();
  const std::vector<std::u16string> captions = {u"文字转曲", u"&Convert", u" padded ", u"a\tb",
                                                u"二维码 & QR"};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Builds ids cmd0 to cmd4 from the index, which works for fewer than ten captions.
    const std::u16string id = u"cmd" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    app_->AddCommand(id.c_str(), captions[i].c_str(), u"tip");
    HostCommandBarControlPtr button = controls->AddButton(u"cat", id.c_str(), 0, VARIANT_FALSE);
    const _bstr_t caption = button->GetCaption();
    // The caption is read with its stored length, so blanks and tabs at either end are compared
    // exactly.
    EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(caption), caption.length()), captions[i]);
  }
}

}  // namespace
}  // namespace hostsim::com
