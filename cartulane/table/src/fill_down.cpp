/*
 * Pastes clipboard lines with fill-down: an empty cell takes the last non-empty text seen in its
 * column. The header line goes through the rewrite too, so headings seed that memory.
 */
#include "cartulane/fill_down.h"

#include "cartulane/paste.h"
#include "cartulane/split_text.h"

namespace cartulane {

void FillDown::Apply(size_t cell, CString& text) {
  // A cell whose index is past previous_ keeps its text and is not remembered.
  if (cell >= previous_.size()) return;
  if (text.IsEmpty()) {
    text = previous_[cell];
  } else {
    previous_[cell] = text;
  }
}

void FillDownPaste(Table& table, const CString& clipboardText) {
  const std::vector<std::u16string_view> lines = SplitViews(clipboardText.Str(), u'\n');
  ClearTable(table);
  FillDown fill(SplitViews(lines.front(), u'\t').size());
  PlacementOptions options;
  options.rewriteCell = [&fill](int, int cell, CString& text) {
    fill.Apply(static_cast<size_t>(cell), text);
  };
  PlaceLines(table, lines, options);
}

}  // namespace cartulane
