// Reading the captured picture with the decoding library: the decoded text, the version,
// level and mask of the last symbol found, and one encoding line a symbol.
#pragma once

#include <afx.h>

struct RecognisedQr {
  CString text;
  // Always in range: version 0 (unread) or 1 to 40, level 0 to 3, mask -1 (unread) to 7.
  int version = 0;
  int level = 0;
  int mask = 0;
  CString encodingInfo;
  // The library ran; when false, `text` says why it could not and nothing else is set.
  bool libraryRan = false;
};

// Decodes the picture file `picture` (8-bit ANSI Windows path) with the library at
// `libraryPath`, loaded for this call only. A result below 1 gives its message as the text.
// A version, level or mask the library answers out of its range counts as unread.
RecognisedQr RecogniseQrPicture(const CString& libraryPath, const char* picture);

// The text that stands for DecodePictureFile's result `result` (0 and -1 to -5); empty for
// any other result below 0.
CString DecodingFailureText(int result);

// The number of bytes before the terminating zero of `bytes` that lie in double-byte pairs:
// a lead byte 0xA1 to 0xF7 followed by a byte 0xA1 to 0xFE, pairs taken from the start.
int CountDoubleBytePairBytes(const char* bytes);
// Whether the symbol's bytes are read as code-page double-byte text: fewer bytes lie in
// UTF-8 sequences than in double-byte pairs (equality goes to UTF-8).
bool IsDoubleByteText(const char* bytes);
