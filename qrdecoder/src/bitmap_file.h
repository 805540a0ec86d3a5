// Reading a Windows bitmap file (.bmp) into luminance: uncompressed 1, 4, 8, 24 and 32 bits a
// pixel, rows stored bottom-up or top-down.
#pragma once

#include <cstdint>
#include <vector>

#include "grey_picture.h"

// The largest picture read, in pixels; larger ones need more memory than a decoding may take.
inline constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;

// Reads the file at `path` (ANSI code page, a Windows path) into `picture`: 0, or
// QRDECODE_FILE_NOT_FOUND, _READ_ERROR, _SHARING_VIOLATION, _BAD_FORMAT (not a bitmap this
// reads, or one whose pixels lie past the end of the file) or _OUT_OF_MEMORY.
int ReadBitmapFile(const char* path, GreyPicture& picture);

// The same for the bytes of a file.
int ParseBitmap(const std::vector<std::uint8_t>& file, GreyPicture& picture);
