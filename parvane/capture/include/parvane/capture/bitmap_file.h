// Writing a bitmap as a Windows bitmap file (.bmp).
#pragma once

#include <windows.h>

#include <vector>

// The header of `bitmap`'s pixels at its own depth: the 40-byte information header (image
// size by the depth class 1, 4, 8, 16, 24 or 32 of planes x bits, colours used 2^class below
// 24 bits) followed by a zeroed colour table of that many entries.
std::vector<BYTE> MakeBitmapInfo(const BITMAP& bitmap);

// Writes `bitmap` to the file at `path` (replaced when it exists) with the header `info`,
// its pixels read through `dc` as device-independent bits. False when the pixels cannot be
// read or the file cannot be written.
bool WriteBitmapFile(LPCWSTR path, std::vector<BYTE>& info, HBITMAP bitmap, HDC dc);
