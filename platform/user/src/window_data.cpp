// What a window carries: its text, long values, extra bytes, properties and class data.
#include <machine/copy_text.h>
#include <winbase.h>

#include <cstring>

#include "atom_table.h"
#include "desktop_init.h"
#include "dispatch.h"
#include "window.h"

namespace user {
namespace {

// True when bytes [index, index + size) lie inside the buffer. With 8 bytes, index 4 and size 4
// pass, but index 6 and size 4 fail. Negative indices, which the GWL and GCL constants use, always
// fail.
bool ExtraIndexValid(const std::vector<BYTE>& extra, int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= extra.size();
}

template <typename T>
T ReadExtra(const std::vector<BYTE>& extra, int index) {
  // memcpy is used because an index need not be aligned for T.
  T value{};
  std::memcpy(&value, extra.data() + index, sizeof(T));
  return value;
}

template <typename T>
void WriteExtra(std::vector<BYTE>& extra, int index, T value) {
  std::memcpy(extra.data() + index, &value, sizeof(T));
}

// Integer atoms are keyed as "#" followed by the atom's name. String names are case-folded, so
// "Foo" and "FOO" name one property.
std::u16string PropKey(LPCWSTR name) {
  if (IS_INTRESOURCE(name))
    return u"#" + AtomName(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name)));
  return FoldCase(name);
}

}  // namespace

// Fixed indices are answered from record fields. Any other index reads the window's extra bytes, 4
// or pointer-width as size says.
LONG_PTR GetLong(HWND hwnd, int index, size_t size) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      // Gives the parent for a child window and the owner for anything else, matching how
      // CreateWindowExW stores the two.
      return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID:
      return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
      // Cast through LONG, so a style with its top bit set comes back sign-extended in the
      // pointer-width result.
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    default:
      break;
  }
  if (!ExtraIndexValid(w->extra, index, size)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // A 4-byte read is a LONG, sign-extended into the result.
  return size == sizeof(LONG) ? ReadExtra<LONG>(w->extra, index)
                              : ReadExtra<LONG_PTR>(w->extra, index);
}

// Returns the previous value, or 0 on failure, which looks the same as a previous value of 0.
LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t size) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      old = reinterpret_cast<LONG_PTR>(w->owner);
      // Only a non-child's owner changes. For a child it returns the stored owner and changes
      // nothing.
      if (!(w->style & WS_CHILD)) w->owner = reinterpret_cast<HWND>(value);
      return old;
    case GWLP_ID:
      old = static_cast<LONG_PTR>(w->id);
      w->id = static_cast<UINT_PTR>(value);
      return old;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
      const bool ex = index == GWL_EXSTYLE;
      // styleOld and styleNew go to WM_STYLECHANGING. Any edit the handler makes to styleNew is
      // the value that gets stored.
      STYLESTRUCT styles{ex ? w->exStyle : w->style, static_cast<DWORD>(value)};
      Deliver(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index),
              reinterpret_cast<LPARAM>(&styles));
      // The handler may have destroyed the window, so the record is looked up again.
      if ((w = FindWindowRecord(hwnd)) == nullptr) return 0;
      // Re-read after the handler, so the value returned is the one in place just before the
      // store. Nothing is recalculated or repainted here.
      old = static_cast<LONG>(ex ? w->exStyle : w->style);
      (ex ? w->exStyle : w->style) = styles.styleNew;
      Deliver(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&styles));
      return old;
    }
    default:
      break;
  }
  if (!ExtraIndexValid(w->extra, index, size)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // A LONG write changes 4 bytes and leaves the rest of a pointer-width slot as it was.
  if (size == sizeof(LONG)) {
    old = ReadExtra<LONG>(w->extra, index);
    WriteExtra<LONG>(w->extra, index, static_cast<LONG>(value));
  } else {
    old = ReadExtra<LONG_PTR>(w->extra, index);
    WriteExtra<LONG_PTR>(w->extra, index, value);
  }
  return old;
}

}  // namespace user

using namespace user;

// GetLong's result is truncated to 32 bits.
LONG WINAPI GetWindowLongW(HWND hwnd, int index) {
  return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}

LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) {
  return GetLong(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

// Reads only extra bytes. A negative or out-of-range index gives 0 without setting the last error.
WORD WINAPI GetWindowWord(HWND hwnd, int index) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || !ExtraIndexValid(w->extra, index, sizeof(WORD))) return 0;
  return ReadExtra<WORD>(w->extra, index);
}

int WINAPI GetWindowTextW(HWND hwnd, LPWSTR text, int maxCount) {
  if (ValidWindow(hwnd) == nullptr) return 0;
  if (text == nullptr || maxCount <= 0) return 0;
  // Cleared first, so the buffer holds an empty string if the procedure writes nothing. The count
  // returned is the procedure's own answer.
  text[0] = 0;
  return static_cast<int>(
      Deliver(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthW(HWND hwnd) {
  if (ValidWindow(hwnd) == nullptr) return 0;
  return static_cast<int>(Deliver(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (ValidWindow(hwnd) == nullptr) return FALSE;
  return Deliver(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

// Copies the stored text directly and sends no message, so the window procedure has no say in the
// result.
int WINAPI InternalGetWindowText(HWND hwnd, LPWSTR text, int maxCount) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  return machine::CopyText(w->text, text, maxCount);
}

BOOL WINAPI SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || name == nullptr) return FALSE;
  // Setting a name that already exists replaces its value.
  w->props[PropKey(name)] = data;
  return TRUE;
}

HANDLE WINAPI GetPropW(HWND hwnd, LPCWSTR name) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  auto it = w->props.find(PropKey(name));
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE WINAPI RemovePropW(HWND hwnd, LPCWSTR name) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  auto it = w->props.find(PropKey(name));
  if (it == w->props.end()) return nullptr;
  HANDLE data = it->second;
  w->props.erase(it);
  return data;
}

int WINAPI GetClassNameW(HWND hwnd, LPWSTR name, int maxCount) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  return machine::CopyText(w->cls->name, name, maxCount);
}

// ---- Classes

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* wc) {
  // A structure whose cbSize is not that of WNDCLASSEXW is rejected.
  if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  user::EnsureDesktop();  // the system classes exist before any program's
  return ClassRegistry::Get().Register(*wc);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
  if (wc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // WNDCLASSW has no small icon, so hIconSm is null.
  const WNDCLASSEXW ex{sizeof(WNDCLASSEXW), wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                       wc->cbWndExtra,      wc->hInstance,    wc->hIcon,         wc->hCursor,
                       wc->hbrBackground,   wc->lpszMenuName, wc->lpszClassName, nullptr};
  return RegisterClassExW(&ex);
}

BOOL WINAPI UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  return ClassRegistry::Get().Unregister(className, instance) ? TRUE : FALSE;
}

// On success it returns the class atom, which is non-zero, as the BOOL. The name pointers point
// into the class record's own strings.
BOOL WINAPI GetClassInfoExW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSEXW wc) {
  user::EnsureDesktop();  // a program may ask for a system class before it makes any window
  ClassPtr cls = ClassRegistry::Get().Find(className, instance);
  if (!cls || wc == nullptr) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  wc->cbSize = sizeof(WNDCLASSEXW);
  wc->style = cls->style;
  wc->lpfnWndProc = cls->proc;
  wc->cbClsExtra = cls->classExtraBytes;
  wc->cbWndExtra = cls->windowExtraBytes;
  // Predefined classes report a null instance.
  wc->hInstance = cls->system ? nullptr : cls->instance;
  wc->hIcon = cls->icon;
  wc->hCursor = cls->cursor;
  wc->hbrBackground = cls->background;
  // An empty menu name is reported as null.
  wc->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
  wc->lpszClassName = cls->name.c_str();
  wc->hIconSm = cls->smallIcon;
  return cls->atom;
}

BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW wc) {
  WNDCLASSEXW ex{};
  if (wc == nullptr || !GetClassInfoExW(instance, className, &ex)) return FALSE;
  *wc = WNDCLASSW{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                  ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

// Fixed indices are answered from the class record. Any other index reads pointer-width from the
// class's extra bytes.
ULONG_PTR WINAPI GetClassLongPtrW(HWND hwnd, int index) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  const WindowClass& c = *w->cls;
  switch (index) {
    case GCLP_HBRBACKGROUND:
      return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR:
      return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON:
      return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM:
      return reinterpret_cast<ULONG_PTR>(c.smallIcon);
    case GCLP_HMODULE:
      return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCLP_WNDPROC:
      return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE:
      return c.style;
    case GCL_CBWNDEXTRA:
      return static_cast<ULONG_PTR>(c.windowExtraBytes);
    case GCL_CBCLSEXTRA:
      return static_cast<ULONG_PTR>(c.classExtraBytes);
    case GCW_ATOM:
      return c.atom;
    default:
      if (ExtraIndexValid(c.extra, index, sizeof(ULONG_PTR)))
        return ReadExtra<ULONG_PTR>(c.extra, index);
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

DWORD WINAPI GetClassLongW(HWND hwnd, int index) {
  return static_cast<DWORD>(GetClassLongPtrW(hwnd, index));
}

// Changes land in the shared class record, so every window of the class sees them. A window's own
// procedure was copied at creation and is untouched by GCLP_WNDPROC. The previous value is read
// before anything changes.
ULONG_PTR WINAPI SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return 0;
  WindowClass& c = *w->cls;
  const ULONG_PTR old = GetClassLongPtrW(hwnd, index);
  switch (index) {
    case GCLP_HBRBACKGROUND:
      c.background = reinterpret_cast<HBRUSH>(value);
      break;
    case GCLP_HCURSOR:
      c.cursor = reinterpret_cast<HCURSOR>(value);
      break;
    case GCLP_HICON:
      c.icon = reinterpret_cast<HICON>(value);
      break;
    case GCLP_HICONSM:
      c.smallIcon = reinterpret_cast<HICON>(value);
      break;
    case GCLP_WNDPROC:
      c.proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GCL_STYLE:
      c.style = static_cast<UINT>(value);
      break;
    default:
      // Indices that can only be read, such as GCW_ATOM or GCLP_HMODULE, are negative and so end
      // here: they give 0 with ERROR_INVALID_INDEX.
      if (!ExtraIndexValid(c.extra, index, sizeof(ULONG_PTR))) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
      }
      WriteExtra<LONG_PTR>(c.extra, index, value);
  }
  return old;
}
