// The registry calls of advapi32 over the machine's two hives.
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "machine/settings.h"
#include "registry_store.h"
#include "text.h"
#include "winbase.h"
#include "winreg.h"

using namespace kernel;

namespace {

// These are the access bits that Denied treats as writing; asking for any of them on
// HKEY_LOCAL_MACHINE requires an administrator.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK |
                                0x00010000u /*DELETE*/ | 0x00040000u /*WRITE_DAC*/ |
                                0x00080000u /*WRITE_OWNER*/;

// An open key: the hive and the path of names below its root.
struct OpenKey {
  Hive hive;
  std::vector<std::u16string> path;
  REGSAM access;
};

struct KeyTable {
  std::map<uintptr_t, OpenKey> keys;
  // Handles start at 0x1000, go up by 4 and are never reused, so a closed handle stays invalid
  // instead of naming a later key.
  uintptr_t next = 0x1000;
};

KeyTable& TheKeys() {  // used under the store's lock
  // Allocated once and never destroyed, so the table stays usable during static destruction at
  // exit.
  static auto* table = new KeyTable;
  return *table;
}

// Predefined handles need no table entry and carry full access; HKEY_CLASSES_ROOT maps to
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes. Any other value is looked up in the table and its entry
// copied out.
std::optional<OpenKey> KeyOf(HKEY key) {
  if (key == HKEY_LOCAL_MACHINE) return OpenKey{Hive::LocalMachine, {}, KEY_ALL_ACCESS};
  if (key == HKEY_CURRENT_USER) return OpenKey{Hive::CurrentUser, {}, KEY_ALL_ACCESS};
  if (key == HKEY_CLASSES_ROOT)
    return OpenKey{Hive::LocalMachine, {u"SOFTWARE", u"Classes"}, KEY_ALL_ACCESS};
  const auto found = TheKeys().keys.find(reinterpret_cast<uintptr_t>(key));
  if (found == TheKeys().keys.end()) return std::nullopt;
  return found->second;
}

HKEY AddKey(OpenKey key) {
  auto& table = TheKeys();
  const uintptr_t value = table.next;
  table.next += 4;
  table.keys.emplace(value, std::move(key));
  return reinterpret_cast<HKEY>(value);
}

// These four handles are never in the table. RegCloseKey succeeds on them without looking, and
// Resolve treats a missing key behind one as present.
bool IsPredefined(HKEY key) {
  return key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER || key == HKEY_CLASSES_ROOT ||
         key == HKEY_USERS;
}

// The path of `subKey` below `base`, in the view `access` asks for: a 64-bit process sees
// HKLM\SOFTWARE's 32-bit view under SOFTWARE\WOW6432Node.
std::vector<std::u16string> SubPath(const OpenKey& base, LPCWSTR subKey, REGSAM access) {
  // Example: base {SOFTWARE, Classes} with subKey "Foo\\Bar" gives {SOFTWARE, Classes, Foo, Bar}.
  // Empty pieces from doubled, leading or trailing backslashes are skipped.
  std::vector<std::u16string> path = base.path;
  if (subKey != nullptr) {
    std::u16string_view rest(subKey, WideLength(subKey));
    std::size_t start = 0;
    while (start <= rest.size()) {
      std::size_t end = rest.find(u'\\', start);
      if (end == std::u16string_view::npos) end = rest.size();
      if (end > start) path.emplace_back(rest.substr(start, end - start));
      start = end + 1;
    }
  }
  const bool wants32 = (access & KEY_WOW64_32KEY) && !(access & KEY_WOW64_64KEY);
  // HKEY_CLASSES_ROOT's path also starts with SOFTWARE, so it is redirected too. A path that
  // already has WOW6432Node second, such as one from a key opened in the 32-bit view, does not get
  // a second one.
  if (wants32 && base.hive == Hive::LocalMachine && !path.empty() &&
      EqualsNoCase(path[0], u"SOFTWARE") &&
      (path.size() == 1 || !EqualsNoCase(path[1], u"WOW6432Node"))) {
    path.insert(path.begin() + 1, u"WOW6432Node");
  }
  return path;
}

RegistryKey* Find(RegistryKey& root, const std::vector<std::u16string>& path) {
  RegistryKey* key = &root;
  for (const auto& name : path) {
    key = key->FindSubkey(name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

bool Denied(Hive hive, REGSAM access) {
  return hive == Hive::LocalMachine && (access & kWriteRights) && !machine::IsAdministrator();
}

// An open handle's key within one transaction on its hive.
struct Resolved {
  LSTATUS status;
  OpenKey open;
  RegistryKey* key;
};

// The key a handle names: ERROR_INVALID_HANDLE for no handle, ERROR_KEY_DELETED when its key
// is gone (another handle or process deleted it). A predefined key always exists, though
// HKEY_CLASSES_ROOT's key may not be made yet (no key, then).
Resolved Resolve(HKEY handle, const OpenKey& open, RegistryStore::Transaction& hive) {
  RegistryKey* key = Find(hive.Root(), open.path);
  // A success for a table handle always carries its key; only a predefined handle may carry none,
  // and callers treat that as an empty key.
  if (key != nullptr || IsPredefined(handle)) return Resolved{ERROR_SUCCESS, open, key};
  return Resolved{static_cast<LSTATUS>(ERROR_KEY_DELETED), open, nullptr};
}

// One registry call on the hive of `handle`: looks the handle up and starts the transaction.
struct Call {
  std::optional<OpenKey> open;
  std::optional<RegistryStore::Transaction> hive;

  // The store's lock is taken before the table lookup and moves into the transaction. For an
  // unknown handle it goes out of scope when the constructor ends, and no transaction starts.
  Call(HKEY handle, bool forChange) {
    auto& store = RegistryStore::Instance();
    auto lock = store.Lock();
    open = KeyOf(handle);
    if (open) hive.emplace(RegistryStore::Begin(std::move(lock), open->hive, forChange));
  }
};

LSTATUS Commit(RegistryStore::Transaction& hive) {
  return hive.Commit() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

// A value name as the calls take it: null is the key's default value.
std::u16string_view ValueName(LPCWSTR name) {
  return name ? std::u16string_view(name, WideLength(name)) : std::u16string_view();
}

}  // namespace

extern "C" {

LSTATUS WINAPI RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, LPWSTR, DWORD, REGSAM samDesired,
                               const void*, PHKEY phkResult, LPDWORD lpdwDisposition) {
  if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
  Call call(hKey, true);
  if (!call.open) return ERROR_INVALID_HANDLE;
  // Checked before anything is looked up, so a write request on HKEY_LOCAL_MACHINE by a
  // non-administrator fails even when the key already exists.
  if (Denied(call.open->hive, samDesired)) return ERROR_ACCESS_DENIED;
  const Resolved base = Resolve(hKey, *call.open, *call.hive);
  if (base.status != ERROR_SUCCESS) return base.status;
  const auto path = SubPath(*call.open, lpSubKey, samDesired);
  RegistryKey* key = &call.hive->Root();
  bool created = false;
  // Walks the path from the hive root, making each missing key. created becomes true if even one
  // key was missing, and that alone decides both the commit and the disposition.
  for (const auto& name : path) {
    RegistryKey* next = key->FindSubkey(name);
    if (next == nullptr) {
      next = &key->Subkey(name);
      created = true;
    }
    key = next;
  }
  if (created) {
    // Nothing is written back when every key already existed, and if saving fails no handle is
    // made; the new handle keeps samDesired for later access checks.
    if (const LSTATUS saved = Commit(*call.hive); saved != ERROR_SUCCESS) return saved;
  }
  *phkResult = AddKey(OpenKey{call.open->hive, path, samDesired});
  if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, REGSAM samDesired,
                             PHKEY phkResult) {
  if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
  Call call(hKey, false);
  if (!call.open) return ERROR_INVALID_HANDLE;
  const Resolved base = Resolve(hKey, *call.open, *call.hive);
  if (base.status != ERROR_SUCCESS) return base.status;
  const auto path = SubPath(*call.open, lpSubKey, samDesired);
  // Looked up before the access check, so a missing key reports ERROR_FILE_NOT_FOUND even to a
  // caller that would be denied.
  if (Find(call.hive->Root(), path) == nullptr) return ERROR_FILE_NOT_FOUND;
  if (Denied(call.open->hive, samDesired)) return ERROR_ACCESS_DENIED;
  *phkResult = AddKey(OpenKey{call.open->hive, path, samDesired});
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY hKey) {
  if (IsPredefined(hKey)) return ERROR_SUCCESS;
  auto lock = RegistryStore::Instance().Lock();
  return TheKeys().keys.erase(reinterpret_cast<uintptr_t>(hKey)) > 0 ? ERROR_SUCCESS
                                                                     : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD, LPDWORD lpType,
                                LPBYTE lpData, LPDWORD lpcbData) {
  // A buffer with no size to check it against is refused; a null lpData with a size only asks for
  // the value's size.
  if (lpData != nullptr && lpcbData == nullptr) return ERROR_INVALID_PARAMETER;
  Call call(hKey, false);
  if (!call.open) return ERROR_INVALID_HANDLE;
  const Resolved resolved = Resolve(hKey, *call.open, *call.hive);
  if (resolved.status != ERROR_SUCCESS) return resolved.status;
  if (!(resolved.open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  const RegistryValue* value =
      resolved.key ? resolved.key->FindValue(ValueName(lpValueName)) : nullptr;
  // Also taken when HKEY_CLASSES_ROOT's key has not been made yet.
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (lpType) *lpType = value->type;
  if (lpcbData == nullptr) return ERROR_SUCCESS;
  const DWORD size = static_cast<DWORD>(value->data.size());
  // The size is written out before the room check, so a caller told ERROR_MORE_DATA learns how
  // much to allocate: a 10-byte value with room for 8 sets *lpcbData to 10 and copies nothing.
  const DWORD room = *lpcbData;
  *lpcbData = size;
  if (lpData == nullptr) return ERROR_SUCCESS;
  if (room < size) return ERROR_MORE_DATA;
  if (size > 0) std::memcpy(lpData, value->data.data(), size);
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD, DWORD dwType,
                              const BYTE* lpData, DWORD cbData) {
  if (lpData == nullptr && cbData > 0) return ERROR_INVALID_PARAMETER;
  Call call(hKey, true);
  if (!call.open) return ERROR_INVALID_HANDLE;
  const Resolved resolved = Resolve(hKey, *call.open, *call.hive);
  if (resolved.status != ERROR_SUCCESS) return resolved.status;
  if (!(resolved.open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  RegistryKey* key = resolved.key;
  // Only a predefined HKEY_CLASSES_ROOT resolves to no key; its SOFTWARE\Classes path is made on
  // the first write.
  if (key == nullptr) {
    key = &call.hive->Root();
    for (const auto& name : resolved.open.path) key = &key->Subkey(name);
  }
  // An existing value with the same name, in any case, is replaced in place; otherwise the value
  // is added.
  key->SetValue(ValueName(lpValueName), dwType, std::vector<BYTE>(lpData, lpData + cbData));
  return Commit(*call.hive);
}

LSTATUS WINAPI RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  Call call(hKey, true);
  if (!call.open) return ERROR_INVALID_HANDLE;
  const Resolved resolved = Resolve(hKey, *call.open, *call.hive);
  if (resolved.status != ERROR_SUCCESS) return resolved.status;
  if (!(resolved.open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  if (resolved.key == nullptr || !resolved.key->RemoveValue(ValueName(lpValueName)))
    return ERROR_FILE_NOT_FOUND;
  return Commit(*call.hive);
}

LSTATUS WINAPI RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey) {
  if (lpSubKey == nullptr || lpSubKey[0] == 0) return ERROR_INVALID_PARAMETER;
  Call call(hKey, true);
  if (!call.open) return ERROR_INVALID_HANDLE;
  // Deleting counts as writing: KEY_SET_VALUE is in kWriteRights, so only an administrator may
  // delete under HKEY_LOCAL_MACHINE.
  if (Denied(call.open->hive, KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  const Resolved base = Resolve(hKey, *call.open, *call.hive);
  if (base.status != ERROR_SUCCESS) return base.status;
  // Access 0 asks for no WOW6432Node redirection, so the subkey is found in the view that the
  // handle's own path already names.
  auto path = SubPath(*call.open, lpSubKey, 0);
  if (path.size() <= call.open->path.size()) return ERROR_INVALID_PARAMETER;  // names no subkey
  RegistryKey* key = Find(call.hive->Root(), path);
  if (key == nullptr) return ERROR_FILE_NOT_FOUND;
  // Only a key with no subkeys may be deleted; a key with children is refused and the tree is left
  // unchanged.
  if (!key->Subkeys().empty()) return ERROR_ACCESS_DENIED;
  const std::u16string name = path.back();
  path.pop_back();
  // Found within the same transaction as the key, so the parent is there.
  Find(call.hive->Root(), path)->RemoveSubkey(name);
  return Commit(*call.hive);
}

LSTATUS WINAPI RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName, LPDWORD,
                             LPWSTR, LPDWORD, PFILETIME) {
  if (lpName == nullptr || lpcchName == nullptr) return ERROR_INVALID_PARAMETER;
  Call call(hKey, false);
  if (!call.open) return ERROR_INVALID_HANDLE;
  const Resolved resolved = Resolve(hKey, *call.open, *call.hive);
  if (resolved.status != ERROR_SUCCESS) return resolved.status;
  if (!(resolved.open.access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
  if (resolved.key == nullptr) return ERROR_NO_MORE_ITEMS;
  const auto& subkeys = resolved.key->Subkeys();
  // Indexes follow the order in which subkeys were added, so a caller counts dwIndex up from 0
  // until ERROR_NO_MORE_ITEMS.
  if (dwIndex >= subkeys.size()) return ERROR_NO_MORE_ITEMS;
  const std::u16string& name = subkeys[dwIndex]->Name();
  // The count must leave room for the ending zero. For "Foo", a count of 3 gives ERROR_MORE_DATA
  // with *lpcchName unchanged, while 4 copies four units and sets it to 3.
  if (*lpcchName < name.size() + 1) return ERROR_MORE_DATA;
  std::memcpy(lpName, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
  *lpcchName = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // extern "C"
