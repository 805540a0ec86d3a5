// A second process for the kernel's tests.
//   probe mutex NAME    creates the named mutex: exit 0 when it already existed, 1 when new
//   probe trywait NAME  creates it and tries to own it at once: exit 3 when it cannot, 4 when it
//   can probe wait          waits until its standard input is closed, then exits 0
#include <unistd.h>

#include <cstring>
#include <string>

#include "winbase.h"
#include "winnls.h"

namespace {

std::u16string Wide(const char* text) {
  WCHAR buffer[256] = {};
  MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, 256);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "wait") {
    char byte;
    while (read(0, &byte, 1) > 0) {
    }
    return 0;
  }
  if ((mode == "mutex" || mode == "trywait") && argc > 2) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(argv[2]).c_str());
    if (mutex == nullptr) return 2;
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (mode == "mutex") return existed ? 0 : 1;
    return WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT ? 3 : 4;
  }
  return 64;
}
