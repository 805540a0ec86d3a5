// 20,000 one-millimetre squares made on a layer, combined into one curve and written as SVG,
// as the vector QR output does at its largest; and a query run over 100,000 shapes, as the
// text plug-in's collector does on a big document.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "hostsim/geometry/combine.h"
#include "hostsim/model/creation.h"
#include "hostsim/output/document_svg.h"
#include "hostsim/query/find_shapes.h"

namespace {

using namespace hostsim;

constexpr int kSquares = 20000;
constexpr int kSearched = 100000;

// Lays the squares out in rows of 150, one unit each, going downward: i = 151 gives x = 1 and y =
// -1, a square from (1, -1) to (2, -2), and 20,000 squares fill 134 rows.
std::vector<model::ShapeId> MakeSquares(model::Document& doc, int count) {
  std::vector<model::ShapeId> squares;
  squares.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double x = i % 150, y = -(i / 150);
    squares.push_back(model::CreateRectangle(doc, doc.ActiveLayer(), x, y, x + 1, y - 1));
  }
  return squares;
}

// The document is built and destroyed inside the timed loop, so its construction and teardown are
// counted with the squares.
void BM_CreateRectangles(benchmark::State& state) {
  for (auto _ : state) {
    model::Document doc{1, u"Bench"};
    benchmark::DoNotOptimize(MakeSquares(doc, kSquares));
  }
  state.SetItemsProcessed(state.iterations() * kSquares);
}
BENCHMARK(BM_CreateRectangles)->Unit(benchmark::kMillisecond);

// Setup and teardown sit between PauseTiming and ResumeTiming, so only Combine is timed; the
// unique_ptr lets reset() put the document's destruction in the untimed part.
void BM_CombineRectangles(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<model::Document>(1, u"Bench");
    const auto squares = MakeSquares(*doc, kSquares);
    state.ResumeTiming();
    benchmark::DoNotOptimize(geometry::Combine(*doc, squares));
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSquares);
}
BENCHMARK(BM_CombineRectangles)->Unit(benchmark::kMillisecond);

// Everything is timed here: making the squares, combining them and writing page 1 as SVG.
// "svg_bytes" is the size from the last iteration.
void BM_CreateCombineWriteSvg(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    model::Document doc{1, u"Bench"};
    geometry::Combine(doc, MakeSquares(doc, kSquares));
    const std::string svg = output::PageToSvg(doc, 1);
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CreateCombineWriteSvg)->Unit(benchmark::kMillisecond);

// Every tenth shape is a text and every seventh carries the object data the query looks for.
std::unique_ptr<model::Document> SearchedDocument() {
  auto doc = std::make_unique<model::Document>(1, u"Search");
  // The "Text" field is added before any shape's objectData uses that key.
  doc->AddField(u"Text", u"0");
  for (int i = 0; i < kSearched; ++i) {
    const double x = i % 200;
    // With i from 0 to 99,999 this makes 10,000 texts, and 14,286 shapes carry data (every
    // seventh, counting 0). For example, i = 0 and i = 70 are texts with data.
    const model::ShapeId id =
        i % 10 == 0
            ? model::CreateArtisticText(*doc, doc->ActiveLayer(), x, 0, u"t", model::TextStyle{})
            : model::CreateRectangle(*doc, doc->ActiveLayer(), x, 0, x + 1, 1);
    if (i % 7 == 0) doc->Content().Edit(id).objectData[u"Text"] = u"ostrabel_t";
  }
  return doc;
}

// The document and page-1 shape list are built once, outside timing, so each iteration times
// FindShapes alone; "found" is the count from the last iteration.
void BM_FindShapes(benchmark::State& state, const char16_t* query) {
  const auto doc = SearchedDocument();
  const auto shapes = doc->Content().PageShapes(1);
  std::size_t found = 0;
  for (auto _ : state) {
    found = query::FindShapes(*doc, shapes, u"", 0, true, query).size();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shapes.size()));
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_FindShapes, type, u"@com.type = 6 and  @com.type <> 'guideline'")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_FindShapes, object_data,
    u"@com.ObjectData('Text').value.tostring().Length() > 0 and  @com.type <> 'guideline'")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
