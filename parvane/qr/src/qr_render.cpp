/*
 * Connects the dialog's options to the encoder and formats the readouts shown beside them.
 */
#include "parvane/qr/qr_render.h"

#include <algorithm>
#include <climits>

#include "parvane/qr/qr_clipboard.h"
#include "parvane/qr/text_conversions.h"

std::unique_ptr<QrEncoder> EncodeQrText(const QrOptions& options, const CString& text) {
  auto encoder = std::make_unique<QrEncoder>();
  // Encoding 1 sends UTF-8 bytes with kanji segments off; any other value sends ANSI bytes.
  encoder->noKanji = options.textEncoding == 1;
  const std::string bytes = options.textEncoding == 1 ? ToUtf8Bytes(text) : ToAnsiBytes(text);
  // maskIndex 0 becomes -1, the automatic mask, and 1 to 8 become masks 0 to 7.
  if (!encoder->Encode(options.levelIndex, options.versionIndex, options.autoExtend ? 1 : 0,
                       options.maskIndex - 1, bytes.c_str()))
    return nullptr;
  return encoder;
}

CString VersionReadout(const QrEncoder& encoder, int versionIndex) {
  CString readout;
  // Shows the version actually used only when it differs from the index; for example, index 0 that
  // picked version 5 shows "(5)".
  if (encoder.chosenVersion != versionIndex) readout.Format(u"(%d)", encoder.chosenVersion);
  return readout;
}

CString MaskReadout(const QrEncoder& encoder, int maskIndex) {
  CString readout;
  if (maskIndex == 0) readout.Format(u"(%d)", encoder.chosenMask);
  return readout;
}

CString ResolutionReadout(bool haveSymbol, int moduleSize, int symbolSide) {
  CString readout;
  if (haveSymbol && moduleSize >= kMinModuleSize && moduleSize <= kMaxModuleSize) {
    const int side = moduleSize * symbolSide;
    readout.Format(u"%d * %d", side, side);
  }
  return readout;
}

int ModuleSizeValue(const CString& text) {
  int i = 0;
  const int length = text.GetLength();
  while (i < length && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < length && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  // Reads digits up to the first other character, capped at INT_MAX. For example, " -12px" gives
  // -12 and empty text gives 0.
  for (; i < length && text[i] >= u'0' && text[i] <= u'9'; ++i)
    value = std::min<long long>(value * 10 + (text[i] - u'0'), INT_MAX);
  return static_cast<int>(negative ? -value : value);
}
