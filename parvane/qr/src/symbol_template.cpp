/*
 * Builds, once per version and on first request, the layout that all symbols of a version share,
 * and fills a symbol's module grid from it. MakeTemplate copies the dark function modules, marks
 * every other module as a data module, and lists the data modules in the order codeword bits fill
 * them. TemplateOf keeps one template per version behind its own once flag, so concurrent first
 * calls build it only once. PlaceCodewords starts from the function colours and sets each dark
 * codeword bit at its listed position, in both the row view and the column view of the grid.
 */
#include "symbol_template.h"

#include <array>
#include <memory>
#include <mutex>

#include "symbol_layout.h"

namespace qr_layout {

namespace {

// The function pattern tables are row-major with index y * size + x; for version 1 (size 21),
// module (3, 2) is index 45.
std::unique_ptr<SymbolTemplate> MakeTemplate(int version) {
  const int size = SymbolSize(version);
  const FunctionLayout functions = FunctionPatterns(version);
  auto layout = std::make_unique<SymbolTemplate>();
  layout->version = version;
  layout->functionColours.Clear(size);
  layout->dataModules.Clear(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const auto index = static_cast<std::size_t>(y * size + x);
      if (functions.dark[index]) layout->functionColours.Set(x, y, true);
      if (!functions.isFunction[index]) layout->dataModules.Set(x, y, true);
    }
  // Walks column pairs from the right edge, `right` being the pair's right column. For size 21 the
  // pairs are 20/19, 18/17, ..., 8/7, then the jump to 5 gives 5/4, 3/2 and 1/0.
  for (int right = size - 1; right >= 1; right -= 2) {
    if (right == 6) right = 5;  // the vertical timing pattern's column is skipped
    // The direction comes from the column number, so it keeps alternating across the skipped
    // column: right 20 goes up, 18 down, 8 up, 5 down, 3 up, 1 down.
    const bool upwards = ((right + 1) & 2) == 0;
    for (int step = 0; step < size; ++step)
      for (int x = right; x >= right - 1; --x) {
        const int y = upwards ? size - 1 - step : step;
        // Function modules are skipped. Packing x | y << 8 holds both coordinates because each is
        // below 256.
        if (!functions.isFunction[static_cast<std::size_t>(y * size + x)])
          layout->placement.push_back(static_cast<std::uint16_t>(x | y << 8));
      }
  }
  return layout;
}

}  // namespace

// `version` indexes arrays of kMaxVersion + 1 entries and is not range-checked here. A template is
// never freed, so the returned reference stays valid for the rest of the program.
const SymbolTemplate& TemplateOf(int version) {
  static std::array<std::once_flag, kMaxVersion + 1> made;
  static std::array<std::unique_ptr<SymbolTemplate>, kMaxVersion + 1> templates;
  const auto index = static_cast<std::size_t>(version);
  std::call_once(made[index], [&] { templates[index] = MakeTemplate(version); });
  return *templates[index];
}

// Consumes count * 8 bits, so count * 8 must not exceed layout.placement.size(). Data modules that
// get no bit stay light, because they are light in functionColours.
void PlaceCodewords(const SymbolTemplate& layout, const std::uint8_t* codewords, int count,
                    TwoWayGrid& out) {
  out.Assign(layout.functionColours);
  for (int i = 0; i < count * 8; ++i) {
    // Bits are taken most significant first: bit i = 10 is bit 5 of codewords[1].
    if (!((codewords[i / 8] >> (7 - i % 8)) & 1)) continue;
    const std::uint16_t at = layout.placement[static_cast<std::size_t>(i)];
    const int x = at & 0xFF;
    const int y = at >> 8;
    // Both views are set so they stay consistent; x = 70 sets bit 6 of word 1 of row y.
    out.rows.Line(y)[x / 64] |= std::uint64_t{1} << (x % 64);
    out.columns.Line(x)[y / 64] |= std::uint64_t{1} << (y % 64);
  }
}

}  // namespace qr_layout
