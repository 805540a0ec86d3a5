// Reading a symbol back: ZXing decodes the preview bitmap; the format and version
// information are read from the module matrix as a decoder reads them.
#pragma once

#include <optional>
#include <string>

#include "parvane/qr/qr_encoder.h"

class CQrPreview;

// The text of the symbol in `preview` (UTF-8, as ZXing converts it), or none when it does not
// decode. Each preview pixel is scaled up to `scale` image pixels.
std::optional<std::string> DecodePreview(const CQrPreview& preview, int scale = 3);
// As DecodePreview, the raw bytes of the symbol's data.
std::optional<std::string> DecodePreviewBytes(const CQrPreview& preview, int scale = 3);

struct SymbolFormat {
  int level = -1;  // 0 L, 1 M, 2 Q, 3 H
  int mask = -1;
};
// The format information of the first copy, corrected to the nearest valid word; the second
// copy must agree.
std::optional<SymbolFormat> ReadFormat(const QrEncoder& encoder);
// The version by the symbol's size; from version 7 on both version blocks must agree with it.
std::optional<int> ReadVersion(const QrEncoder& encoder);
