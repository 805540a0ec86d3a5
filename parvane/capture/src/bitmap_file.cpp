/*
 * Writes a GDI bitmap to disk as a .bmp file. MakeBitmapInfo builds a BITMAPINFOHEADER and a
 * zeroed colour table in one buffer. WriteBitmapFile hands that same buffer to GetDIBits to read
 * the pixels, then writes a 14-byte file header, the buffer and the pixels. The table's length is
 * read back from biClrUsed, so the buffer passed in must be laid out the way MakeBitmapInfo builds
 * it.
 */
#include "parvane/capture/bitmap_file.h"

#include <cstring>

namespace {

constexpr DWORD kFileHeaderSize = 14;

// The depth classes of the bitmap format, by planes x bits per pixel.
int DepthClass(int bits) {
  if (bits == 1) return 1;
  if (bits <= 4) return 4;
  if (bits <= 8) return 8;
  if (bits <= 16) return 16;
  if (bits <= 24) return 24;
  return 32;
}

// Little-endian, as the file header requires; Put32 writes the low half first.
void Put16(BYTE* at, DWORD value) {
  at[0] = static_cast<BYTE>(value);
  at[1] = static_cast<BYTE>(value >> 8);
}

void Put32(BYTE* at, DWORD value) {
  Put16(at, value & 0xFFFF);
  Put16(at + 2, value >> 16);
}

// A short write counts as a failure, not only an error return.
bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
  DWORD written = 0;
  return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

}  // namespace

std::vector<BYTE> MakeBitmapInfo(const BITMAP& bitmap) {
  const int depth = DepthClass(bitmap.bmPlanes * bitmap.bmBitsPixel);
  // Only depths below 24 get a table: depth 8 gives 256 entries (1024 bytes), while 24 and 32 give
  // none.
  const DWORD colours = depth < 24 ? 1u << depth : 0;
  std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD), 0);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = bitmap.bmWidth;
  header.biHeight = bitmap.bmHeight;
  header.biPlanes = bitmap.bmPlanes;
  header.biBitCount = bitmap.bmBitsPixel;
  header.biCompression = BI_RGB;
  // Rows are padded to 4 bytes. For example, width 100 at depth 24 gives (2400 + 31) / 32 = 75
  // words, or 300 bytes per row, times the height.
  header.biSizeImage = static_cast<DWORD>((depth * bitmap.bmWidth + 31) / 32 * 4 * bitmap.bmHeight);
  header.biClrUsed = colours;
  std::memcpy(info.data(), &header, sizeof header);
  return info;
}

bool WriteBitmapFile(LPCWSTR path, std::vector<BYTE>& info, HBITMAP bitmap, HDC dc) {
  // Guards the header read below.
  if (info.size() < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER header;
  std::memcpy(&header, info.data(), sizeof header);
  std::vector<BYTE> pixels(header.biSizeImage);
  if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(header.biHeight), pixels.data(),
                reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == 0) {
    return false;
  }
  HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const auto headers =
      static_cast<DWORD>(sizeof(BITMAPINFOHEADER) + header.biClrUsed * sizeof(RGBQUAD));
  // Only "BM" is set here; the reserved fields stay zero.
  BYTE fileHeader[kFileHeaderSize] = {'B', 'M'};
  Put32(fileHeader + 2, headers + header.biSizeImage + kFileHeaderSize);
  // The pixel offset, e.g. 14 + 40 = 54 for a table-less 24-bit file.
  Put32(fileHeader + 10, headers + kFileHeaderSize);
  const bool ok = WriteAll(file, fileHeader, kFileHeaderSize) &&
                  WriteAll(file, info.data(), headers) &&
                  WriteAll(file, pixels.data(), header.biSizeImage);
  // The handle is closed whether or not the writes succeeded.
  CloseHandle(file);
  return ok;
}
