// Commands that rebuild the list run out of memory at every allocation in turn: each time the
// list ends as it was, or the command finished.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cartulane/fill_down.h"
#include "cartulane/paste.h"
#include "cartulane/picture_match.h"
#include "cartulane/quantity.h"
#include "failing_allocation.h"
#include "list_fixture.h"
#include "list_snapshot.h"

namespace {

using cartulane_test::FailingAllocation;
using cartulane_test::ListFixture;

// Only ASCII characters come out of to_string (digits and a minus sign), so widening each char one
// by one gives the same text in UTF-16.
std::u16string Number(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Everything the list shows, one text a column and a row.
std::vector<std::u16string> Everything(ListCtrlEx::CListCtrlEx& list) {
  // Column lines come first (heading, format, width, kind), then one line per row with every cell,
  // a "[x]" after checked CheckBox cells, and the selection state. Two equal results therefore
  // mean the columns, texts, checks and selection all match. Headings longer than the 64-character
  // buffer are cut.
  std::vector<std::u16string> lines;
  for (int column = 0; column < list.GetColumnCount(); ++column) {
    WCHAR heading[64] = {};
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    info.pszText = heading;
    info.cchTextMax = 64;
    list.GetColumn(column, &info);
    lines.push_back(std::u16string(heading) + u" fmt " + Number(info.fmt) + u" width " +
                    Number(info.cx) + u" kind " + Number(list.GetColumnKind(column)));
  }
  for (int row = 0; row < list.GetItemCount(); ++row) {
    std::u16string line;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
      line += list.GetItemText(row, column).Str();
      if (list.GetColumnKind(column) == ListCtrlEx::CheckBox && list.IsCellChecked(row, column))
        line += u"[x]";
      line += u"|";
    }
    line += u" state " + Number(list.GetItemState(row, LVIS_SELECTED));
    lines.push_back(line);
  }
  return lines;
}

struct Command {
  const char* name;
  std::function<void(cartulane::Table&)> run;
};

// For each command, the failure moves one allocation later on every pass. The loop ends when a
// pass runs without any failure, which shows that the command made all its allocations. The 100000
// bound only stops the loop.
TEST(RunKeepingTheList, EveryAllocationFailureLeavesTheListAsItWas) {
  const CString clipboard = u"品名\t数量\t备注\r\nApple\t2\tred one\r\n\t1\tgreen\r\nPear\t3\t\r\n";
  const std::vector<CString> titles = {u"Apple-1", u"Pear big"};
  const Command commands[] = {
      {"PasteAsIs", [&](cartulane::Table& t) { cartulane::PasteAsIs(t, clipboard); }},
      {"FillDownPaste", [&](cartulane::Table& t) { cartulane::FillDownPaste(t, clipboard); }},
      {"ExpandByQuantityPaste",
       [&](cartulane::Table& t) { cartulane::ExpandByQuantityPaste(t, clipboard); }},
      {"MatchPicturesPaste",
       [&](cartulane::Table& t) { cartulane::MatchPicturesPaste(t, clipboard, titles); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    ListFixture f;
    // A checked cell and a selected row make the snapshot prove it restores more than cell texts.
    f.list.SetCellChecked(1, 0, true);
    f.list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const auto before = Everything(f.list);
    // This snapshot resets the list after a pass that finished despite a failure, so every pass
    // starts from the same list.
    const auto original = cartulane::ListSnapshot::Take(f.list);
    bool finished = false;
    int failures = 0;
    for (long skip = 0; !finished && skip < 100000; ++skip) {
      // The failing allocator sits in an optional and is reset before any comparison, so the
      // allocations made by Everything and by the assertions are never made to fail.
      std::optional<FailingAllocation> failing(std::in_place, skip);
      const bool kept = cartulane::RunKeepingTheList(f.list, command.run);
      const bool failed = failing->Failed();
      failing.reset();
      if (!failed) {
        EXPECT_TRUE(kept);
        finished = true;
      } else if (!kept) {
        ++failures;
        ASSERT_EQ(Everything(f.list), before) << "after a failure at allocation " << skip;
      } else {
        // The command took the failure in its stride (a quantity that cannot be read counts
        // once) and finished; start the next run from the list as it was.
        EXPECT_NE(Everything(f.list), before);
        original.Restore(f.list);
        ASSERT_EQ(Everything(f.list), before);
      }
    }
    EXPECT_TRUE(finished);
    // More than 10 failing passes shows that the rollback path was actually taken many times, not
    // just once or twice.
    EXPECT_GT(failures, 10);
    // The last, unfailed pass changed the list, so the equality checks above did not pass only
    // because the command changes nothing.
    EXPECT_NE(Everything(f.list), before);
  }
}

}  // namespace
