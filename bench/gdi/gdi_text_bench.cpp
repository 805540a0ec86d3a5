// Text as the list control and the skinned buttons use it: 100,000 short strings, mixed
// Latin and CJK, measured with GetTextExtentPoint32W and drawn with DrawTextW
// (DT_CENTER | DT_VCENTER | DT_SINGLELINE) into a 32-bit memory bitmap.
#include <benchmark/benchmark.h>
#include <wingdi.h>

#include <string>
#include <vector>

namespace {

constexpr int kStrings = 100000;

std::vector<std::u16string> ShortStrings() {
  const std::u16string words[] = {u"名称", u"数量", u"单价", u"Item",
                                  u"备注", u"确定", u"取消", u"Total"};
  std::vector<std::u16string> out;
  out.reserve(kStrings);
  for (int i = 0; i < kStrings; ++i)
    out.push_back(words[i % 8] + u" " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                  words[(i / 8) % 8]);
  return out;
}

// A memory DC with a 400 x 40 bitmap and the GUI font selected.
struct TextCanvas {
  TextCanvas() {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(400, 40, 1, 32, nullptr);
    old_bitmap = SelectObject(dc, bitmap);
    old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
  }
  ~TextCanvas() {
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old_bitmap;
  HGDIOBJ old_font;
};

void BM_Measure100kStrings(benchmark::State& state) {
  const std::vector<std::u16string> strings = ShortStrings();
  TextCanvas canvas;
  for (auto _ : state) {
    long total = 0;
    for (const std::u16string& s : strings) {
      SIZE size{};
      GetTextExtentPoint32W(canvas.dc, s.c_str(), static_cast<int>(s.size()), &size);
      total += size.cx;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_Measure100kStrings)->Unit(benchmark::kMillisecond);

void BM_Draw100kStrings(benchmark::State& state) {
  const std::vector<std::u16string> strings = ShortStrings();
  TextCanvas canvas;
  RECT cell{0, 0, 400, 40};
  for (auto _ : state) {
    for (const std::u16string& s : strings)
      DrawTextW(canvas.dc, s.c_str(), static_cast<int>(s.size()), &cell,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_Draw100kStrings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
