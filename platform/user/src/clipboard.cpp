#include "clipboard_state.h"

#include <winbase.h>
#include <wingdi.h>
#include <winnls.h>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "atom_table.h"
#include "dispatch.h"
#include "window.h"

namespace user {
namespace {

struct Clipboard {
  bool open = false;
  HWND opener = nullptr;
  HWND owner = nullptr;
  bool emptiedByNullOpener = false;
  std::map<UINT, HANDLE> data;         // what owners set (null: rendered on demand)
  std::map<UINT, HANDLE> synthesised;  // made from `data` when first asked for
  std::vector<UINT> order;             // formats in the order they were set
};

Clipboard& Board() {
  static Clipboard board;
  return board;
}

bool IsGdiFormat(UINT format) {
  return format == CF_BITMAP || format == CF_PALETTE || format == CF_ENHMETAFILE ||
         (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

void FreeHandle(UINT format, HANDLE handle) {
  if (handle == nullptr) return;
  if (IsGdiFormat(format)) {
    DeleteObject(handle);
  } else if (format != CF_OWNERDISPLAY) {
    GlobalFree(handle);
  }
}

void FreeAll(Clipboard& board) {
  for (auto& entry : board.data) FreeHandle(entry.first, entry.second);
  for (auto& entry : board.synthesised) FreeHandle(entry.first, entry.second);
  board.data.clear();
  board.synthesised.clear();
  board.order.clear();
}

// The bytes of a global block, or empty for a handle that is not one.
std::vector<BYTE> BlockBytes(HANDLE block) {
  const SIZE_T size = GlobalSize(block);
  const void* p = GlobalLock(block);
  if (p == nullptr || size == 0) return {};
  std::vector<BYTE> bytes(static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + size);
  GlobalUnlock(block);
  return bytes;
}

HANDLE NewBlock(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return nullptr;
  void* p = GlobalLock(block);
  if (p == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(p, bytes, size);
  GlobalUnlock(block);
  return block;
}

// Text up to the first terminator inside the block; a block without one ends at its end.
// A converted text is never longer than its source in UTF-16 units, nor in more than two
// bytes a unit in the double-byte code pages; one call converts it unless a code page needs
// more, which asks for the size first.
HANDLE WideFromAnsi(HANDLE source) {
  const std::vector<BYTE> bytes = BlockBytes(source);
  size_t length = 0;
  while (length < bytes.size() && bytes[length] != 0) ++length;
  const auto* text = reinterpret_cast<const char*>(bytes.data());
  std::vector<WCHAR> wide(length + 1, 0);
  const int count = length == 0 ? 0
                                : MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length),
                                                      wide.data(), static_cast<int>(length));
  wide.resize(static_cast<size_t>(count) + 1);
  wide.back() = 0;
  return NewBlock(wide.data(), wide.size() * sizeof(WCHAR));
}

HANDLE AnsiFromWide(HANDLE source) {
  const std::vector<BYTE> bytes = BlockBytes(source);
  std::vector<WCHAR> wide(bytes.size() / sizeof(WCHAR));
  if (!wide.empty()) std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(WCHAR));
  size_t length = 0;
  while (length < wide.size() && wide[length] != 0) ++length;
  const int units = static_cast<int>(length);
  std::vector<char> ansi(2 * length + 1, 0);
  int count = length == 0 ? 0
                          : WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(),
                                                static_cast<int>(2 * length), nullptr, nullptr);
  if (count == 0 && length > 0) {
    count = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    ansi.assign(static_cast<size_t>(count) + 1, 0);
    if (count > 0)
      WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(), count, nullptr, nullptr);
  }
  ansi.resize(static_cast<size_t>(count) + 1);
  ansi.back() = 0;
  return NewBlock(ansi.data(), ansi.size());
}

// A packed DIB (header, colours, bits) of a device-dependent bitmap.
HANDLE DibFromBitmap(HANDLE bitmap) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    return nullptr;
  const WORD bits = info.bmBitsPixel <= 8 ? info.bmBitsPixel : (info.bmBitsPixel <= 24 ? 24 : 32);
  const size_t colours = bits <= 8 ? (size_t{1} << bits) : 0;
  const size_t stride = ((static_cast<size_t>(info.bmWidth) * bits + 31) / 32) * 4;
  const size_t headerSize = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  std::vector<BYTE> packed(headerSize + stride * static_cast<size_t>(info.bmHeight));
  auto* header = reinterpret_cast<BITMAPINFO*>(packed.data());
  header->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header->bmiHeader.biWidth = info.bmWidth;
  header->bmiHeader.biHeight = info.bmHeight;
  header->bmiHeader.biPlanes = 1;
  header->bmiHeader.biBitCount = bits;
  header->bmiHeader.biCompression = BI_RGB;
  header->bmiHeader.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(info.bmHeight));
  HDC screen = GetDC(nullptr);
  const int lines =
      GetDIBits(screen, static_cast<HBITMAP>(bitmap), 0, static_cast<UINT>(info.bmHeight),
                packed.data() + headerSize, header, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (lines == 0) return nullptr;
  return NewBlock(packed.data(), packed.size());
}

HANDLE BitmapFromDib(HANDLE dib) {
  const std::vector<BYTE> packed = BlockBytes(dib);
  if (packed.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER header;
  std::memcpy(&header, packed.data(), sizeof(header));
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biBitCount == 0 || header.biBitCount > 32) {
    return nullptr;
  }
  size_t colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = size_t{1} << header.biBitCount;
  size_t offset = header.biSize + colours * sizeof(RGBQUAD);
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof(BITMAPINFOHEADER))
    offset += 12;
  const size_t rows = static_cast<size_t>(
      header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight) : header.biHeight);
  const size_t stride = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
  if (colours > 256 || offset + stride * rows > packed.size()) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap =
      CreateDIBitmap(screen, &header, CBM_INIT, packed.data() + offset,
                     reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// The format a missing one is made from, if any.
std::optional<UINT> SourceOf(const Clipboard& board, UINT format) {
  auto has = [&](UINT f) { return board.data.count(f) != 0; };
  switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
      if (has(CF_UNICODETEXT)) return CF_UNICODETEXT;
      if (format == CF_TEXT && has(CF_OEMTEXT)) return CF_OEMTEXT;
      if (format == CF_OEMTEXT && has(CF_TEXT)) return CF_TEXT;
      return std::nullopt;
    case CF_UNICODETEXT:
      if (has(CF_TEXT)) return CF_TEXT;
      if (has(CF_OEMTEXT)) return CF_OEMTEXT;
      return std::nullopt;
    case CF_DIB:
      if (has(CF_BITMAP)) return CF_BITMAP;
      return std::nullopt;
    case CF_BITMAP:
      if (has(CF_DIB)) return CF_DIB;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

HANDLE Render(Clipboard& board, UINT format) {
  auto it = board.data.find(format);
  if (it != board.data.end() && it->second == nullptr && board.owner != nullptr) {
    // Delayed rendering: the owner sets the data now.
    Deliver(board.owner, WM_RENDERFORMAT, format, 0);
    it = board.data.find(format);
  }
  return it == board.data.end() ? nullptr : it->second;
}

HANDLE Synthesise(Clipboard& board, UINT format) {
  if (auto made = board.synthesised.find(format); made != board.synthesised.end())
    return made->second;
  const std::optional<UINT> source = SourceOf(board, format);
  if (!source) return nullptr;
  HANDLE from = Render(board, *source);
  if (from == nullptr) return nullptr;
  HANDLE made = nullptr;
  if (format == CF_UNICODETEXT) {
    made = WideFromAnsi(from);
  } else if (format == CF_TEXT || format == CF_OEMTEXT) {
    // Both 8-bit formats use the ANSI code page on this machine.
    const std::vector<BYTE> bytes = BlockBytes(from);
    made = *source == CF_UNICODETEXT ? AnsiFromWide(from) : NewBlock(bytes.data(), bytes.size());
  } else if (format == CF_DIB) {
    made = DibFromBitmap(from);
  } else if (format == CF_BITMAP) {
    made = BitmapFromDib(from);
  }
  if (made != nullptr) board.synthesised[format] = made;
  return made;
}

bool RequireOpen() {
  if (Board().open) return true;
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return false;
}

}  // namespace

void ForgetClipboardWindow(HWND hwnd) {
  Clipboard& board = Board();
  if (board.owner == hwnd) board.owner = nullptr;
  if (board.open && board.opener == hwnd) {
    board.open = false;
    board.opener = nullptr;
  }
}

void ResetClipboard() {
  FreeAll(Board());
  Board() = Clipboard{};
}

}  // namespace user

using namespace user;

BOOL WINAPI OpenClipboard(HWND owner) {
  Clipboard& board = Board();
  if (owner != nullptr && ValidWindow(owner) == nullptr) return FALSE;
  if (board.open) {
    // Until the one who opened it closes it, nobody else may.
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  board.open = true;
  board.opener = owner;
  board.emptiedByNullOpener = false;
  return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
  if (!RequireOpen()) return FALSE;
  Board().open = false;
  Board().opener = nullptr;
  return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
  if (!RequireOpen()) return FALSE;
  Clipboard& board = Board();
  if (board.owner != nullptr && FindWindowRecord(board.owner) != nullptr) {
    Deliver(board.owner, WM_DESTROYCLIPBOARD, 0, 0);
  }
  FreeAll(board);
  board.owner = board.opener;
  board.emptiedByNullOpener = board.opener == nullptr;
  return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
  if (!RequireOpen()) return nullptr;
  Clipboard& board = Board();
  if (board.emptiedByNullOpener || format == 0) {
    // Emptied while opened without a window: the clipboard has no owner to hold data.
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  if (auto it = board.data.find(format); it != board.data.end()) {
    if (it->second != data) FreeHandle(format, it->second);
  } else {
    board.order.push_back(format);
  }
  board.data[format] = data;
  // What was made from the old data is stale now.
  for (auto& entry : board.synthesised) FreeHandle(entry.first, entry.second);
  board.synthesised.clear();
  return data != nullptr ? data : reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(format));
}

HANDLE WINAPI GetClipboardData(UINT format) {
  if (!RequireOpen()) return nullptr;
  Clipboard& board = Board();
  if (board.data.count(format) != 0) return Render(board, format);
  return Synthesise(board, format);
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  const Clipboard& board = Board();
  return board.data.count(format) != 0 || SourceOf(board, format).has_value() ? TRUE : FALSE;
}

int WINAPI CountClipboardFormats(void) {
  const Clipboard& board = Board();
  int count = static_cast<int>(board.data.size());
  for (UINT format : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT, CF_DIB, CF_BITMAP}) {
    if (board.data.count(format) == 0 && SourceOf(board, format)) ++count;
  }
  return count;
}

UINT WINAPI EnumClipboardFormats(UINT format) {
  if (!RequireOpen()) return 0;
  const Clipboard& board = Board();
  // The formats set, in order, then those that can be made from them.
  std::vector<UINT> all = board.order;
  for (UINT f : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT, CF_DIB, CF_BITMAP}) {
    if (board.data.count(f) == 0 && SourceOf(board, f)) all.push_back(f);
  }
  if (format == 0) return all.empty() ? 0 : all.front();
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i] == format) return all[i + 1];
  }
  SetLastError(ERROR_SUCCESS);
  return 0;
}

HWND WINAPI GetClipboardOwner(void) {
  return Board().owner;
}

HWND WINAPI GetOpenClipboardWindow(void) {
  return Board().open ? Board().opener : nullptr;
}

UINT WINAPI RegisterClipboardFormatW(LPCWSTR name) {
  if (name == nullptr || name[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddAtom(name);
}
