// The C run-time's file calls on Windows paths: searches, folders and opening files.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "code_page.h"
#include "direct.h"
#include "directory_search.h"
#include "io.h"
#include "machine/prefix.h"
#include "text.h"
#include "winbase.h"

using namespace kernel;

namespace {

// Picks the errno for the last Windows error of a failed call; any error not listed here,
// ERROR_PATH_NOT_FOUND among them, reports ENOENT.
int ErrnoFromLastError() {
  switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_INVALID_NAME:
      return EINVAL;
    default:
      return ENOENT;
  }
}

// FILETIME counts 100-nanosecond ticks from 1601; dividing by 10,000,000 gives seconds, and
// 11644473600 seconds separate 1601 from 1970, so 116444736000000000 ticks become 0. Sub-second
// parts are dropped.
time_t UnixTime(const FILETIME& time) {
  const uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return static_cast<time_t>(ticks / 10000000ull) - static_cast<time_t>(11644473600ll);
}

template <class Data>
void FillCommon(const FoundEntry& entry, Data* data) {
  // Exactly FILE_ATTRIBUTE_NORMAL becomes _A_NORMAL; any other set keeps only its low six bits.
  data->attrib = entry.attributes == FILE_ATTRIBUTE_NORMAL ? _A_NORMAL : (entry.attributes & 0x3F);
  data->time_create = UnixTime(entry.creation);
  data->time_access = UnixTime(entry.access);
  data->time_write = UnixTime(entry.write);
  data->size = static_cast<_fsize_t>(entry.size);
}

void Fill(const FoundEntry& entry, _finddata_t* data) {
  FillCommon(entry, data);
  // The ANSI form is cut to fit the name array, and snprintf always ends it with a terminator.
  const std::string name = AnsiFromWide(entry.name);
  std::snprintf(data->name, sizeof data->name, "%s", name.c_str());
}

void Fill(const FoundEntry& entry, _wfinddata_t* data) {
  FillCommon(entry, data);
  // At most 259 units are copied, so the terminator written after them lands at index 259 or
  // earlier.
  const std::size_t n = std::min<std::size_t>(entry.name.size(), 259);
  std::memcpy(data->name, entry.name.data(), n * sizeof(WCHAR));
  data->name[n] = 0;
}

template <class Data>
intptr_t FindFirst(const std::u16string& pattern, Data* data) {
  auto search = DirectorySearch::Start(pattern.c_str());
  if (!search) {
    errno = ENOENT;
    return -1;
  }
  // Start fails rather than return an empty search, so this first Next always yields an entry; the
  // handle then stands after it, and _findnext continues with the second.
  Fill(*search->Next(), data);
  return reinterpret_cast<intptr_t>(AddHandle(std::move(search)));
}

template <class Data>
int FindNext(intptr_t handle, Data* data) {
  const auto search = LookupHandleAs<DirectorySearch>(reinterpret_cast<HANDLE>(handle));
  const FoundEntry* entry = search ? search->Next() : nullptr;
  if (entry == nullptr) {
    // A handle that is unknown or names another kind of object gives EINVAL; a finished search
    // gives ENOENT.
    errno = search ? ENOENT : EINVAL;
    return -1;
  }
  Fill(*entry, data);
  return 0;
}

// Windows code names files by drive letter or with backslashes; other names are this
// computer's own and go to the C library unchanged.
bool IsWindowsPath(const char* path) {
  if (path == nullptr) return false;
  // OR-ing 0x20 folds ASCII capitals to lower case, so "C:" and "c:" both count; an empty path
  // fails the letter test and path[1] is never read.
  const bool drive = ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':';
  return drive || std::strchr(path, '\\') != nullptr;
}

// The C library's mode letters: Windows' text-mode "t" and ",ccs=..." are dropped.
std::string HostMode(std::string_view mode) {
  std::string out;
  for (char c : mode) {
    if (c == ',') break;
    if (c != 't') out += c;
  }
  return out;
}

using FopenFunction = FILE* (*)(const char*, const char*);

FopenFunction RealFopen() {
  // RTLD_NEXT finds the fopen after this object, the C library's; calling fopen here would reach
  // this file's own fopen again. It is looked up once.
  static const auto real = reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, "fopen"));
  return real;
}

FILE* OpenMapped(std::u16string_view windowsPath, std::string_view mode) {
  const auto host = machine::HostPath(windowsPath);
  if (!host) {
    errno = ENOENT;
    return nullptr;
  }
  return RealFopen()(host->c_str(), HostMode(mode).c_str());
}

}  // namespace

extern "C" {

intptr_t _findfirst(const char* filespec, struct _finddata_t* fileinfo) {
  return FindFirst(WideFromAnsi(filespec ? filespec : ""), fileinfo);
}

int _findnext(intptr_t handle, struct _finddata_t* fileinfo) {
  return FindNext(handle, fileinfo);
}

intptr_t _wfindfirst(const WCHAR* filespec, struct _wfinddata_t* fileinfo) {
  return FindFirst(filespec ? std::u16string(filespec) : std::u16string(), fileinfo);
}

int _wfindnext(intptr_t handle, struct _wfinddata_t* fileinfo) {
  return FindNext(handle, fileinfo);
}

int _findclose(intptr_t handle) {
  // The kind is checked before removal, so closing a handle of another kind fails with EINVAL and
  // leaves it in place.
  if (!LookupHandleAs<DirectorySearch>(reinterpret_cast<HANDLE>(handle))) {
    errno = EINVAL;
    return -1;
  }
  RemoveHandle(reinterpret_cast<HANDLE>(handle));
  return 0;
}

int _waccess(const WCHAR* path, int mode) {
  const DWORD attributes = path ? GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    errno = ENOENT;
    return -1;
  }
  // Only the write bit (2) is ever refused, and only for a read-only file; mode 0 or 4 succeeds
  // once the file exists.
  if ((mode & 2) && (attributes & FILE_ATTRIBUTE_READONLY)) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

int _access(const char* path, int mode) {
  return _waccess(WideFromAnsi(path ? path : "").c_str(), mode);
}

int _wmkdir(const WCHAR* dirname) {
  if (CreateDirectoryW(dirname, nullptr)) return 0;
  errno = ErrnoFromLastError();
  return -1;
}

int _mkdir(const char* dirname) {
  return _wmkdir(WideFromAnsi(dirname ? dirname : "").c_str());
}

int _rmdir(const char* dirname) {
  if (RemoveDirectoryW(WideFromAnsi(dirname ? dirname : "").c_str())) return 0;
  errno = ErrnoFromLastError();
  return -1;
}

FILE* _wfopen(const WCHAR* filename, const WCHAR* mode) {
  if (filename == nullptr || mode == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  // Each UTF-16 unit of the mode becomes one char, which keeps ASCII mode letters intact; unlike
  // fopen, every name here goes through path mapping.
  const std::u16string_view wideMode(mode, WideLength(mode));
  return OpenMapped(std::u16string_view(filename, WideLength(filename)),
                    std::string(wideMode.begin(), wideMode.end()));
}

// Takes the place of the C library's fopen in every program that links the kernel.
FILE* fopen(const char* filename, const char* mode) {
  // A name with no drive letter or backslash, or a null mode, passes to the C library's fopen
  // unchanged.
  if (!IsWindowsPath(filename) || mode == nullptr) return RealFopen()(filename, mode);
  return OpenMapped(WideFromAnsi(filename), mode);
}

}  // extern "C"
