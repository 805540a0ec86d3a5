// The steps of a render that do not touch the windows: the options as the options form holds
// them, the text turned into bytes and encoded, and the texts of the readouts.
#pragma once

#include <afx.h>

#include <memory>

#include "parvane/qr/qr_encoder.h"

struct QrOptions {
  int levelIndex = 1;    // list 3000: 0 L, 1 M, 2 Q, 3 H
  int versionIndex = 0;  // list 3001: 0 "AUTO", else the version
  bool autoExtend = true;
  int maskIndex = 0;     // list 3004: 0 "AUTO", else mask + 1
  int textEncoding = 1;  // 0 code-page bytes with Kanji mode, 1 UTF-8 bytes
};

// The symbol of `text` under `options` (Kanji mode off exactly for UTF-8), or null when the
// encoder refuses (empty text, data too long for the version).
std::unique_ptr<QrEncoder> EncodeQrText(const QrOptions& options, const CString& text);

// "(v)" when the version used differs from the version index (so "AUTO" always shows it),
// else empty.
CString VersionReadout(const QrEncoder& encoder, int versionIndex);
// "(m)" with the mask used when the mask index is "AUTO", else empty.
CString MaskReadout(const QrEncoder& encoder, int maskIndex);
// "s * s" with s = moduleSize x symbolSide when a symbol exists and the module size is 1 to
// 20, else empty.
CString ResolutionReadout(bool haveSymbol, int moduleSize, int symbolSide);
// The module-size edit's text as a decimal integer: its leading digits after optional blanks
// and sign; 0 when it has none.
int ModuleSizeValue(const CString& text);
