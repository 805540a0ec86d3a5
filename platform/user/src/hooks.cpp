/*
 * Keeps one process-wide list of installed hooks, newest at the front, so a scan from the start
 * meets the most recent hook first. SetWindowsHookExW accepts four hook types and hands out
 * handles from a counter that grows by 4. CallHooks starts at the front of the list.
 * CallNextHookEx resumes just after the calling hook, looking for the same type. A hook installed
 * for thread 0 applies on every thread.
 */
#include "hooks.h"

#include <winbase.h>

#include <algorithm>
#include <vector>

namespace user {
namespace {

struct Hook {
  HHOOK handle;
  int type;
  HOOKPROC proc;
  DWORD thread;  // 0: every thread
};

struct HookChains {
  std::vector<Hook> hooks;  // newest first
  UINT_PTR next = 0x30000;
};

HookChains& Chains() {
  static HookChains chains;
  return chains;
}

bool Supported(int type) {
  return type == WH_GETMESSAGE || type == WH_CBT || type == WH_MSGFILTER || type == WH_CALLWNDPROC;
}

bool AppliesHere(const Hook& hook) {
  return hook.thread == 0 || hook.thread == GetCurrentThreadId();
}

// Calls the first applicable hook of `type` at or after position `from`.
LRESULT CallFrom(size_t from, int type, int code, WPARAM wParam, LPARAM lParam) {
  const std::vector<Hook>& hooks = Chains().hooks;
  // Only the first matching hook is called, and its result is returned. Later hooks run only if
  // that hook calls CallNextHookEx.
  for (size_t i = from; i < hooks.size(); ++i) {
    if (hooks[i].type == type && AppliesHere(hooks[i])) return hooks[i].proc(code, wParam, lParam);
  }
  return 0;
}

}  // namespace

LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam) {
  return CallFrom(0, type, code, wParam, lParam);
}

bool HooksInstalled(int type) {
  const std::vector<Hook>& hooks = Chains().hooks;
  return std::any_of(hooks.begin(), hooks.end(),
                     [&](const Hook& h) { return h.type == type && AppliesHere(h); });
}

void RemoveAllHooks() {
  Chains().hooks.clear();
}

}  // namespace user

using namespace user;

HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  if (!Supported(idHook)) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (proc == nullptr) {
    SetLastError(ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  HookChains& chains = Chains();
  const HHOOK handle = reinterpret_cast<HHOOK>(chains.next);
  // The counter only grows, so a handle is never handed out twice.
  chains.next += 4;
  chains.hooks.insert(chains.hooks.begin(), Hook{handle, idHook, proc, threadId});
  return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook) {
  std::vector<Hook>& hooks = Chains().hooks;
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == hooks.end()) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  hooks.erase(it);
  return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  const std::vector<Hook>& hooks = Chains().hooks;
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == hook; });
  // An unknown handle returns 0, as does reaching the end of the chain.
  if (it == hooks.end()) return 0;
  // The search resumes with the found hook's own type, whatever the caller intends.
  return CallFrom(static_cast<size_t>(it - hooks.begin()) + 1, it->type, code, wParam, lParam);
}
