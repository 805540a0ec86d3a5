// The conversions between the windows' UTF-16 texts and the byte strings that QR codes hold.
#pragma once

#include <afx.h>

#include <string>

// `text` as UTF-8 bytes, without a byte-order mark. Unpaired surrogates become U+FFFD.
std::string ToUtf8Bytes(const CString& text);

// `text` in the thread's ANSI code page; characters without a mapping become the code page's
// default character.
std::string ToAnsiBytes(const CString& text);

// The number of bytes before the terminating zero of `bytes` that lie in multi-byte UTF-8
// sequences: a lead byte with k leading 1 bits (k >= 2) followed by k - 1 bytes with their top
// bit set counts k; a sequence cut short by the end stops the count. Null counts 0.
int CountUtf8MultibyteBytes(const char* bytes);

// The zero-terminated UTF-8 `bytes` as UTF-16; invalid sequences become U+FFFD. Null gives
// the empty text.
CString Utf8ToWide(const char* bytes);
