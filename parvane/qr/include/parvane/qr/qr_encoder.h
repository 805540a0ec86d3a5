// The QR Code encoder the tool window uses: one symbol of ISO/IEC 18004 from a zero-terminated
// byte string, with the options of the options form. Built over qrcodegen.
#pragma once

#include <cstdint>

class QrEncoder {
 public:
  static constexpr int kMaxModules = 177;  // modules per side of a version 40 symbol

  // Set before Encode: never use Kanji mode. When clear, every run of Shift-JIS double-byte
  // characters that Kanji mode can hold is encoded in Kanji mode.
  bool noKanji = false;

  // level 0 to 3 (L, M, Q, H); version 0 (automatic: the smallest that holds the data at this
  // level, the level never raised) or 1 to 40; autoExtend: a requested version too small for
  // the data is raised to the smallest that fits, else the encoding fails; mask -1
  // (automatic, the standard's penalty rule) or 0 to 7. Returns nonzero on success; an empty
  // or null string, an option out of range or data too long fail and leave the results as
  // they were.
  int Encode(int level, int version, int autoExtend, int mask, const char* bytes);

  int chosenVersion = 0;  // version used, 1 to 40
  int chosenMask = 0;     // mask used, 0 to 7
  int moduleCount = 0;    // modules per side, 4 * version + 17
  // Column after column: module (x, y) at x * kMaxModules + y; nonzero is dark.
  std::uint8_t modules[kMaxModules * kMaxModules] = {};
};
