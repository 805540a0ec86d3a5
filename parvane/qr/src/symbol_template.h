// What every symbol of one version shares, made once per version on first use (symbols of one
// version tend to come in runs): the function patterns, which modules carry data, and the
// order in which codeword bits fill them.
#pragma once

#include <cstdint>
#include <vector>

#include "packed_grid.h"

namespace qr_layout {

struct SymbolTemplate {
  int version = 0;
  TwoWayGrid functionColours;  // dark function modules; the format areas light
  TwoWayGrid dataModules;      // set for every module that carries data
  // The data modules in the order codeword bits fill them, two columns at a time from the
  // right, upwards and downwards in turn: x | y << 8.
  std::vector<std::uint16_t> placement;
};

// `version` 1 to 40.
const SymbolTemplate& TemplateOf(int version);

// The symbol without a mask: the function patterns and `count` codewords, most significant
// bit first, in placement order; the remainder bits light.
void PlaceCodewords(const SymbolTemplate& layout, const std::uint8_t* codewords, int count,
                    TwoWayGrid& out);

}  // namespace qr_layout
