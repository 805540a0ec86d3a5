// One decoding pass over a picture: ZXing finds and reads the symbols, their parameters are
// read off each symbol, and the symbols are put in reading order.
#pragma once

#include <string>
#include <vector>

#include "grey_picture.h"

struct DecodeOptions {
  int effectLevel = 3;
  int brightnessBorder = 0;  // 0: automatic
  int minimumModuleSize = 1;
};

struct DecodedSymbol {
  int version = 0;  // 0: not readable
  int level = 0;
  int mask = -1;  // -1: not readable
  int sequencePosition = -1;
  int sequenceSize = -1;
  std::string data;  // the symbol's bytes
};

std::vector<DecodedSymbol> DecodeSymbols(const GreyPicture& picture, const DecodeOptions& options);
