// CreateMutexW, WaitForSingleObject and ReleaseMutex.
#include "code_page.h"
#include "errors.h"
#include "mutex_object.h"
#include "text.h"

using namespace kernel;

extern "C" {

// A null or empty name always makes a new mutex that nothing else can find. A named one goes
// through NamedMutex, which reports through `created` whether the mutex was made now; a null state
// is returned as a null handle, and no error is set here.
HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCWSTR lpName) {
  std::shared_ptr<MutexState> state;
  bool created = true;
  if (lpName == nullptr || lpName[0] == 0) {
    state = std::make_shared<MutexState>();
  } else {
    state = NamedMutex(std::u16string(lpName, WideLength(lpName)), true, created);
    if (!state) return nullptr;
  }
  // The creator's wish to own it counts only for a mutex that did not exist yet.
  if (bInitialOwner && created) state->Acquire(0);
  const HANDLE handle = AddHandle(std::make_shared<MutexHandle>(std::move(state)));
  // The last error is set even on success, so a caller can tell that it opened an existing mutex
  // by ERROR_ALREADY_EXISTS.
  SetLastError(created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
  return handle;
}

HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner,
                           LPCSTR lpName) {
  if (lpName == nullptr) return CreateMutexW(lpMutexAttributes, bInitialOwner, nullptr);
  // The converted name is a temporary that lives until CreateMutexW returns.
  return CreateMutexW(lpMutexAttributes, bInitialOwner, WideFromAnsi(lpName).c_str());
}

HANDLE WINAPI OpenMutexW(DWORD, BOOL, LPCWSTR lpName) {
  // Unlike creation, opening needs a name. It passes false to NamedMutex where CreateMutexW passes
  // true.
  if (lpName == nullptr || lpName[0] == 0) return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
  bool created = false;
  auto state = NamedMutex(std::u16string(lpName, WideLength(lpName)), false, created);
  if (!state) return nullptr;
  SetLastError(ERROR_SUCCESS);
  return AddHandle(std::make_shared<MutexHandle>(std::move(state)));
}

BOOL WINAPI ReleaseMutex(HANDLE hMutex) {
  const auto mutex = LookupHandleAs<MutexHandle>(hMutex);
  if (!mutex) return Fail(ERROR_INVALID_HANDLE, FALSE);
  return mutex->State().Release() ? TRUE : Fail(ERROR_NOT_OWNER, FALSE);
}

DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  const auto mutex = LookupHandleAs<MutexHandle>(hHandle);
  if (!mutex) return Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
  // Acquire's result is the wait result. Any handle that is not a mutex handle fails with
  // WAIT_FAILED.
  return mutex->State().Acquire(dwMilliseconds);
}

}  // extern "C"
