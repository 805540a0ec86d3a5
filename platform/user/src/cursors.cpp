/*
 * Hands out one handle per cursor or icon identity and keeps the cursor state. Load checks that
 * the group resource exists, or that a module-less id lies in the desktop's ranges, and HandleFor
 * gives back the existing handle for an identity it has seen. DescribeCursor maps a handle back to
 * its identity; destroying, copying, GetIconInfo and the picture code all go through it. The same
 * table holds the SetCursor cursor and the ShowCursor count, which ResetCursors clears while
 * keeping every handle. Bitmaps take a separate path: resource or file bytes are parsed by
 * ReadDibFile and become a device-dependent bitmap or a DIB section.
 */
#include "cursors.h"

#include "cursor_pictures.h"

#include <winbase.h>
#include <wingdi.h>

#include <desktop/cursor.h>
#include <gdi/dib_file.h>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace user {
namespace {

// Handles are made from `next`, which starts at 0x40000 and grows by 4. ResetCursors leaves
// byHandle and next alone. `changes` counts SetCursor calls, and showCount starts at 0, which
// counts as shown.
struct CursorTable {
  std::map<HCURSOR, desktop::CursorIdentity> byHandle;
  UINT_PTR next = 0x40000;
  HCURSOR current = nullptr;
  int changes = 0;
  int showCount = 0;
};

CursorTable& Table() {
  static CursorTable table;
  return table;
}

bool SameIdentity(const desktop::CursorIdentity& a, const desktop::CursorIdentity& b) {
  // All four fields must match, so the same resource name in another module, or the same id loaded
  // as an icon rather than a cursor, is a different identity.
  return a.module == b.module && a.id == b.id && a.name == b.name && a.icon == b.icon;
}

bool IsSystemCursor(WORD id) {
  return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651);
}
bool IsSystemIcon(WORD id) {
  return id >= 32512 && id <= 32518;
}

HCURSOR HandleFor(const desktop::CursorIdentity& identity) {
  CursorTable& table = Table();
  // The table is searched linearly, so loading an identity twice returns the first handle again.
  for (const auto& entry : table.byHandle) {
    if (SameIdentity(entry.second, identity)) return entry.first;
  }
  // The first new identity gets 0x40000 and the second 0x40004.
  const HCURSOR handle = reinterpret_cast<HCURSOR>(table.next);
  table.next += 4;
  table.byHandle.emplace(handle, identity);
  return handle;
}

// Loads a cursor or icon: the desktop's own by number, or a module's group resource.
HCURSOR Load(HINSTANCE module, LPCWSTR name, bool icon) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  desktop::CursorIdentity identity{module, 0, {}, icon};
  if (IS_INTRESOURCE(name)) {
    // An integer name keeps its low word and leaves `name` empty. A string name is copied and
    // leaves id at 0.
    identity.id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  } else {
    identity.name = name;
  }
  // Without a module only numbered desktop ids are accepted; a string name, or an id outside the
  // ranges, fails with ERROR_RESOURCE_NAME_NOT_FOUND.
  if (module == nullptr) {
    const bool known =
        identity.name.empty() && (icon ? IsSystemIcon(identity.id) : IsSystemCursor(identity.id));
    if (!known) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
  } else if (FindResourceW(module, name, icon ? RT_GROUP_ICON : RT_GROUP_CURSOR) == nullptr) {
    // A module without the group resource gives null; no error code is set here.
    return nullptr;
  }
  return HandleFor(identity);
}

// The bytes of a resource, or empty when it does not exist.
std::vector<BYTE> ResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
  HRSRC info = FindResourceW(module, name, type);
  if (info == nullptr) return {};
  HGLOBAL data = LoadResource(module, info);
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(data));
  const DWORD size = SizeofResource(module, info);
  if (bytes == nullptr) return {};
  return std::vector<BYTE>(bytes, bytes + size);
}

// The bytes of a file, or empty when it cannot be read.
std::vector<BYTE> FileBytes(LPCWSTR path) {
  HANDLE file =
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  // The vector is sized from the file size. An empty file skips ReadFile and comes back as empty
  // bytes, which the callers treat as failure.
  std::vector<BYTE> bytes(GetFileSize(file, nullptr));
  DWORD read = 0;
  const BOOL ok = bytes.empty() ||
                  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  // A failed or short read discards everything.
  if (!ok || read != bytes.size()) return {};
  return bytes;
}

// A bitmap of a .bmp file's bytes (`file`) or of a bitmap resource: a device-dependent one,
// or a DIB section in the file's own format, or in 32 bits a pixel where a bitmap cannot
// keep the file's bit fields.
HBITMAP BitmapFromBytes(const std::vector<BYTE>& bytes, bool file, bool section) {
  // `file` tells ReadDibFile whether the bytes begin with a file header. A parse failure sets
  // ERROR_INVALID_DATA.
  const std::optional<gdi::DibFile> dib = gdi::ReadDibFile(bytes.data(), bytes.size(), file);
  if (!dib) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = nullptr;
  if (section) {
    void* bits = nullptr;
    bitmap = CreateDIBSection(screen, dib->Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    // First the section is created in the file's own format and its pixel bits are copied in as
    // they stand.
    if (bitmap != nullptr && bits != nullptr) {
      std::memcpy(bits, dib->bits.data(), dib->bits.size());
    } else {
      // When that format cannot be made, a 32-bit uncompressed section is created and SetDIBits
      // converts the file's pixels into it.
      BITMAPINFO whole{};
      whole.bmiHeader = dib->Info()->bmiHeader;
      whole.bmiHeader.biBitCount = 32;
      whole.bmiHeader.biCompression = BI_RGB;
      whole.bmiHeader.biClrUsed = 0;
      bitmap = CreateDIBSection(screen, &whole, DIB_RGB_COLORS, &bits, nullptr, 0);
      if (bitmap != nullptr)
        SetDIBits(screen, bitmap, 0, static_cast<UINT>(dib->Height()), dib->bits.data(),
                  dib->Info(), DIB_RGB_COLORS);
    }
  } else {
    bitmap = CreateDIBitmap(screen, &dib->Info()->bmiHeader, CBM_INIT, dib->bits.data(),
                            dib->Info(), DIB_RGB_COLORS);
  }
  // The screen DC is released on each path once the bitmap has been made, whether or not that
  // succeeded.
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

// Handles survive a reset, because only the current cursor and the counters are cleared.
void ResetCursors() {
  CursorTable& table = Table();
  table.current = nullptr;
  table.changes = 0;
  table.showCount = 0;
}

bool CursorShown() {
  // One ShowCursor(FALSE) takes the count to -1, which is hidden; a following ShowCursor(TRUE)
  // brings it back to 0, which is shown.
  return Table().showCount >= 0;
}

}  // namespace user

namespace desktop {

std::optional<CursorIdentity> DescribeCursor(HCURSOR cursor) {
  const auto& table = user::Table().byHandle;
  auto it = table.find(cursor);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace desktop

using namespace user;

HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  return Load(instance, name, false);
}

HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name) {
  return Load(instance, name, true);
}

HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  // Without a module no bitmap is loaded.
  if (instance == nullptr) {
    // The desktop has no predefined bitmaps.
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const std::vector<BYTE> dib = ResourceBytes(instance, name, RT_BITMAP);
  if (dib.empty()) return nullptr;
  return BitmapFromBytes(dib, false, false);
}

HANDLE WINAPI LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT flags) {
  switch (type) {
    case IMAGE_BITMAP: {
      const bool file = (flags & LR_LOADFROMFILE) != 0;
      const std::vector<BYTE> bytes =
          file ? FileBytes(name) : ResourceBytes(instance, name, RT_BITMAP);
      if (bytes.empty()) return nullptr;
      return BitmapFromBytes(bytes, file, (flags & LR_CREATEDIBSECTION) != 0);
    }
    case IMAGE_ICON:
      // With LR_LOADFROMFILE icons and cursors give null; otherwise they load as LoadIconW and
      // LoadCursorW do. The size arguments are ignored.
      return (flags & LR_LOADFROMFILE) ? nullptr : Load(instance, name, true);
    case IMAGE_CURSOR:
      return (flags & LR_LOADFROMFILE) ? nullptr : Load(instance, name, false);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  CursorTable& table = Table();
  const HCURSOR old = table.current;
  table.current = cursor;
  // Each call counts, even one that sets the cursor already current.
  ++table.changes;
  return old;
}

HCURSOR WINAPI GetCursor(void) {
  return Table().current;
}

int WINAPI ShowCursor(BOOL show) {
  return show ? ++Table().showCount : --Table().showCount;
}

// Cursors and icons are shared by identity: destroying one keeps it usable.
BOOL WINAPI DestroyCursor(HCURSOR cursor) {
  // Gives TRUE only for a known handle; its table entry stays.
  return desktop::DescribeCursor(cursor) ? TRUE : FALSE;
}

BOOL WINAPI DestroyIcon(HICON icon) {
  return desktop::DescribeCursor(icon) ? TRUE : FALSE;
}

HICON WINAPI CopyIcon(HICON icon) {
  // Handles are shared, so the copy is the same handle.
  return desktop::DescribeCursor(icon) ? icon : nullptr;
}

BOOL WINAPI GetIconInfo(HICON icon, PICONINFO info) {
  auto identity = desktop::DescribeCursor(icon);
  if (!identity || info == nullptr) return FALSE;
  const auto picture = PictureOf(icon);
  // The hot spot comes from the picture, or is (0, 0) when there is none. No mask or colour
  // bitmaps are given.
  const POINT hotspot = picture ? picture->hotspot : POINT{};
  *info = ICONINFO{identity->icon ? TRUE : FALSE, static_cast<DWORD>(hotspot.x),
                   static_cast<DWORD>(hotspot.y), nullptr, nullptr};
  return TRUE;
}
