// The last error, handle closing and small process-wide calls.
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "errors.h"
#include "handle_table.h"
#include "text.h"

using namespace kernel;

namespace {
// Each thread has its own copy, starting at ERROR_SUCCESS, so a failure on one thread never
// changes what another thread reads.
thread_local DWORD lastError = ERROR_SUCCESS;
}

extern "C" {

DWORD WINAPI GetLastError(void) {
  return lastError;
}
void WINAPI SetLastError(DWORD dwErrCode) {
  lastError = dwErrCode;
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
  // A false from RemoveHandle becomes ERROR_INVALID_HANDLE in the last error and a FALSE result.
  return RemoveHandle(hObject) ? TRUE : Fail(ERROR_INVALID_HANDLE, FALSE);
}

DWORD WINAPI GetCurrentProcessId(void) {
  return static_cast<DWORD>(getpid());
}
DWORD WINAPI GetCurrentThreadId(void) {
  // The kernel's thread id, so each thread gets its own value, whereas getpid gives the same value
  // on every thread.
  return static_cast<DWORD>(syscall(SYS_gettid));
}

void WINAPI ExitProcess(UINT uExitCode) {
  std::exit(static_cast<int>(uExitCode));
}

void WINAPI OutputDebugStringW(LPCWSTR lpOutputString) {
  if (lpOutputString == nullptr) return;
  const std::string text =
      Utf8FromUtf16(std::u16string_view(lpOutputString, WideLength(lpOutputString)));
  std::fprintf(stderr, "%s", text.c_str());
}

int WINAPI lstrlenW(LPCWSTR lpString) {
  return lpString ? static_cast<int>(WideLength(lpString)) : 0;
}
int WINAPI lstrlenA(LPCSTR lpString) {
  return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

// nNumber * nNumerator / nDenominator with a 64-bit product, rounded half away from zero;
// -1 when the denominator is 0 or the result does not fit.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  const long long product = static_cast<long long>(nNumber) * nNumerator;
  long long quotient = product / nDenominator;
  const long long remainder = product % nDenominator;
  // Rounds using the remainder: 5 * 1 / 2 gives quotient 2 and remainder 1, and 2 * 1 >= 2 lifts
  // it to 3; for -5 * 1 / 2, C++ truncates to -2 with remainder -1, and the differing signs push
  // it to -3.
  if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(nDenominator))) {
    quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
  }
  // The 64-bit product cannot overflow here, but the quotient can, as in INT_MAX * 2 / 1.
  if (quotient > INT_MAX || quotient < INT_MIN) return -1;
  return static_cast<int>(quotient);
}

}  // extern "C"
