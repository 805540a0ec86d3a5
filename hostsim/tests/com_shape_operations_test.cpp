// The shape queries and shape operations as a plug-in reaches them: through the interfaces,
// with their entries in the call log, their results, their undo steps and their failures as
// HRESULTs with error information.
#include <suite_testing/case_name.h>

#include <algorithm>

#include "com_test_support.h"
#include "hostsim/model/creation.h"
#include "hostsim/output/document_json.h"

namespace hostsim::com {
namespace {

using Ids = std::vector<model::ShapeId>;

// Each test gets a new document and its active layer; the helpers make shapes through the
// interfaces, wrap model ids as interface objects and read shapes back from the model.
class ShapeOperations : public HostFixture {
 protected:
  ShapeOperations() {
    app_->CreateDocument();
    layer_ = app_->GetActiveLayer();
  }

  // The active document in the model, through which Record and GetShape reach their shapes.
  model::Document& Doc() { return *session_->App().ActiveDocument(); }
  HostShapePtr GetShape(model::ShapeId id) {
    // Wraps a model id in a new interface object and takes over its reference without AddRef; used
    // for shapes made by model functions directly.
    return HostShapePtr(NewShape(session_, Doc().Id(), id), false);
  }
  static model::ShapeId IdOf(const HostShapePtr& s) {
    return static_cast<model::ShapeId>(s->GetId());
  }
  const model::Shape& Record(model::ShapeId id) { return Doc().Content().GetShape(id); }

  HostShapePtr Rectangle(double left, double top, double right, double bottom) {
    return layer_->CreateRectangle(left, top, right, bottom, 0, 0, 0, 0);
  }
  HostShapePtr Text(double left, double bottom, const char16_t* contents) {
    return layer_->CreateArtisticText(left, bottom, contents, 1033, 1, u"Arial", 24, 0, 0, 0, 0);
  }
  HostShapeRangePtr Range(const std::vector<HostShapePtr>& shapes) {
    HostShapeRangePtr r = app_->CreateShapeRange();
    for (const auto& s : shapes) r->Add(s);
    return r;
  }
  static Ids IdsOf(const HostShapeRangePtr& r) {
    Ids ids;
    // Items are counted from 1, and GetShapes is asked for anew for each one.
    for (LONG i = 1; i <= r->GetCount(); ++i) ids.push_back(IdOf(r->GetShapes()->GetItem(i)));
    return ids;
  }

  // The failure of `call`: its code, and its error information's description and source.
  struct Failure {
    // Stays S_OK, with both strings empty, when the call raised nothing.
    HRESULT code = S_OK;
    std::u16string description;
    std::u16string source;
  };
  // Runs call and turns a raised _com_error into a Failure; any other exception passes through.
  template <class F>
  static Failure FailureOf(F&& call) {
    try {
      call();
    } catch (const _com_error& e) {
      const _bstr_t description = e.Description();
      const _bstr_t source = e.Source();
      // An empty _bstr_t converts to a null pointer, so its length is checked before a string is
      // built from it.
      const auto text = [](const _bstr_t& b) {
        return b.length() ? std::u16string(static_cast<const WCHAR*>(b), b.length())
                          : std::u16string();
      };
      return {e.Error(), text(description), text(source)};
    }
    return {};
  }

  HostLayerPtr layer_;
};

// --- FindShapes and Evaluate ---

TEST_F(ShapeOperations, FindShapesSearchesEachKindOfCollection) {
  HostShapePtr r1 = Rectangle(0, 10, 10, 0);
  HostShapePtr t1 = Text(0, 20, u"one");
  // The ellipse is made through the model, so only its id is kept.
  const model::ShapeId e1 = model::CreateEllipse(Doc(), Doc().ActiveLayer(), 20, 0, 30, 10);
  HostShapePtr t2 = Text(0, 40, u"two");
  HostShapePtr r2 = Rectangle(0, 60, 10, 50);
  // t2 and r2 go into a group, and t3 goes inside owner's power clip below.
  const model::ShapeId g1 = model::GroupShapes(Doc(), {IdOf(t2), IdOf(r2)});
  HostShapePtr owner = Rectangle(100, 200, 200, 100);
  HostShapePtr t3 = Text(120, 150, u"clipped");
  model::PutInPowerClip(Doc(), IdOf(owner), {IdOf(t3)});

  // The query keeps shapes of type 6, and the string comparison in its second clause leaves them
  // in.
  const auto texts = [](HostShapesPtr in, VARIANT_BOOL recursive) {
    return IdsOf(in->FindShapes(u"", 0, recursive, u"@com.type = 6 and  @com.type <> 'guideline'"));
  };
  HostShapesPtr page = app_->GetActivePage()->GetShapes();
  // Recursion enters the group to find t2 but does not enter the power clip, so t3 is not found
  // from the page; without recursion only the top-level t1 is found.
  EXPECT_EQ(texts(page, VARIANT_TRUE), (Ids{IdOf(t1), IdOf(t2)}));
  EXPECT_EQ(texts(page, VARIANT_FALSE), (Ids{IdOf(t1)}));
  // Searched from the group's own shapes or the power clip's own shapes, their members are found.
  EXPECT_EQ(texts(GetShape(g1)->GetShapes(), VARIANT_TRUE), (Ids{IdOf(t2)}));
  EXPECT_EQ(texts(owner->GetPowerClip()->GetShapes(), VARIANT_TRUE), (Ids{IdOf(t3)}));
  Range({r1, t1})->Select();
  EXPECT_EQ(texts(app_->GetSelection()->GetShapes(), VARIANT_TRUE), (Ids{IdOf(t1)}));

  // With type 2 and an empty query only the ellipse e1 is found, because an empty query adds no
  // condition.
  EXPECT_EQ(IdsOf(page->FindShapes(u"", 2, VARIANT_TRUE, u"")), (Ids{e1}));
  EXPECT_EQ(IdsOf(page->FindShapes(u"", 0, VARIANT_FALSE, u"!@com.powerclip.IsNull")),
            (Ids{IdOf(owner)}));
  // A name no shape has finds nothing.
  EXPECT_EQ(page->FindShapes(u"nobody", 0, VARIANT_TRUE, u"")->GetCount(), 0);
  const auto log = Calls("HostShapes.FindShapes");
  // Five searches from texts plus the three below; only the last three are compared.
  ASSERT_EQ(log.size(), 8u);
  const auto difference = model::CompareCalls(
      {log.end() - 3, log.end()}, {"HostShapes.FindShapes(\"\", 2, -1, \"\")",
                                   "HostShapes.FindShapes(\"\", 0, 0, \"!@com.powerclip.IsNull\")",
                                   "HostShapes.FindShapes(\"nobody\", 0, -1, \"\")"});
  // difference is only dereferenced when a mismatch was found.
  EXPECT_FALSE(difference) << *difference;
}

TEST_F(ShapeOperations, FindShapesRefusesAMalformedQueryOrType) {
  Rectangle(0, 10, 10, 0);
  HostShapesPtr page = app_->GetActivePage()->GetShapes();
  const Failure malformed =
      FailureOf([&] { page->FindShapes(u"", 0, VARIANT_TRUE, u"@com.type = = 6"); });
  EXPECT_EQ(malformed.code, E_INVALIDARG);
  // rfind at 0 checks that the description starts with the position text.
  EXPECT_EQ(malformed.description.rfind(u"Query error at position 13:", 0), 0u);
  EXPECT_EQ(malformed.source, u"HostShapes");
  EXPECT_TRUE(session_->App().Log().Calls().back().failed);
  // A type of 8 is refused like a malformed query.
  EXPECT_EQ(FailureOf([&] { page->FindShapes(u"", 8, VARIANT_TRUE, u""); }).code, E_INVALIDARG);
  // Null result pointers give E_POINTER from the raw_ form.
  EXPECT_EQ(page->raw_FindShapes(nullptr, 0, VARIANT_TRUE, nullptr, nullptr), E_POINTER);
}

TEST_F(ShapeOperations, EvaluateGivesVariantsOfEachType) {
  HostShapePtr t = Text(0, 0, u"abc");
  // The field must exist before object data can be set.
  app_->GetActiveDocument()->GetDataFields()->AddField(u"Text", u"0", VARIANT_FALSE, VARIANT_FALSE,
                                                       VARIANT_FALSE);
  t->GetObjectData()->GetItem(u"Text")->SetValue(_variant_t(u"ostrabel_文字"));

  // Whole numbers come back as VT_I4, text as VT_BSTR and comparisons as VT_BOOL.
  _variant_t type = t->Evaluate(u"@com.type");
  EXPECT_EQ(type.vt, VT_I4);
  EXPECT_EQ(type.lVal, 6);
  _variant_t stored = t->Evaluate(u"@com.ObjectData('Text').value.tostring()");
  ASSERT_EQ(stored.vt, VT_BSTR);
  EXPECT_EQ(_bstr_t(stored), _bstr_t(u"ostrabel_文字"));
  _variant_t filled = t->Evaluate(u"@com.ObjectData('Text').value.tostring().Length() > 0");
  EXPECT_EQ(filled.vt, VT_BOOL);
  EXPECT_EQ(filled.boolVal, VARIANT_TRUE);
  _variant_t clipped = t->Evaluate(u"!@com.powerclip.IsNull");
  EXPECT_EQ(clipped.vt, VT_BOOL);
  EXPECT_EQ(clipped.boolVal, VARIANT_FALSE);
  // Only the first Evaluate call starts with this prefix.
  ExpectCalls({"HostShape.Evaluate(\"@com.type\")"}, "HostShape.Evaluate(\"@com.type");

  // An unknown member is refused with a description that points to a position in the query.
  const Failure bad = FailureOf([&] { t->Evaluate(u"@com.nothing"); });
  EXPECT_EQ(bad.code, E_INVALIDARG);
  EXPECT_NE(bad.description.find(u"position"), std::u16string::npos);
  EXPECT_EQ(bad.source, u"HostShape");
  EXPECT_EQ(FailureOf([&] { app_->GetSelection()->Evaluate(u"@com.type"); }).code, E_FAIL);
  EXPECT_EQ(t->raw_Evaluate(nullptr, nullptr), E_POINTER);
}

// --- corners ---

struct CornerCase {
  const char* name;
  // Runs one corner operation on the rectangle.
  std::function<void(HostShape&)> apply;
  // The kind the shape must have afterwards; a Curve case skips the radius checks.
  model::ShapeKind kind;
  model::CornerType type;
  double radius;  // millimetres
  // The newest HostShape entry the log must show.
  const char* logged;
  const char16_t* step;  // the undo step's name
};

class Corners : public ShapeOperations, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(Corners, OnARectangleThroughTheInterface) {
  const CornerCase& c = GetParam();
  // A 40 × 20 mm rectangle, with distances then given in centimetres and stored in millimetres:
  // Fillet 0.5 gives 5 mm, while Fillet 3 would give 30 mm but stops at 10, half the short side.
  // An unequal chamfer turns the rectangle into a curve.
  HostShapePtr r = Rectangle(0, 20, 40, 0);
  app_->GetActiveDocument()->SetUnit(4);  // centimetres
  const model::ShapeId id = IdOf(r);
  c.apply(*r);
  EXPECT_EQ(Calls("HostShape.").back(), c.logged);
  const model::Shape& s = Record(id);
  EXPECT_EQ(s.kind, c.kind);
  if (c.kind == model::ShapeKind::Rectangle) {
    EXPECT_EQ(s.cornerType, c.type);
    // Every corner gets the same radius.
    for (double radius : s.cornerRadii) EXPECT_DOUBLE_EQ(radius, c.radius);
  }
  // Each operation is one undo step, which gives back the rectangle with all radii 0.
  EXPECT_EQ(Doc().Undo(), c.step);
  EXPECT_EQ(Record(IdOf(r)).kind, model::ShapeKind::Rectangle);
  EXPECT_EQ(Record(IdOf(r)).cornerRadii, (std::array<double, 4>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Each, Corners,
    ::testing::Values(
        CornerCase{"fillet", [](HostShape& s) { s.Fillet(0.5, VARIANT_FALSE); },
                   model::ShapeKind::Rectangle, model::CornerType::Round, 5,
                   "HostShape.Fillet(0.5, 0)", u"Fillet"},
        CornerCase{"fillet_beyond_half", [](HostShape& s) { s.Fillet(3, VARIANT_TRUE); },
                   model::ShapeKind::Rectangle, model::CornerType::Round, 10,
                   "HostShape.Fillet(3, -1)", u"Fillet"},
        CornerCase{"scallop", [](HostShape& s) { s.Scallop(0.25, VARIANT_FALSE); },
                   model::ShapeKind::Rectangle, model::CornerType::Scallop, 2.5,
                   "HostShape.Scallop(0.25, 0)", u"Scallop"},
        CornerCase{"chamfer", [](HostShape& s) { s.Chamfer(0.1, 0.1, VARIANT_FALSE); },
                   model::ShapeKind::Rectangle, model::CornerType::Chamfer, 1,
                   "HostShape.Chamfer(0.1, 0.1, 0)", u"Chamfer"},
        CornerCase{"unequal_chamfer", [](HostShape& s) { s.Chamfer(0.1, 0.2, VARIANT_FALSE); },
                   model::ShapeKind::Curve, model::CornerType::Round, 0,
                   "HostShape.Chamfer(0.1, 0.2, 0)", u"Chamfer"}),
    suite_testing::CaseName());

TEST_F(ShapeOperations, CornersOnARangeTreatEveryShapeAsOneStep) {
  HostShapePtr a = Rectangle(0, 10, 10, 0);
  HostShapePtr b = Rectangle(20, 10, 30, 0);
  HostShapeRangePtr both = Range({a, b});
  // No unit is set, so 2 reaches the model unchanged for both shapes.
  both->Fillet(2, VARIANT_FALSE);
  EXPECT_EQ(Record(IdOf(a)).cornerRadii[2], 2);
  EXPECT_EQ(Record(IdOf(b)).cornerRadii[0], 2);
  app_->CreateShapeRange()->Chamfer(1, 1, VARIANT_FALSE);  // an empty range changes nothing
  // The empty Chamfer recorded no step, so the newest step is still the Fillet.
  EXPECT_EQ(Doc().Undo(), u"Fillet");
  EXPECT_EQ(Record(IdOf(b)).cornerRadii[0], 0);

  both->Combine()->Scallop(
      1, VARIANT_FALSE);  // a curve of two squares: each corner becomes a side and an arc
  const model::Shape& curve = Record(IdOf(a));
  EXPECT_EQ(curve.kind, model::ShapeKind::Curve);
  ASSERT_EQ(curve.path.subPaths.size(), 2u);
  EXPECT_EQ(curve.path.subPaths[1].segments.size(), 8u);
  // Scallop and Combine undo as two separate steps.
  EXPECT_EQ(Doc().Undo(), u"Scallop");
  EXPECT_EQ(Doc().Undo(), u"Combine");
  // Calls on a range are logged under HostShapeRange, the empty range's call included.
  ExpectCalls({"HostShapeRange.Fillet(2, 0)"}, "HostShapeRange.Fillet");
  ExpectCalls({"HostShapeRange.Chamfer(1, 1, 0)"}, "HostShapeRange.Chamfer");
}

TEST_F(ShapeOperations, CornersRefuseWhatTakesNoCorners) {
  HostShapePtr t = Text(0, 0, u"abc");
  // A text takes no corners; the failure carries the description and the interface name.
  const Failure refused = FailureOf([&] { t->Fillet(1, VARIANT_FALSE); });
  EXPECT_EQ(refused.code, E_FAIL);
  EXPECT_EQ(refused.description, u"A text takes no corner operation");
  EXPECT_EQ(refused.source, u"HostShape");
  EXPECT_TRUE(session_->App().Log().Calls().back().failed);

  HostShapePtr r = Rectangle(0, 10, 10, 0);
  EXPECT_EQ(FailureOf([&] { r->Chamfer(-1, 1, VARIANT_FALSE); }).code, E_INVALIDARG);
  // A range holding one shape that takes no corners fails as a whole.
  EXPECT_EQ(FailureOf([&] { Range({r, t})->Scallop(1, VARIANT_FALSE); }).code, E_FAIL);
  EXPECT_EQ(Record(IdOf(r)).cornerRadii[0], 0);  // the range failed before changing anything
  r->SetLocked(VARIANT_TRUE);
  EXPECT_EQ(FailureOf([&] { r->Fillet(1, VARIANT_FALSE); }).code, E_ACCESSDENIED);
}

// --- conversion ---

TEST_F(ShapeOperations, ConvertToCurvesForEachKindThatHasCurves) {
  HostShapePtr r = Rectangle(0, 10, 10, 0);
  r->Fillet(2, VARIANT_FALSE);
  HostShapePtr e = GetShape(model::CreateEllipse(Doc(), Doc().ActiveLayer(), 20, 0, 30, 10));
  HostShapePtr t = Text(0, 30, u"Ab");
  HostShapePtr d = GetShape(model::CreateDimension(Doc(), Doc().ActiveLayer(), 0, 50, 40, 50));

  r->ConvertToCurves();
  // The ellipse is prepared before it is converted; on a rectangle the preparation fails, as a
  // later test shows.
  e->PrepareEllipseForCurves();
  e->ConvertToCurves();
  t->ConvertToCurves();
  d->ConvertToCurves();
  EXPECT_EQ(r->GetType(), 3);
  EXPECT_EQ(Record(IdOf(r)).path.subPaths[0].segments.size(), 8u);  // four sides, four arcs
  EXPECT_EQ(e->GetType(), 3);
  EXPECT_EQ(t->GetType(), 3);
  EXPECT_GE(Record(IdOf(t)).path.subPaths.size(), 2u);  // at least one contour a glyph
  // The dimension becomes a container of two shapes, reported as type 7, rather than a single
  // curve.
  EXPECT_EQ(d->GetType(), 7);
  EXPECT_EQ(d->GetShapes()->GetCount(), 2);
  ExpectCalls({"HostShape.ConvertToCurves()", "HostShape.ConvertToCurves()",
               "HostShape.ConvertToCurves()", "HostShape.ConvertToCurves()"},
              "HostShape.ConvertToCurves");
  ExpectCalls({"HostShape.PrepareEllipseForCurves()"}, "HostShape.PrepareEllipseForCurves");
}

TEST_F(ShapeOperations, ConvertToCurvesOfTheSelectionAndItsFailures) {
  HostShapePtr a = Rectangle(0, 10, 10, 0);
  HostShapePtr b = Text(0, 30, u"b");
  Range({a, b})->Select();
  // Both shapes convert as one undo step, so one Undo gives the text back.
  app_->GetSelection()->ConvertToCurves();
  EXPECT_EQ(a->GetType(), 3);
  EXPECT_EQ(b->GetType(), 3);
  EXPECT_EQ(Doc().Undo(), u"ConvertToCurves");
  EXPECT_EQ(b->GetType(), 6);

  const Failure notEllipse = FailureOf([&] { a->PrepareEllipseForCurves(); });
  EXPECT_EQ(notEllipse.code, E_FAIL);
  EXPECT_EQ(notEllipse.source, u"HostShape");
  std::vector<std::uint8_t> dib(40 + 4, 0);
  dib[0] = 40, dib[4] = 1, dib[8] = 1, dib[12] = 1, dib[14] = 24;
  session_->SetClipboardReader([dib] { return std::optional(dib); });
  // A pasted bitmap has no curves to give.
  HostShapePtr bitmap = layer_->Paste()->GetFirstShape();
  EXPECT_EQ(FailureOf([&] { bitmap->ConvertToCurves(); }).code, E_FAIL);
  a->SetLocked(VARIANT_TRUE);
  EXPECT_EQ(FailureOf([&] { a->ConvertToCurves(); }).code, E_ACCESSDENIED);
}

TEST_F(ShapeOperations, ConvertToArtisticKeepsTheFirstLineInPlace) {
  HostShapePtr para = layer_->CreateParagraphText(0, 100, 80, 20, u"first\rsecond", 1033, 1,
                                                  u"Arial", 12, 0, 0, 0, 0);
  HostTextPtr text = para->GetText();
  text->ConvertToArtistic();
  EXPECT_EQ(text->GetTextType(), 0);
  // The contents, line break included, survive the change.
  EXPECT_EQ(_bstr_t(text->GetContents(0)), _bstr_t(u"first\rsecond"));
  EXPECT_EQ(Calls("HostText.ConvertToArtistic").size(), 1u);
  EXPECT_EQ(Doc().Undo(), u"ConvertToArtistic");
  EXPECT_EQ(text->GetTextType(), 1);

  para->ConvertToCurves();
  // After conversion to curves the paragraph has no text, so the HostText held from before fails.
  const Failure gone = FailureOf([&] { text->ConvertToArtistic(); });
  EXPECT_EQ(gone.code, E_FAIL);
  EXPECT_EQ(gone.source, u"HostText");
}

// --- breaking, combining, ungrouping, deleting ---

TEST_F(ShapeOperations, BreakApartGivesThePiecesOriginalFirst) {
  HostShapePtr lines = Text(0, 100, u"one\rtwo\r\rthree");
  // Four lines, one of them empty, give three pieces.
  HostShapeRangePtr pieces = lines->BreakApart();
  ASSERT_EQ(pieces->GetCount(), 3);
  // The first piece keeps the original's id, and the lower lines lie lower on the page.
  EXPECT_EQ(IdOf(pieces->GetFirstShape()), IdOf(lines));
  EXPECT_EQ(_bstr_t(pieces->GetLastShape()->GetText()->GetContents(0)), _bstr_t(u"three"));
  EXPECT_GT(pieces->GetFirstShape()->GetPositionY(), pieces->GetLastShape()->GetPositionY());

  HostShapePtr curve = Range({Rectangle(0, 10, 10, 0), Rectangle(20, 10, 30, 0)})->Combine();
  // Each subpath of the combined curve becomes a curve of its own, and undo puts both subpaths
  // back into one.
  HostShapeRangePtr parts = curve->BreakApart();
  EXPECT_EQ(parts->GetCount(), 2);
  EXPECT_EQ(parts->GetShapes()->GetItem(2)->GetType(), 3);
  EXPECT_EQ(Doc().Undo(), u"BreakApart");
  EXPECT_EQ(Record(IdOf(curve)).path.subPaths.size(), 2u);
  ExpectCalls({"HostShape.BreakApart()", "HostShape.BreakApart()"}, "HostShape.BreakApart");

  // A rectangle has nothing to break apart.
  const Failure refused = FailureOf([&] { Rectangle(0, 1, 1, 0)->BreakApart(); });
  EXPECT_EQ(refused.code, E_FAIL);
  EXPECT_EQ(refused.description, u"A rectangle cannot be broken apart");
  EXPECT_EQ(lines->raw_BreakApart(nullptr), E_POINTER);
}

TEST_F(ShapeOperations, BreakApartOfTheSelectionChecksEveryShapeFirst) {
  HostShapePtr a = Text(0, 100, u"a\rb");
  HostShapePtr r = Rectangle(0, 10, 10, 0);
  Range({a, r})->Select();
  // The rectangle makes the whole selection fail before the text is split.
  EXPECT_EQ(FailureOf([&] { app_->GetSelection()->BreakApart(); }).code, E_FAIL);
  EXPECT_EQ(_bstr_t(a->GetText()->GetContents(0)), _bstr_t(u"a\rb"));  // nothing changed
  Range({a})->Select();
  EXPECT_EQ(app_->GetSelection()->BreakApart()->GetCount(), 2);
}

TEST_F(ShapeOperations, CombineMakesOneCurveWithTheFirstShapesFill) {
  HostShapePtr a = Rectangle(0, 10, 10, 0);
  HostShapePtr b = Rectangle(20, 10, 30, 0);
  a->GetFill()->ApplyUniformFill(app_->CreateRgbColour(255, 0, 0));
  b->GetFill()->ApplyUniformFill(app_->CreateRgbColour(0, 0, 255));
  const std::string before = output::DocumentToJson(Doc());
  HostShapeRangePtr both = Range({a, b});
  // The curve keeps the first shape's id and fill, and b leaves the range.
  HostShapePtr curve = both->Combine();
  EXPECT_EQ(IdOf(curve), IdOf(a));
  EXPECT_EQ(curve->GetType(), 3);
  EXPECT_EQ(Record(IdOf(a)).fill.uniform, model::Colour::Rgb(255, 0, 0));
  EXPECT_EQ(both->GetCount(), 1);  // b is gone
  EXPECT_EQ(app_->GetSelectionRange()->GetCount(), 1);
  // The curve spans both squares, from 0 to 30.
  EXPECT_EQ(curve->GetWidth(), 30);
  EXPECT_EQ(Doc().Undo(), u"Combine");
  EXPECT_EQ(output::DocumentToJson(Doc()), before);

  // An empty range has nothing to combine.
  const Failure empty = FailureOf([&] { app_->CreateShapeRange()->Combine(); });
  EXPECT_EQ(empty.code, E_FAIL);
  EXPECT_EQ(empty.source, u"HostShapeRange");
  EXPECT_EQ(both->raw_Combine(nullptr), E_POINTER);
}

TEST_F(ShapeOperations, UngroupAllDissolvesNestedGroups) {
  HostShapePtr a = Rectangle(0, 10, 10, 0);
  HostShapePtr b = Rectangle(20, 10, 30, 0);
  HostShapePtr c = Text(0, 30, u"c");
  const model::ShapeId inner = model::GroupShapes(Doc(), {IdOf(b), IdOf(c)});
  const model::ShapeId outer = model::GroupShapes(Doc(), {IdOf(a), inner});
  HostShapePtr loose = Rectangle(50, 10, 60, 0);
  // Nested groups are dissolved all the way down; the members come back in order, followed by the
  // loose shape.
  HostShapeRangePtr remaining = Range({GetShape(outer), loose})->UngroupAll();
  EXPECT_EQ(IdsOf(remaining), (Ids{IdOf(a), IdOf(b), IdOf(c), IdOf(loose)}));
  EXPECT_EQ(app_->GetActivePage()->GetShapes()->GetCount(), 4);
  EXPECT_FALSE(Doc().Content().Exists(outer));
  EXPECT_EQ(Doc().Undo(), u"UngroupAll");
  // Undo puts the outer group back beside the loose rectangle, two shapes on the page.
  EXPECT_EQ(app_->GetActivePage()->GetShapes()->GetCount(), 2);
  // An empty range gives an empty result but is still logged.
  EXPECT_EQ(app_->CreateShapeRange()->UngroupAll()->GetCount(), 0);
  ExpectCalls({"HostShapeRange.UngroupAll()", "HostShapeRange.UngroupAll()"},
              "HostShapeRange.UngroupAll");

  // A locked group refuses to be ungrouped.
  GetShape(outer)->SetLocked(VARIANT_TRUE);
  EXPECT_EQ(FailureOf([&] { Range({GetShape(outer)})->UngroupAll(); }).code, E_ACCESSDENIED);
}

TEST_F(ShapeOperations, DeleteTakesLockedShapesMembersAndClipContents) {
  HostShapePtr locked = Rectangle(0, 10, 10, 0);
  locked->SetLocked(VARIANT_TRUE);
  HostShapePtr owner = Rectangle(100, 200, 200, 100);
  HostShapePtr inside = Text(120, 150, u"clipped");
  model::PutInPowerClip(Doc(), IdOf(owner), {IdOf(inside)});
  HostShapePtr kept = Rectangle(20, 10, 30, 0);
  const std::string before = output::DocumentToJson(Doc());
  HostShapeRangePtr doomed = Range({locked, owner});
  // Delete takes the locked shape and the power clip with its contents, so only kept remains.
  doomed->Delete();
  EXPECT_EQ(doomed->GetCount(), 0);
  EXPECT_EQ(app_->GetActivePage()->GetShapes()->GetCount(), 1);
  // The clipped text went with its owner.
  EXPECT_EQ(FailureOf([&] { inside->GetWidth(); }).code, E_FAIL);
  EXPECT_EQ(kept->GetWidth(), 10);
  EXPECT_EQ(Doc().Undo(), u"Delete");
  EXPECT_EQ(output::DocumentToJson(Doc()), before);
  app_->CreateShapeRange()->Delete();  // nothing to delete
  ExpectCalls({"HostShapeRange.Delete()", "HostShapeRange.Delete()"}, "HostShapeRange.Delete");
}

// --- bounding boxes ---

TEST_F(ShapeOperations, BoundingBoxWithAndWithoutTheOutline) {
  HostShapePtr r = Rectangle(0, 10, 20, 0);
  // Set straight in the model rather than through the interface.
  Doc().Content().Edit(IdOf(r)).outline.width = 1;  // millimetres
  app_->GetActiveDocument()->SetUnit(4);
  double x = 0, y = 0, w = 0, h = 0;
  // Without the outline the 20 × 10 mm box reads 2 cm wide.
  r->GetBoundingBox(VARIANT_FALSE, &x, &y, &w, &h);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(w, 2);
  // Half the 1 mm outline, 0.05 cm, reaches past each side: x and y move to -0.05, and width and
  // height grow by 0.1 to 2.1 and 1.1.
  r->GetBoundingBox(VARIANT_TRUE, &x, &y, &w, &h);
  EXPECT_DOUBLE_EQ(x, -0.05);
  EXPECT_DOUBLE_EQ(y, -0.05);
  EXPECT_DOUBLE_EQ(w, 2.1);
  EXPECT_DOUBLE_EQ(h, 1.1);
  // With outline type 0 the outline no longer counts.
  r->GetOutline()->SetType(0);
  r->GetBoundingBox(VARIANT_TRUE, &x, &y, &w, &h);
  EXPECT_DOUBLE_EQ(w, 2);
  ExpectCalls({"HostShape.GetBoundingBox(0)", "HostShape.GetBoundingBox(-1)",
               "HostShape.GetBoundingBox(-1)"},
              "HostShape.GetBoundingBox");
  // A null y pointer is refused even though the others are given.
  EXPECT_EQ(r->raw_GetBoundingBox(VARIANT_TRUE, &x, nullptr, &w, &h), E_POINTER);
  // With nothing selected there is no box to report.
  app_->GetActiveDocument()->ClearSelection();
  EXPECT_EQ(
      FailureOf([&] { app_->GetSelection()->GetBoundingBox(VARIANT_TRUE, &x, &y, &w, &h); }).code,
      E_FAIL);
}

}  // namespace
}  // namespace hostsim::com
