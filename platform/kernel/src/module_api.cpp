// LoadLibraryW and the other module calls on the dynamic loader.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "code_page.h"
#include "errors.h"
#include "machine/diagnostics.h"
#include "machine/loadable_image.h"
#include "machine/prefix.h"
#include "module_map.h"
#include "path_argument.h"
#include "text.h"

using namespace kernel;

namespace {

// The loader handles taken by LoadLibraryW, by module: FreeLibrary gives one back.
struct LoadedModules {
  std::mutex lock;
  // Each successful LoadLibraryW pushes its dlopen handle under the module base, and FreeLibrary
  // pops one, so a library loaded twice needs two FreeLibrary calls before its entry goes away.
  std::map<HMODULE, std::vector<void*>> handles;
};

LoadedModules& TheLoadedModules() {
  // The table is never deleted, so calls made while static objects are destroyed at exit still
  // find a live table.
  static auto* modules = new LoadedModules;
  return *modules;
}

bool IsFile(const std::filesystem::path& path) {
  struct stat info {};
  // A directory or a missing path is no file; stat follows symlinks.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Where a library name leads: a Windows path through the prefix, a bare name beside the
// program, in the current directory or in c:\windows\system32, or an existing absolute
// path of this computer.
std::optional<std::filesystem::path> LibraryFile(std::u16string_view name) {
  // A name starting with '/' is first tried as an absolute host path. If that is not a regular
  // file, the name also holds '/', so the next branch treats it as a Windows path.
  if (!name.empty() && name[0] == u'/' && IsFile(Utf8FromUtf16(name)))
    return std::filesystem::path(Utf8FromUtf16(name));
  // A separator or colon means the caller gave a path, so only that one place is tried with no
  // folder search; "C:\x\a.dll" maps through the prefix and fails if no regular file is there.
  if (name.find_first_of(u"\\/:") != std::u16string_view::npos) {
    const auto host = machine::HostPath(name);
    if (host && IsFile(*host)) return host;
    return std::nullopt;
  }
  std::vector<std::filesystem::path> folders;
  // The search order is the program's folder, then the current directory, then C:\Windows\System32
  // and then C:\Windows, each mapped to a host folder; a folder that does not map is left out.
  if (const auto program = ModuleFile(nullptr)) folders.push_back(program->parent_path());
  for (const char16_t* folder : {u".", u"C:\\Windows\\System32", u"C:\\Windows"}) {
    if (const auto host = machine::HostPath(folder)) folders.push_back(*host);
  }
  for (const auto& folder : folders) {
    // The first folder that holds a regular file of that name wins.
    const auto candidate = ResolveName(folder, name);
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

HMODULE BaseOf(void* handle) {
  link_map* map = nullptr;
  // The loader's link map gives the object's dynamic section, and the module is the object that
  // contains it; the result is null when dlinfo fails.
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
  return ModuleContaining(map->l_ld);
}

bool SameName(std::u16string_view fileName, std::u16string_view wanted) {
  // Names match ignoring case, either whole or with the last extension dropped from both, so
  // "KERNEL32" matches "kernel32.dll" and "a.dll" matches "A.so".
  if (EqualsNoCase(fileName, wanted)) return true;
  const auto stem = [](std::u16string_view name) {
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos ? name : name.substr(0, dot);
  };
  return EqualsNoCase(stem(fileName), stem(wanted));
}

struct NameSearch {
  std::u16string wanted;
  HMODULE found = nullptr;
};

int MatchObject(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<NameSearch*>(data);
  // Returning 1 stops dl_iterate_phdr at the first object whose file name matches; entries with an
  // empty name or no program headers are skipped.
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0' || info->dlpi_phnum == 0) return 0;
  const std::u16string name =
      Utf16FromUtf8(std::filesystem::path(info->dlpi_name).filename().string());
  if (!SameName(name, search->wanted)) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    // The handle is looked up from the first loadable segment's address through ModuleContaining,
    // the same way BaseOf finds it, so it equals what LoadLibraryW returned for that object.
    if (info->dlpi_phdr[i].p_type == PT_LOAD) {
      search->found = ModuleContaining(
          reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
      return 1;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName) {
  if (lpLibFileName == nullptr || lpLibFileName[0] == 0)
    return Fail(ERROR_INVALID_PARAMETER, HMODULE{});
  const auto file = LibraryFile(std::u16string_view(lpLibFileName, WideLength(lpLibFileName)));
  if (!file) return Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
  // A file cut short would be mapped past its end and kill the process on first touch.
  if (const std::string problem = machine::LoadableImageProblem(*file); !problem.empty()) {
    machine::ReportProblem("LoadLibrary " + file->string() + ": " + problem);
    return Fail(ERROR_BAD_EXE_FORMAT, HMODULE{});
  }
  // RTLD_NOW resolves every symbol now, so a missing import fails here and not at its first call;
  // RTLD_LOCAL keeps this library's symbols out of later symbol lookups.
  void* handle = dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    machine::ReportProblem("LoadLibrary " + file->string() + ": " +
                           (why ? why : "cannot be loaded"));
    return Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
  }
  const HMODULE module = BaseOf(handle);
  auto& loaded = TheLoadedModules();
  std::lock_guard guard(loaded.lock);
  // Every call keeps its own handle, even for a library that was already loaded, because dlopen
  // counts references and each one needs its own dlclose.
  loaded.handles[module].push_back(handle);
  SetLastError(ERROR_SUCCESS);
  return module;
}

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (lpLibFileName == nullptr) return Fail(ERROR_INVALID_PARAMETER, HMODULE{});
  return LoadLibraryW(WideFromAnsi(lpLibFileName).c_str());
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  void* handle = nullptr;
  {
    auto& loaded = TheLoadedModules();
    std::lock_guard guard(loaded.lock);
    const auto found = loaded.handles.find(hLibModule);
    if (found == loaded.handles.end()) return Fail(ERROR_MOD_NOT_FOUND, FALSE);
    // The most recent handle is given back; any handle of the module serves, since each dlclose
    // drops one reference.
    handle = found->second.back();
    found->second.pop_back();
    if (found->second.empty()) loaded.handles.erase(found);
  }
  dlclose(handle);  // outside the lock: unloading runs the module's destructors
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // A lookup by ordinal, where the value passes IS_INTRESOURCE, fails as a missing procedure.
  if (lpProcName == nullptr || IS_INTRESOURCE(lpProcName))
    return Fail(ERROR_PROC_NOT_FOUND, FARPROC{});
  const HMODULE module = hModule ? hModule : MainModule();
  void* handle = nullptr;
  if (module == MainModule()) {
    // dlopen(nullptr) opens the program itself. For other modules RTLD_NOLOAD gives a handle only
    // when the file is already loaded and never loads it.
    handle = dlopen(nullptr, RTLD_LAZY);
  } else {
    const auto file = ModuleFile(module);
    if (!file) return Fail(ERROR_MOD_NOT_FOUND, FARPROC{});
    handle = dlopen(file->c_str(), RTLD_LAZY | RTLD_NOLOAD);
  }
  if (handle == nullptr) return Fail(ERROR_MOD_NOT_FOUND, FARPROC{});
  void* symbol = dlsym(handle, lpProcName);
  // The temporary handle is closed at once; the module stays loaded through its other references,
  // so the symbol address stays valid.
  dlclose(handle);
  // Only the module's own exports count, not those of the libraries it uses.
  if (symbol == nullptr || ModuleContaining(symbol) != module)
    return Fail(ERROR_PROC_NOT_FOUND, FARPROC{});
  return reinterpret_cast<FARPROC>(symbol);
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName) {
  if (lpModuleName == nullptr) return MainModule();
  NameSearch search{std::u16string(lpModuleName)};
  // Only the part after the last separator is compared, so "C:\dir\a.dll" and "a.dll" find the
  // same module.
  const std::size_t slash = search.wanted.find_last_of(u"\\/");
  if (slash != std::u16string::npos) search.wanted.erase(0, slash + 1);
  // The program is checked by its own file name first, because MatchObject skips the unnamed
  // entry.
  if (const auto program = ModuleFile(nullptr);
      program && SameName(Utf16FromUtf8(program->filename().string()), search.wanted)) {
    return MainModule();
  }
  dl_iterate_phdr(MatchObject, &search);
  // On success the last error is left as it was.
  if (search.found == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
  return search.found;
}

BOOL WINAPI GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
  if (phModule == nullptr) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *phModule = (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? ModuleContaining(lpModuleName)
                                                                 : GetModuleHandleW(lpModuleName);
  return *phModule ? TRUE : Fail(ERROR_MOD_NOT_FOUND, FALSE);
}

// Modules inside the prefix get their Windows path; others their own path written the
// Windows way on drive Z:, which the prefix maps only when it has a drive_z.
DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  const auto file = ModuleFile(hModule);
  if (!file) return Fail(ERROR_MOD_NOT_FOUND, DWORD{0});
  std::u16string text;
  if (const auto windows = machine::WindowsPathOf(*file)) {
    text = *windows;
  } else {
    text = u"Z:" + Utf16FromUtf8(file->string());
    for (auto& c : text) c = c == u'/' ? u'\\' : c;
  }
  // The text is built before the buffer is checked, so an unknown module fails with
  // ERROR_MOD_NOT_FOUND even when no buffer is given.
  if (lpFilename == nullptr || nSize == 0) return Fail(ERROR_INSUFFICIENT_BUFFER, DWORD{0});
  // A buffer that is too small gets the text cut to nSize-1 characters plus a terminator, and
  // nSize is returned: a 10-character path in an 8-character buffer gives 7 characters, a null and
  // 8.
  if (text.size() + 1 > nSize) {
    std::memcpy(lpFilename, text.data(), (nSize - 1) * sizeof(WCHAR));
    lpFilename[nSize - 1] = 0;
    return Fail(ERROR_INSUFFICIENT_BUFFER, nSize);
  }
  std::memcpy(lpFilename, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
  SetLastError(ERROR_SUCCESS);
  // The count leaves out the terminator.
  return static_cast<DWORD>(text.size());
}

}  // extern "C"
