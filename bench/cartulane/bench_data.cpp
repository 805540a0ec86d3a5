/*
 * Builds the benchmark's clipboard text in memory: a header, then one line per row whose cells
 * carry the row number. Odd rows leave their first two cells empty or, with ShortRows, hold only
 * two cells.
 */
#include "bench_data.h"

namespace cartulane_bench {
namespace {

std::u16string Number(int value) {
  std::u16string digits;
  // The do-while writes one digit for zero, so row 0 gives "0".
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  return digits;
}

}  // namespace

std::u16string SpreadsheetRows(int rows, Shape shape) {
  std::u16string text = u"编号\t品名\t规格\t数量\t颜色\t尺码\t单位\t单价\t备注\t日期\r\n";
  text.reserve(static_cast<size_t>(rows) * 64);
  for (int row = 0; row < rows; ++row) {
    const std::u16string n = Number(row);
    if (shape == Shape::ShortRows && row % 2 == 1) {
      text += u"B" + n + u"\t短" + n + u"\r\n";
      continue;
    }
    if (row % 2 == 0) {
      text += u"A" + n + u"\t品" + n;
    } else {
      text += u"\t";
    }
    text += u"\t规格" + n + u"\t" + Number(row % 3 + 1) + u"\t红\tXL\t件\t" + Number(row % 97) +
            u".50\t备注" + n + u"\t2024-05-" + Number(row % 28 + 1) + u"\r\n";
  }
  return text;
}

}  // namespace cartulane_bench
