// A registered window class and the registry that finds classes by name or atom.
#pragma once

#include <winuser.h>

#include <memory>
#include <string>
#include <vector>

namespace user {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtraBytes = 0;
  int windowExtraBytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::u16string menuName;
  std::vector<BYTE> extra;
  bool system = false;  // predefined by the desktop; never unregistered
};

using ClassPtr = std::shared_ptr<WindowClass>;

// Classes are found by name (without regard to case) or by atom: first the class the
// module `instance` registered, then a global or predefined class, then any class of that
// name (modules on this machine share one address space, so a class registered by one
// module is usable by its host).
class ClassRegistry {
 public:
  static ClassRegistry& Get();

  // Registers a copy of `wc`; returns its atom, or 0 with the last error set.
  ATOM Register(const WNDCLASSEXW& wc, bool system = false);
  // False when no such class exists or a window still uses it.
  bool Unregister(LPCWSTR nameOrAtom, HINSTANCE instance);
  ClassPtr Find(LPCWSTR nameOrAtom, HINSTANCE instance) const;
  // Forgets every class that the desktop did not predefine.
  void RemoveApplicationClasses();

 private:
  std::vector<ClassPtr> classes_;
};

}  // namespace user
