#include "text_to_curves.h"

#include <windows.h>
#include <winuser.h>

#include <string>

#include "active_document.h"
#include "host_window.h"
#include "shape_collector.h"
#include "texts.h"
#include "tool_operation.h"

namespace ostrabel {

namespace {

constexpr const char* kEllipses = "@type = 'ellipse'";
constexpr const char* kDimensions = "@type = 'dimension'";
constexpr const char* kTexts = "@com.type = 6";
// The whole text, paragraphs included.
constexpr LONG kAllContents = 2;

struct FieldFormat {
  const char* name;
  const char* format;
};
constexpr FieldFormat kDocumentFields[] = {
    {kFieldFont, "0.000"}, {kFieldSize, "0.000"}, {kFieldText, "0"}, {kFieldTextType, "0"}};

void AddMissingDocumentFields(HostApplication& app) {
  for (const FieldFormat& field : kDocumentFields) {
    HostDataFieldsPtr fields = ActiveDocument(app)->GetDataFields();
    if (!fields->HasField(field.name))
      fields->AddField(field.name, field.format, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE);
  }
}

// An ellipse's style goes through the document's default style and back, so the curve keeps it.
void ConvertEllipses(HostApplication& app) {
  HostShapeRangePtr ellipses = CollectShapes(app, Scope::AllPages, kEllipses);
  for (LONG i = 1; i <= ellipses->GetCount(); ++i) {
    HostShapePtr shape = ShapeAt(*ellipses, i);
    shape->PrepareEllipseForCurves();
    shape->ConvertToCurves();
    HostAttributeSetPtr defaults = ActiveDocument(app)->GetAttributeSet();
    defaults->CopyFrom(shape->GetAttributeSet());
    shape->GetAttributeSet()->CopyFrom(defaults);
  }
}

// A dimension becomes a group of curves, which is taken apart and made one curve.
void ConvertDimensions(HostApplication& app) {
  HostShapeRangePtr dimensions = CollectShapes(app, Scope::AllPages, kDimensions);
  for (LONG i = 1; i <= dimensions->GetCount(); ++i) {
    try {
      HostShapePtr shape = ShapeAt(*dimensions, i);
      shape->ConvertToCurves();
      shape->Select();
      app.GetSelectionRange()->UngroupAll()->Combine();
    } catch (...) {
      // This dimension stays as far as it got; the others still go.
    }
  }
}

// Converts text `index` of `texts`, fetched anew for every call, and writes its object data.
void ConvertText(HostShapeRange& texts, LONG index) {
  auto shape = [&] { return ShapeAt(texts, index); };
  const bool wasLocked = shape()->GetLocked() == VARIANT_TRUE;
  if (wasLocked) shape()->SetLocked(VARIANT_FALSE);
  HostTextRangePtr first = shape()->GetText()->GetTextRange()->GetCharacters(1, 1);
  const _bstr_t font = first->GetFontName();
  const _bstr_t size(_variant_t(first->GetFontSize()));
  const _bstr_t kind(std::to_string(shape()->GetText()->GetTextType()).c_str());
  const _bstr_t contents = shape()->GetText()->GetContents(kAllContents);
  shape()->ConvertToCurves();
  const std::pair<const char*, _bstr_t> data[] = {{kFieldTextType, kind},
                                                  {kFieldFont, font},
                                                  {kFieldSize, size},
                                                  {kFieldText, kTextPrefix + contents}};
  for (const auto& [field, value] : data)
    shape()->GetObjectData()->GetItem(field)->SetValue(_variant_t(value));
  if (wasLocked) shape()->SetLocked(VARIANT_TRUE);
}

// Every text is counted, whether or not its conversion then succeeds.
int ConvertTexts(HostApplication& app) {
  HostShapeRangePtr texts = CollectShapes(app, Scope::AllPages, kTexts);
  ActiveDocument(app)->ClearSelection();
  const LONG total = texts->GetCount();
  int count = 0;
  for (LONG i = 1; i <= total; ++i) {
    ++count;
    try {
      ConvertText(*texts, i);
    } catch (...) {
      // What was done to this text stays; the next one goes on.
    }
  }
  return count;
}

void ShowCount(int count) {
  const _bstr_t text = _bstr_t(std::to_string(count).c_str()) + kConvertedSuffix;
  const _bstr_t caption(kMessageCaption);
  MessageBoxW(g_hHostWnd, text, caption, MB_OK);
}

}  // namespace

void ConvertTextToCurves(HostApplication& app) {
  if (!app.GetActiveDocument()) return;
  AddMissingDocumentFields(app);
  int count = 0;
  bool closing = false;
  try {
    BeginToolOperation(app, kUndoToCurves);
    ConvertEllipses(app);
    ConvertDimensions(app);
    count = ConvertTexts(app);
    ActiveDocument(app)->ClearSelection();
    closing = true;
    EndToolOperation(app);
  } catch (...) {
    // The first failure outside a single dimension or text ends the work and no count is
    // shown; the bracket is closed once, unless its closing was what failed.
    if (!closing) EndToolOperation(app);
    return;
  }
  ShowCount(count);
}

}  // namespace ostrabel
