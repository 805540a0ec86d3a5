// Any bytes as clipboard text (in the ANSI code page, as the program reads it) for the paste
// commands, over a table that holds something already. Every paste leaves a whole table:
// "序" and the numbered rows; a refused repeat leaves the table as it was; and the export
// of what is there has its header line and one line a row. A repeat the program accepts but
// that makes more than a few thousand rows is only counted: building it runs the same code
// as a small one, for half a minute under the sanitizers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "cartulane/ansi_text.h"
#include "cartulane/export_text.h"
#include "cartulane/fill_down.h"
#include "cartulane/paste.h"
#include "cartulane/picture_match.h"
#include "cartulane/quantity.h"
#include "cartulane/split_text.h"
#include "plain_table.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

constexpr size_t kMostBuiltRows = 4096;

// Whether the repeat of `clipboard` is within the program's bounds but too large to build here.
bool LargeButAccepted(const CString& clipboard) {
  const std::vector<CString> lines = cartulane::SplitText(clipboard, u'\n');
  const int quantityColumn = cartulane::FindQuantityColumn(lines.front());
  size_t total = 0;
  size_t text = 0;
  for (const CString& line : lines) {
    const long long count = line.IsEmpty() ? 0 : cartulane::LineCount(line, quantityColumn);
    if (count <= 0) continue;
    total += static_cast<size_t>(count);
    text += static_cast<size_t>(count) * static_cast<size_t>(line.GetLength());
    if (total > cartulane::kMaxExpandedLines || text > cartulane::kMaxExpandedText) return false;
  }
  return total > kMostBuiltRows;
}

void CheckWhole(const cartulane_test::PlainTable& table) {
  if (table.headings.empty()) {
    if (!table.rows.empty()) Fault("rows without columns");
    return;
  }
  if (table.headings[0] != CString(cartulane::kNumberColumnHeading)) Fault("no number column");
  for (size_t row = 0; row < table.rows.size(); ++row) {
    CString number;
    number.Format(u"%d", static_cast<int>(row + 1));
    if (table.rows[row].size() != table.headings.size()) Fault("a row of another width");
    if (table.rows[row][0] != number) Fault("a row numbered otherwise");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int command = in.ConsumeIntegralInRange(0, 3);
  std::vector<CString> titles;
  for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i)
    titles.push_back(cartulane::FromAnsi(in.ConsumeRandomLengthString(16)));
  const CString clipboard = cartulane::FromAnsi(in.ConsumeRemainingBytesAsString());

  cartulane_test::PlainTable table;
  cartulane::PasteAsIs(table, u"名\t数量\nkept\t1\nkept too\t2");
  const auto before = table.rows;
  switch (command) {
    case 0:
      cartulane::PasteAsIs(table, clipboard);
      break;
    case 1:
      cartulane::FillDownPaste(table, clipboard);
      break;
    case 2:
      if (LargeButAccepted(clipboard)) return 0;
      if (!cartulane::ExpandByQuantityPaste(table, clipboard) && table.rows != before)
        Fault("a refused repeat changed the table");
      break;
    default:
      cartulane::MatchPicturesPaste(table, clipboard, titles);
  }
  CheckWhole(table);
  const CString text = cartulane::BuildExportText(table);
  int lines = 0;
  for (int i = 0; i < text.GetLength(); ++i) lines += text[i] == u'\n';
  int breaks = 0;  // line feeds inside cells count too
  for (const auto& heading : table.headings)
    breaks += static_cast<int>(std::count(heading.Str().begin(), heading.Str().end(), u'\n'));
  for (const auto& row : table.rows)
    for (const auto& cell : row)
      breaks += static_cast<int>(std::count(cell.Str().begin(), cell.Str().end(), u'\n'));
  if (lines != static_cast<int>(table.rows.size()) + 1 + breaks) Fault("the export lost lines");
  return 0;
}
