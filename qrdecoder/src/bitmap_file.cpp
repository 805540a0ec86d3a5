/*
 * Turns the bytes of a Windows bitmap file into a GreyPicture of luminance. ReadBitmapFile opens
 * the file through the Win32 API, maps open failures to the library's result codes, refuses files
 * above a size cap, reads all bytes at once and hands them to ParseBitmap. ParseBitmap checks the
 * headers, the palette and the extent of the pixel rows against the file's length before it
 * touches any pixel. It then converts row by row, turning bottom-up files so the picture's rows
 * run top first, and maps palette indexes through luminances computed once for each entry.
 */
#include "bitmap_file.h"

#include <windows.h>

#include <cstring>
#include <new>

#include "qrdecoder/qr_decoder.h"

namespace {

// The pixel-data offset sits at byte 10 of this header, and the info header starts right after it.
constexpr size_t kFileHeaderSize = 14;
// The compressions of the format read: none, and bit fields (at 32 bits a pixel only).
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
// Larger info headers are accepted and skipped by their own stated size, so the palette is always
// looked for just past them.
constexpr size_t kInfoHeaderSize = 40;
// The largest picture's pixels at 32 bits, with room for headers.
constexpr std::int64_t kMaxFileBytes = 4 * kMaxPicturePixels + 4096;

// Little-endian; the caller keeps at + 3 inside the vector, which holds for the header fields
// because ParseBitmap first checks the file holds both headers.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(const std::vector<std::uint8_t>& bytes, size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The weights sum to 1000, so white (255, 255, 255) gives 255 and the result always fits a byte;
// pure red 255 gives 299 * 255 / 1000 = 76.
std::uint8_t Luminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint8_t>((299 * red + 587 * green + 114 * blue) / 1000);
}

// Reads the thread's last error, so it must run straight after the failed CreateFileA, before any
// other call can change it.
int OpenError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return QRDECODE_FILE_NOT_FOUND;
    case ERROR_SHARING_VIOLATION:
      return QRDECODE_SHARING_VIOLATION;
    default:
      return QRDECODE_READ_ERROR;
  }
}

// The luminance of each palette entry (blue, green, red, reserved).
std::vector<std::uint8_t> Palette(const std::vector<std::uint8_t>& file, size_t at, size_t count) {
  // The caller has already checked that at + 4 * count lies within the file.
  std::vector<std::uint8_t> grey(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = at + 4 * i;
    grey[i] = Luminance(file[entry + 2], file[entry + 1], file[entry]);
  }
  return grey;
}

}  // namespace

int ParseBitmap(const std::vector<std::uint8_t>& file, GreyPicture& picture) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return QRDECODE_BAD_FORMAT;
  const std::uint32_t pixelOffset = Read32(file, 10);
  const std::uint32_t headerSize = Read32(file, kFileHeaderSize);
  const auto width = static_cast<std::int32_t>(Read32(file, kFileHeaderSize + 4));
  const auto height = static_cast<std::int32_t>(Read32(file, kFileHeaderSize + 8));
  const std::uint16_t planes = Read16(file, kFileHeaderSize + 12);
  const std::uint16_t bits = Read16(file, kFileHeaderSize + 14);
  const std::uint32_t compression = Read32(file, kFileHeaderSize + 16);
  const std::uint32_t coloursUsed = Read32(file, kFileHeaderSize + 32);
  const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
  // Bit fields are read as the usual order of a 32-bit screen.
  const bool uncompressed =
      compression == kUncompressed || (compression == kBitFields && bits == 32);
  // A negative height marks top-down rows; INT32_MIN is refused because its negation does not fit
  // 32 bits.
  if (headerSize < kInfoHeaderSize || kFileHeaderSize + headerSize > file.size() || width <= 0 ||
      height == 0 || height == INT32_MIN || planes != 1 || !knownDepth || !uncompressed) {
    return QRDECODE_BAD_FORMAT;
  }
  const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;

  size_t paletteSize = 0;
  if (bits <= 8) {
    // A colour count of 0 means the full palette, e.g. 16 entries at 4 bits; more entries than the
    // bits can index is refused.
    paletteSize = coloursUsed != 0 ? coloursUsed : size_t{1} << bits;
    if (paletteSize > (size_t{1} << bits)) return QRDECODE_BAD_FORMAT;
  }
  const size_t paletteAt = kFileHeaderSize + headerSize;
  // Width and rows fit 31 bits, so the stride fits 36 and the division below cannot overflow.
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  // A header that claims more pixels than the file holds is damaged, however many it claims.
  if (paletteAt + 4 * paletteSize > file.size() || pixelOffset > file.size() ||
      static_cast<size_t>(rows) > (file.size() - pixelOffset) / stride) {
    return QRDECODE_BAD_FORMAT;
  }
  // Checked after the format checks, so a damaged file reports a bad format rather than lack of
  // memory.
  if (static_cast<std::int64_t>(width) * rows > kMaxPicturePixels) return QRDECODE_OUT_OF_MEMORY;
  const std::vector<std::uint8_t> palette = Palette(file, paletteAt, paletteSize);

  picture.width = width;
  picture.height = static_cast<int>(rows);
  picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
  for (std::int64_t y = 0; y < rows; ++y) {
    // With a positive height the last stored row is the top of the picture.
    const std::int64_t stored = height > 0 ? rows - 1 - y : y;
    const std::uint8_t* row = file.data() + pixelOffset + static_cast<size_t>(stored) * stride;
    std::uint8_t* out = picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const auto ux = static_cast<size_t>(x);
      switch (bits) {
        case 32:
        case 24: {
          // At 32 bits the fourth byte of each pixel is ignored; bytes run blue, green, red.
          const std::uint8_t* p = row + ux * (bits / 8);
          out[x] = Luminance(p[2], p[1], p[0]);
          break;
        }
        default: {
          // Indexes packed most significant bits first.
          const size_t bit = ux * bits;
          // At 4 bits, x = 3 gives bit 12 and shift 0, the low half of byte 1; at 1 bit, x = 0
          // gives shift 7.
          const unsigned shift = static_cast<unsigned>(8 - bits - bit % 8);
          const size_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
          // A colour count below 1 << bits leaves indexes with no palette entry.
          if (index >= palette.size()) return QRDECODE_BAD_FORMAT;
          out[x] = palette[index];
        }
      }
    }
  }
  return 0;
}

int ReadBitmapFile(const char* path, GreyPicture& picture) {
  // Null and empty paths never reach CreateFileA.
  if (path == nullptr || path[0] == '\0') return QRDECODE_FILE_NOT_FOUND;
  // Other readers may share the file; a handle that excludes reading gives a sharing violation.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return OpenError();
  int result = 0;
  try {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
      result = QRDECODE_READ_ERROR;
    } else if (size.QuadPart > kMaxFileBytes) {
      result = QRDECODE_OUT_OF_MEMORY;
    } else {
      std::vector<std::uint8_t> bytes(static_cast<size_t>(size.QuadPart));
      DWORD read = 0;
      // ReadFile is skipped for an empty file, which then fails ParseBitmap's size check as a bad
      // format; the size cap keeps the length within a DWORD.
      const BOOL ok = bytes.empty() || ReadFile(file, bytes.data(),
                                                static_cast<DWORD>(bytes.size()), &read, nullptr);
      // A short read counts as a read error, not a bad format.
      result = ok && read == bytes.size() ? ParseBitmap(bytes, picture) : QRDECODE_READ_ERROR;
    }
  } catch (const std::bad_alloc&) {
    result = QRDECODE_OUT_OF_MEMORY;
  }
  // Reached on every path after a successful open, including after bad_alloc.
  CloseHandle(file);
  return result;
}
