// Test pictures: symbols made with qrcodegen with a chosen version, level and mask, or with
// libqrencode (which picks the mask itself), drawn into bitmap files at a module size and an
// offset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TestSymbol {
  int version = 1;
  int level = 0;  // 0 L, 1 M, 2 Q, 3 H
  int mask = 0;
  std::string data;  // bytes, encoded in byte mode
};

// The dark modules of `symbol`, row after row; its side is 4 x version + 17.
std::vector<std::vector<bool>> SymbolModules(const TestSymbol& symbol);

struct Placement {
  TestSymbol symbol;
  int moduleSize = 4;
  int left = 0;  // where the symbol's quiet zone starts
  int top = 0;
};

// A symbol made by libqrencode from bytes, at a version and level, with the level and mask
// read back off its format bits.
struct QrencodeSymbol {
  std::vector<std::vector<bool>> modules;
  int version = 0;
  int level = 0;
  int mask = 0;
};
QrencodeSymbol EncodeWithQrencode(const std::string& data, int version, int level);

// Modules drawn at `moduleSize` pixels, the four-module quiet zone from (left, top).
struct DrawnModules {
  std::vector<std::vector<bool>> modules;
  int moduleSize = 4;
  int left = 0;
  int top = 0;
};
// A white picture of `width` x `height` with the modules drawn in the grey `dark`.
void WriteModulePicture(const std::filesystem::path& file, int width, int height,
                        const std::vector<DrawnModules>& symbols, int bitsPerPixel,
                        std::uint8_t dark = 0);

// A white picture of `width` x `height` with each symbol drawn black, its four-module quiet
// zone from (left, top), written as a bitmap of `bitsPerPixel` (1, 8, 24 or 32).
void WriteSymbolPicture(const std::filesystem::path& file, int width, int height,
                        const std::vector<Placement>& symbols, int bitsPerPixel = 24);

// The bytes of a bitmap file of `bitsPerPixel` with these grey pixels (rows top first).
std::vector<std::uint8_t> GreyBitmap(int width, int height, const std::vector<std::uint8_t>& greys,
                                     int bitsPerPixel, bool topDown = false);
