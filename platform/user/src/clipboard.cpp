/*
 * Implements one clipboard as a single static Clipboard. OpenClipboard and CloseClipboard gate
 * every change. EmptyClipboard frees all handles and makes the opener the owner. SetClipboardData
 * stores one handle per format; a null handle means the owner renders it on demand through
 * WM_RENDERFORMAT. GetClipboardData renders a stored format, or synthesises a missing one (8-bit
 * or Unicode text, DIB or device bitmap) from a stored format chosen by SourceOf. Synthesised
 * results are cached until the next set or empty. The availability, count and enumeration calls
 * report stored formats plus those SourceOf can make.
 */
#include "clipboard_state.h"

#include <winbase.h>
#include <wingdi.h>
#include <winnls.h>

#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "atom_table.h"
#include "dispatch.h"
#include "window.h"

namespace user {
namespace {

// open and opener form the open/close lock. owner is the window that last emptied the clipboard;
// it gets the render and destroy messages. emptiedByNullOpener blocks setting data after an empty
// done without a window.
struct Clipboard {
  bool open = false;
  HWND opener = nullptr;
  HWND owner = nullptr;
  bool emptiedByNullOpener = false;
  std::map<UINT, HANDLE> data;         // what owners set (null: rendered on demand)
  std::map<UINT, HANDLE> synthesised;  // made from `data` when first asked for
  std::vector<UINT> order;             // formats in the order they were set
};

// Made on first use; ResetClipboard puts it back to its defaults.
Clipboard& Board() {
  static Clipboard board;
  return board;
}

// Handles in these formats, including the private CF_GDIOBJFIRST..CF_GDIOBJLAST range, are GDI
// objects and are freed with DeleteObject.
bool IsGdiFormat(UINT format) {
  return format == CF_BITMAP || format == CF_PALETTE || format == CF_ENHMETAFILE ||
         (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

// Null entries, which stand for delayed rendering, are skipped. CF_OWNERDISPLAY handles are never
// freed here; all other formats are global blocks.
void FreeHandle(UINT format, HANDLE handle) {
  if (handle == nullptr) return;
  if (IsGdiFormat(format)) {
    DeleteObject(handle);
  } else if (format != CF_OWNERDISPLAY) {
    GlobalFree(handle);
  }
}

// Only the data and the ordering are dropped; open, opener and owner are left as they are.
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

// Copies size bytes into a new moveable block that the caller then owns. Returns null, freeing the
// block if needed, when allocating or locking fails.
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

// A global block locked for as long as it is read.
class LockedBlock {
 public:
  // The size is taken only when the lock succeeded, so a handle that cannot be locked reads as
  // empty text.
  explicit LockedBlock(HANDLE block)
      : block_(block), data_(GlobalLock(block)), size_(data_ ? GlobalSize(block) : 0) {}
  ~LockedBlock() {
    if (data_ != nullptr) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  // The text up to its first terminator; one without a terminator ends at the block's end.
  template <class Char>
  std::basic_string_view<Char> Text() const {
    const auto* text = static_cast<const Char*>(data_);
    // room counts whole characters, so an odd trailing byte is never read: a 7-byte block holds 3
    // WCHARs.
    const size_t room = size_ / sizeof(Char);
    size_t length = 0;
    while (length < room && text[length] != 0) ++length;
    return {text, length};
  }

 private:
  HANDLE block_;
  void* data_;
  SIZE_T size_;
};

// A converted text is never longer than its source in UTF-16 units, nor in more than two
// bytes a unit in the double-byte code pages: the new block is made at that size, the text
// converted straight into it and the block cut to what it holds. A code page that needs
// more is asked for the size first.
template <class To, class Convert>
HANDLE ConvertedBlock(size_t bound, Convert convert) {
  // One extra unit is kept for the terminator. For example, 5 ANSI bytes give a bound of 5 and a
  // 12-byte WCHAR block.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (bound + 1) * sizeof(To));
  if (block == nullptr) return nullptr;
  auto* out = static_cast<To*>(GlobalLock(block));
  // An empty source skips conversion; count stays 0 and the block holds only the terminator.
  int count = bound == 0 ? 0 : convert(out, static_cast<int>(bound));
  // A zero count with a nonzero bound means the first try did not fit. convert(nullptr, 0) then
  // asks for the length actually needed.
  if (count == 0 && bound > 0) {
    count = convert(nullptr, 0);
    GlobalUnlock(block);
    // The block is unlocked before it is resized and relocked afterwards; the new size is count
    // units plus the terminator.
    HGLOBAL larger = GlobalReAlloc(block, (static_cast<size_t>(count) + 1) * sizeof(To), 0);
    if (larger == nullptr) {
      GlobalFree(block);
      return nullptr;
    }
    block = larger;
    out = static_cast<To*>(GlobalLock(block));
    if (count > 0) convert(out, count);
  }
  out[count] = 0;
  GlobalUnlock(block);
  // Shrinks the block to count + 1 units. If shrinking fails, the larger block is returned, still
  // holding the terminated text.
  HGLOBAL cut = GlobalReAlloc(block, (static_cast<size_t>(count) + 1) * sizeof(To), 0);
  return cut != nullptr ? cut : block;
}

HANDLE WideFromAnsi(HANDLE source) {
  const LockedBlock locked(source);
  const std::string_view text = locked.Text<char>();
  // Each ANSI byte becomes at most one UTF-16 unit, so the byte count is the bound.
  return ConvertedBlock<WCHAR>(text.size(), [&](WCHAR* out, int room) {
    return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, room);
  });
}

HANDLE AnsiFromWide(HANDLE source) {
  const LockedBlock locked(source);
  const std::u16string_view text = locked.Text<WCHAR>();
  // For a 5-unit text, the first try offers 10 bytes of room.
  return ConvertedBlock<char>(2 * text.size(), [&](char* out, int room) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, room,
                               nullptr, nullptr);
  });
}

// A packed DIB (header, colours, bits) of a device-dependent bitmap.
HANDLE DibFromBitmap(HANDLE bitmap) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    return nullptr;
  // The depth is rounded to one a DIB holds: 1 to 8 bits stay as they are, 9 to 24 become 24, and
  // deeper becomes 32. For example, a 16-bit bitmap is packed as 24-bit.
  const WORD bits = info.bmBitsPixel <= 8 ? info.bmBitsPixel : (info.bmBitsPixel <= 24 ? 24 : 32);
  // Only paletted depths carry a colour table: 8 bits give 256 RGBQUAD entries, while 24 or 32
  // bits give none.
  const size_t colours = bits <= 8 ? (size_t{1} << bits) : 0;
  // Rows are padded to whole DWORDs. For width 10 at 24 bits, 240 bits round up to 8 DWORDs, which
  // is 32 bytes.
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
  // GetDIBits, called on the screen DC, writes the pixels after the header and colour table inside
  // the one packed buffer.
  HDC screen = GetDC(nullptr);
  const int lines =
      GetDIBits(screen, static_cast<HBITMAP>(bitmap), 0, static_cast<UINT>(info.bmHeight),
                packed.data() + headerSize, header, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // If no scan lines were copied, nothing is made.
  if (lines == 0) return nullptr;
  return NewBlock(packed.data(), packed.size());
}

HANDLE BitmapFromDib(HANDLE dib) {
  const std::vector<BYTE> packed = BlockBytes(dib);
  if (packed.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER header;
  std::memcpy(&header, packed.data(), sizeof(header));
  // A negative height, meaning a top-down DIB, is allowed. Headers that are too small, a
  // non-positive width, a zero height, or a depth outside 1..32 are refused.
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biBitCount == 0 || header.biBitCount > 32) {
    return nullptr;
  }
  // A nonzero biClrUsed wins. Otherwise a DIB of 8 bits or fewer has a full table; for example, 4
  // bits give 16 entries.
  size_t colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = size_t{1} << header.biBitCount;
  size_t offset = header.biSize + colours * sizeof(RGBQUAD);
  // A plain BITMAPINFOHEADER with BI_BITFIELDS is followed by three DWORD masks, so the pixels
  // start 12 bytes later.
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof(BITMAPINFOHEADER))
    offset += 12;
  // The sign of the height only sets row order, so the row count is its magnitude. It is negated
  // in 64 bits, so even the most negative height cannot overflow.
  const size_t rows = static_cast<size_t>(
      header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight) : header.biHeight);
  const size_t stride = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
  // Refuses more than 256 colours, and any DIB whose pixels would run past the end of the block.
  if (colours > 256 || offset + stride * rows > packed.size()) return nullptr;
  HDC screen = GetDC(nullptr);
  // The resulting device bitmap is cached in the synthesised map and freed with it.
  HBITMAP bitmap =
      CreateDIBitmap(screen, &header, CBM_INIT, packed.data() + offset,
                     reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// The format a missing one is made from, if any.
std::optional<UINT> SourceOf(const Clipboard& board, UINT format) {
  // Sources are looked up only in data, so each synthesised format is made straight from a stored
  // one, never from another synthesised format.
  auto has = [&](UINT f) { return board.data.count(f) != 0; };
  switch (format) {
    case CF_TEXT:
    case CF_OEMTEXT:
      // Unicode is preferred as the source of either 8-bit format; failing that, the other 8-bit
      // format is copied.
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

// A stored null means delayed rendering. The owner is sent WM_RENDERFORMAT and the map is looked
// up again. With no owner, or if the owner sets nothing, the result stays null.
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
  // A cached result is returned until SetClipboardData or an empty clears the cache.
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
    if (*source == CF_UNICODETEXT) {
      made = AnsiFromWide(from);
    } else {
      // From the other 8-bit format, the bytes are copied into a block of their own, so the cached
      // handle can be freed apart from the source.
      const std::vector<BYTE> bytes = BlockBytes(from);
      made = NewBlock(bytes.data(), bytes.size());
    }
  } else if (format == CF_DIB) {
    made = DibFromBitmap(from);
  } else if (format == CF_BITMAP) {
    made = BitmapFromDib(from);
  }
  // Failed conversions are not cached, so a later request tries again.
  if (made != nullptr) board.synthesised[format] = made;
  return made;
}

// Every call that reads or changes data needs the clipboard open; otherwise it fails with
// ERROR_CLIPBOARD_NOT_OPEN.
bool RequireOpen() {
  if (Board().open) return true;
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return false;
}

}  // namespace

// An owner that goes away is just dropped. Its data stays, but its null entries can no longer be
// rendered. An opener that goes away also closes the clipboard.
void ForgetClipboardWindow(HWND hwnd) {
  Clipboard& board = Board();
  if (board.owner == hwnd) board.owner = nullptr;
  if (board.open && board.opener == hwnd) {
    board.open = false;
    board.opener = nullptr;
  }
}

// FreeAll runs first, since assigning a fresh Clipboard alone would drop the handles without
// freeing them.
void ResetClipboard() {
  FreeAll(Board());
  Board() = Clipboard{};
}

}  // namespace user

using namespace user;

BOOL WINAPI OpenClipboard(HWND owner) {
  Clipboard& board = Board();
  // A null window is accepted. Opened that way, the clipboard can still be read, but after
  // EmptyClipboard no data can be set.
  if (owner != nullptr && ValidWindow(owner) == nullptr) return FALSE;
  if (board.open) {
    // Until the one who opened it closes it, nobody else may.
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  board.open = true;
  board.opener = owner;
  // Each open clears the flag, so a null opener blocks setting only after its own empty.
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
  // The old owner gets WM_DESTROYCLIPBOARD only if its window record still exists, and it gets it
  // before its handles are freed.
  if (board.owner != nullptr && FindWindowRecord(board.owner) != nullptr) {
    Deliver(board.owner, WM_DESTROYCLIPBOARD, 0, 0);
  }
  FreeAll(board);
  // The opener becomes the owner, even when it already was; with a null opener there is no owner.
  board.owner = board.opener;
  board.emptiedByNullOpener = board.opener == nullptr;
  return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
  if (!RequireOpen()) return nullptr;
  Clipboard& board = Board();
  // Format 0 also fails, with ERROR_ACCESS_DENIED.
  if (board.emptiedByNullOpener || format == 0) {
    // Emptied while opened without a window: the clipboard has no owner to hold data.
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // Setting the same handle again keeps it, while a different handle frees the old one. The format
  // keeps its first place in order.
  if (auto it = board.data.find(format); it != board.data.end()) {
    if (it->second != data) FreeHandle(format, it->second);
  } else {
    board.order.push_back(format);
  }
  board.data[format] = data;
  // What was made from the old data is stale now.
  for (auto& entry : board.synthesised) FreeHandle(entry.first, entry.second);
  board.synthesised.clear();
  // For delayed rendering the format itself is returned as a non-null handle value; CF_TEXT, for
  // example, gives 1.
  return data != nullptr ? data : reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(format));
}

HANDLE WINAPI GetClipboardData(UINT format) {
  if (!RequireOpen()) return nullptr;
  Clipboard& board = Board();
  // Stored formats are rendered even when that yields null; synthesis is tried only for formats
  // that are not stored.
  if (board.data.count(format) != 0) return Render(board, format);
  return Synthesise(board, format);
}

// Needs no open clipboard. It reports any format SourceOf can make, even if converting it later
// fails.
BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  const Clipboard& board = Board();
  return board.data.count(format) != 0 || SourceOf(board, format).has_value() ? TRUE : FALSE;
}

int WINAPI CountClipboardFormats(void) {
  const Clipboard& board = Board();
  int count = static_cast<int>(board.data.size());
  // Only these five formats can be synthesised, so only they can add to the count. With CF_TEXT
  // and CF_BITMAP stored, OEMTEXT, UNICODETEXT and DIB are added, for a total of 5.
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
  // Zero starts the walk. The last format, or one not in the list, ends it with 0 and
  // ERROR_SUCCESS, which tells the end apart from a closed clipboard.
  if (format == 0) return all.empty() ? 0 : all.front();
  // With CF_TEXT set and then CF_BITMAP, the list is TEXT, BITMAP, OEMTEXT, UNICODETEXT, DIB, so
  // passing CF_BITMAP returns CF_OEMTEXT.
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
  // Null while closed, and also when the clipboard was opened without a window.
  return Board().open ? Board().opener : nullptr;
}

UINT WINAPI RegisterClipboardFormatW(LPCWSTR name) {
  // Null or empty names are refused; otherwise the format number is whatever AddAtom returns for
  // the name.
  if (name == nullptr || name[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddAtom(name);
}
