/*
 * Keeps the window classes, newest first, shared by pointer with the windows that use them; names
 * compare case-folded. Register refuses a second application class with the same name in the same
 * instance, or one clashing with a global class. Find prefers the caller's own class, then a
 * global or system class, then any class of the name, and Unregister refuses while windows hold
 * the class. RemoveApplicationClasses keeps only the system classes.
 */
#include "window_class.h"

#include <winbase.h>

#include <algorithm>

#include "atom_table.h"

namespace user {
namespace {

// The name a class argument stands for: an atom (MAKEINTATOM) or a string.
std::u16string ClassKey(LPCWSTR nameOrAtom) {
  if (nameOrAtom == nullptr) return {};
  // An atom is turned back into its name, so atom and string lookups match the same classes.
  if (IS_INTRESOURCE(nameOrAtom))
    return FoldCase(AtomName(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom))));
  return FoldCase(nameOrAtom);
}

}  // namespace

ClassRegistry& ClassRegistry::Get() {
  static ClassRegistry& registry = *new ClassRegistry;  // never destroyed, as the windows
  return registry;
}

ATOM ClassRegistry::Register(const WNDCLASSEXW& wc, bool system) {
  // Rejects null, atom and empty names, and extra-byte counts outside 0..40000.
  if (wc.lpszClassName == nullptr || IS_INTRESOURCE(wc.lpszClassName) || wc.lpszClassName[0] == 0 ||
      wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbClsExtra > 40000 || wc.cbWndExtra > 40000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string key = FoldCase(wc.lpszClassName);
  for (const ClassPtr& cls : classes_) {
    if (FoldCase(cls->name) == key &&
        (cls->instance == wc.hInstance || (cls->style & CS_GLOBALCLASS))) {
      // Only a clash with an application class fails; a system class of the same name is no
      // obstacle.
      if (!cls->system) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
      }
    }
  }
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc.lpszClassName;
  cls->atom = AddAtom(cls->name);
  cls->style = wc.style;
  cls->proc = wc.lpfnWndProc;
  cls->classExtraBytes = wc.cbClsExtra;
  cls->windowExtraBytes = wc.cbWndExtra;
  cls->instance = wc.hInstance;
  cls->icon = wc.hIcon;
  cls->smallIcon = wc.hIconSm;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  if (wc.lpszMenuName != nullptr && !IS_INTRESOURCE(wc.lpszMenuName))
    cls->menuName = wc.lpszMenuName;
  cls->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
  cls->system = system;
  // An application class of the same name as a predefined one hides it.
  classes_.insert(classes_.begin(), cls);
  return cls->atom;
}

ClassPtr ClassRegistry::Find(LPCWSTR nameOrAtom, HINSTANCE instance) const {
  const std::u16string key = ClassKey(nameOrAtom);
  // A null argument, or an atom whose name is empty, finds nothing.
  if (key.empty()) return nullptr;
  ClassPtr global, any;
  for (const ClassPtr& cls : classes_) {
    if (FoldCase(cls->name) != key) continue;
    // The caller's own application class returns at once. Otherwise the first global or system
    // class wins, then the first of any kind; newest first, so newer registrations are preferred.
    if (cls->instance == instance && !cls->system) return cls;
    if ((cls->style & CS_GLOBALCLASS || cls->system) && !global) global = cls;
    if (!any) any = cls;
  }
  return global ? global : any;
}

bool ClassRegistry::Unregister(LPCWSTR nameOrAtom, HINSTANCE instance) {
  const std::u16string key = ClassKey(nameOrAtom);
  auto it = std::find_if(classes_.begin(), classes_.end(), [&](const ClassPtr& cls) {
    // System classes are never unregistered, and an application class must belong to `instance`.
    return !cls->system && FoldCase(cls->name) == key && cls->instance == instance;
  });
  if (it == classes_.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return false;
  }
  // Windows of the class hold a reference besides ours.
  if (it->use_count() > 1) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return false;
  }
  classes_.erase(it);
  return true;
}

void ClassRegistry::RemoveApplicationClasses() {
  std::erase_if(classes_, [](const ClassPtr& cls) { return !cls->system; });
}

}  // namespace user
