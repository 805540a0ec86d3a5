// What ZXing does not report of a symbol, read off the symbol itself: its version from its
// size (and, from version 7 on, from its version information) and its level and mask from
// its format information.
#pragma once

#include <optional>

#include "symbol_format.h"
#include "symbol_grid.h"

struct SymbolParameters {
  int version = 0;  // 0: not readable
  std::optional<SymbolFormat> format;
};

// Reads the symbol within `corners` of `picture`, dark below `threshold`.
SymbolParameters ReadSymbolParameters(const GreyPicture& picture, const SymbolCorners& corners,
                                      std::uint8_t threshold);

// The symbol's modules are at least this many pixels wide (a side over its module count).
double ModuleSize(const SymbolCorners& corners, int version);
