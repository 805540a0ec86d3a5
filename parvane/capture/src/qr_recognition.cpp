/*
 * Runs the decoding library over a picture file and turns its answers into a RecognisedQr.
 * RecogniseQrPicture loads the library for this call only and sets four options before
 * DecodePictureFile. It then reads each found symbol's version, level, mask and data. Each symbol
 * overwrites the previous values, so only the last one's remain, while encodingInfo gains one line
 * per symbol. A symbol's bytes are read as double-byte text or as UTF-8 by comparing how many
 * bytes fit each form.
 */
#include "parvane/capture/qr_recognition.h"

#include <cstring>

#include "parvane/capture/decoder_library.h"
#include "parvane/qr/text_conversions.h"

namespace {

// The library's options for a screen picture: one symbol expected, the most careful search,
// the brightness border found by the library, modules from one pixel up.
constexpr int kSymbolCount = 1;
constexpr int kEffectLevel = 3;
constexpr int kBrightnessBorder = 0;
constexpr unsigned char kMinimumModuleSize = 1;

// Indexed by the negated library result.
constexpr const char16_t* kFailureTexts[] = {
    u"错误信息：没有找到可识别二维码",  // 0
    u"错误信息：文件没有找到",          // -1
    u"错误信息：读错误",                // -2
    u"错误信息：坏的格式",              // -3
    u"错误信息：共享冲突",              // -4
    u"错误信息：内存溢出",              // -5
};

constexpr int kUnread = 0;
constexpr int kUnreadMask = -1;

// `value` when it lies in [low, high], else `unread`.
int InRange(int value, int low, int high, int unread) {
  return value >= low && value <= high ? value : unread;
}

bool IsPairLead(unsigned char c) {
  return c >= 0xA1 && c <= 0xF7;
}

bool IsPairTrail(unsigned char c) {
  return c >= 0xA1 && c <= 0xFE;
}

}  // namespace

CString DecodingFailureText(int result) {
  // Result 0 maps to index 0 and -5 to index 5. A result of -6 or below, or any positive result,
  // gives an empty text.
  if (result > 0 || -result >= static_cast<int>(std::size(kFailureTexts))) return CString();
  return CString(kFailureTexts[-result]);
}

// Pairs are taken greedily from the start. For example, A1 A1 A1 counts 2, since the third byte
// has no trail, and a lone last byte is never counted.
int CountDoubleBytePairBytes(const char* bytes) {
  if (bytes == nullptr) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  const size_t length = std::strlen(bytes);
  int count = 0;
  for (size_t i = 0; i + 1 < length;) {
    if (IsPairLead(p[i]) && IsPairTrail(p[i + 1])) {
      count += 2;
      i += 2;
    } else {
      ++i;
    }
  }
  return count;
}

bool IsDoubleByteText(const char* bytes) {
  // A tie, such as plain ASCII with 0 and 0, goes to UTF-8.
  return CountUtf8MultibyteBytes(bytes) < CountDoubleBytePairBytes(bytes);
}

RecognisedQr RecogniseQrPicture(const CString& libraryPath, const char* picture) {
  RecognisedQr result;
  // The library object lives only for this call and is freed on every return.
  CQrDecoderLibrary library(libraryPath);
  if (!library.Problem().IsEmpty()) {
    result.text = library.Problem();
    return result;
  }
  // Set before decoding, so decoding failures below still report that the library ran.
  result.libraryRan = true;
  library.SetDecodeSymbolCount(kSymbolCount);
  library.SetDecodeEffectLevel(kEffectLevel);
  library.SetBrightnessBorder(kBrightnessBorder);
  library.SetMinimumModuleSize(kMinimumModuleSize);
  const int found = library.DecodePictureFile(picture);
  if (found < 1) {
    result.text = DecodingFailureText(found);
    return result;
  }
  // Symbols are indexed 0 to found - 1.
  for (int i = 0; i < found; ++i) {
    result.version = InRange(library.GetDecodeVersion(i), 1, 40, kUnread);
    result.level = InRange(library.GetDecodeLevel(i), 0, 3, kUnread);
    int position = 0, count = 0;
    library.GetConcatenationInfo(i, &position, &count);
    result.mask = InRange(library.GetDecodeMaskingNo(i), 0, 7, kUnreadMask);
    char* data = nullptr;
    library.GetDecodeData(i, &data);
    // A symbol that gives no data reads as an empty text.
    const char* bytes = data != nullptr ? data : "";
    if (IsDoubleByteText(bytes)) {
      result.text = CString(bytes);
      result.encodingInfo += u"编码：日文kanji\r\n";
    } else {
      result.text = Utf8ToWide(bytes);
      result.encodingInfo += u"编码：国际通用\r\n";
    }
  }
  return result;
}
