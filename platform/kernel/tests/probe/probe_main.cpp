// A second process for the kernel's tests.
//   probe mutex NAME    creates the named mutex: exit 0 when it already existed, 1 when new
//   probe trywait NAME  creates it and tries to own it at once: exit 3 when it cannot, 4 when it
//                       can
//   probe wait          tells that it is ready (a byte on descriptor 3), waits until its
//                       standard input is closed, then exits 0
//   probe abandon NAME  owns the named mutex and ends without releasing it (exit 5)
//   probe abandonkill NAME
//                       owns the named mutex and is killed
//   probe profilefull BYTES FILE SECTION KEY VALUE
//                       writes KEY=VALUE with WritePrivateProfileStringW where no file may grow
//                       past BYTES (a full disk): exit 0 when the call reports the failure
//   probe regset KEY PREFIX COUNT
//                       sets COUNT values PREFIX0, PREFIX1, ... (REG_DWORD, the value its number)
//                       under HKEY_CURRENT_USER\KEY: exit 0 when every call succeeded
//   probe regchurn ROUNDS
//                       creates and deletes HKEY_CURRENT_USER\race\parent\child and its
//                       parent ROUNDS times: exit 0 when every answer is one Windows may give
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "winbase.h"
#include "winnls.h"
#include "winreg.h"

namespace {

std::u16string Wide(const char* text) {
  WCHAR buffer[256] = {};
  MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, 256);
  return buffer;
}

int WriteOnAFullDisk(const char* bytes, const char* file, const char* section, const char* key,
                     const char* value) {
  const rlim_t limit = std::strtoul(bytes, nullptr, 10);
  const rlimit fileSize{limit, limit};
  if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
  if (WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                 Wide(file).c_str()))
    return 1;
  return GetLastError() != ERROR_SUCCESS ? 0 : 3;
}

int SetValues(const char* key, const char* prefix, int count) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS)
    return 2;
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const DWORD value = static_cast<DWORD>(i);
    const std::u16string name = Wide(prefix) + Wide(std::to_string(i).c_str());
    const LSTATUS status = RegSetValueExW(handle, name.c_str(), 0, REG_DWORD,
                                          reinterpret_cast<const BYTE*>(&value), sizeof value);
    if (status != ERROR_SUCCESS) {
      std::fprintf(stderr, "RegSetValueExW %s%d: %ld\n", prefix, i, static_cast<long>(status));
      ++failures;
    }
  }
  RegCloseKey(handle);
  return failures == 0 ? 0 : 1;
}

bool Expected(LSTATUS status, std::initializer_list<LSTATUS> allowed, const char* call) {
  for (LSTATUS a : allowed) {
    if (status == a) return true;
  }
  std::fprintf(stderr, "%s: %ld\n", call, static_cast<long>(status));
  return false;
}

// Another process does the same, so every step may find the other's work half done.
int Churn(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    HKEY child = nullptr;
    const LSTATUS created = RegCreateKeyExW(HKEY_CURRENT_USER, u"race\\parent\\child", 0, nullptr,
                                            0, KEY_ALL_ACCESS, nullptr, &child, nullptr);
    if (!Expected(created, {ERROR_SUCCESS}, "RegCreateKeyExW")) return 1;
    const DWORD one = 1;
    const LSTATUS set =
        RegSetValueExW(child, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
    if (!Expected(set, {ERROR_SUCCESS, ERROR_KEY_DELETED}, "RegSetValueExW")) return 1;
    RegCloseKey(child);
    const LSTATUS deletedChild = RegDeleteKeyW(HKEY_CURRENT_USER, u"race\\parent\\child");
    if (!Expected(deletedChild, {ERROR_SUCCESS, ERROR_FILE_NOT_FOUND}, "RegDeleteKeyW child"))
      return 1;
    const LSTATUS deletedParent = RegDeleteKeyW(HKEY_CURRENT_USER, u"race\\parent");
    if (!Expected(deletedParent, {ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED},
                  "RegDeleteKeyW parent"))
      return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "wait") {
    (void)!write(3, "r", 1);
    char byte;
    while (read(0, &byte, 1) > 0) {
    }
    return 0;
  }
  if ((mode == "mutex" || mode == "trywait" || mode == "abandon" || mode == "abandonkill") &&
      argc > 2) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(argv[2]).c_str());
    if (mutex == nullptr) return 2;
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (mode == "mutex") return existed ? 0 : 1;
    if (mode == "abandon" || mode == "abandonkill") {
      if (WaitForSingleObject(mutex, INFINITE) != WAIT_OBJECT_0) return 2;
      if (mode == "abandonkill") raise(SIGKILL);
      return 5;
    }
    return WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT ? 3 : 4;
  }
  if (mode == "profilefull" && argc > 6)
    return WriteOnAFullDisk(argv[2], argv[3], argv[4], argv[5], argv[6]);
  if (mode == "regset" && argc > 4) return SetValues(argv[2], argv[3], std::atoi(argv[4]));
  if (mode == "regchurn" && argc > 2) return Churn(std::atoi(argv[2]));
  return 64;
}
