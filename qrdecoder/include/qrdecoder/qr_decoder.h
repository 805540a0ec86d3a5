// The QR decoding library: reads the QR Code symbols of a Windows bitmap file. Programs load
// it at run time and look its entry points up by these names.
//
// A decoding pass: set the options, call DecodePictureFile, then ask for each symbol found
// by its index (0 to the count - 1). The results stay until the next DecodePictureFile or
// until the library is unloaded.
#pragma once

#if defined(QRDECODER_BUILD)
#define QRDECODER_API __attribute__((visibility("default")))
#else
#define QRDECODER_API
#endif

extern "C" {

// DecodePictureFile's results below 1.
enum {
  QRDECODE_NO_SYMBOL = 0,
  QRDECODE_FILE_NOT_FOUND = -1,
  QRDECODE_READ_ERROR = -2,
  QRDECODE_BAD_FORMAT = -3,
  QRDECODE_SHARING_VIOLATION = -4,
  QRDECODE_OUT_OF_MEMORY = -5,
};

// How many symbols the caller expects in a picture. Every symbol found is reported whatever
// this says, so it changes nothing here.
QRDECODER_API void SetDecodeSymbolCount(int count);
// How hard to look: 0 and 1 a quick look, 2 and more also rotated and harder (the default, 3).
QRDECODER_API void SetDecodeEffectLevel(int level);
// The luminance (1 to 255) below which a pixel is dark; 0 (the default) picks it from the
// picture around each place.
QRDECODER_API void SetBrightnessBorder(int border);
// Symbols whose modules are smaller than this many pixels are left out (default 1).
QRDECODER_API void SetMinimumModuleSize(unsigned char pixels);

// Reads the bitmap file at `path` (8-bit text in the ANSI code page; a Windows path): the
// number of symbols found (1 or more, in reading order: top to bottom, then left to right),
// or one of the results above.
QRDECODER_API int DecodePictureFile(const char* path);

// The symbol's version (1 to 40), or 0 when it cannot be read off the symbol.
QRDECODER_API int GetDecodeVersion(int symbol);
// The error-correction level: 0 L, 1 M, 2 Q, 3 H.
QRDECODER_API int GetDecodeLevel(int symbol);
// The symbol's place in a concatenation (structured append) and the number of symbols in
// it; -1 for both when the symbol stands alone.
QRDECODER_API void GetConcatenationInfo(int symbol, int* position, int* count);
// The mask pattern (0 to 7), or -1 when it cannot be read off the symbol.
QRDECODER_API int GetDecodeMaskingNo(int symbol);
// Points `data` at the symbol's data bytes as the symbol holds them, zero-terminated (a
// symbol without data gives the empty text). The bytes belong to the library.
QRDECODER_API void GetDecodeData(int symbol, char** data);

}  // extern "C"
