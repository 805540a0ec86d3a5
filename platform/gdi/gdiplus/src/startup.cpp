#include "startup.h"

#include <gdiplus.h>

#include <atomic>

namespace gdiplus_impl {
namespace {

std::atomic<int> g_starts{0};
std::atomic<ULONG_PTR> g_next_token{1};

}  // namespace

bool Started() {
  return g_starts.load() > 0;
}

}  // namespace gdiplus_impl

namespace Gdiplus {

Status WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                             GdiplusStartupOutput* output) {
  if (token == nullptr || input == nullptr) return InvalidParameter;
  if (input->GdiplusVersion < 1 || input->GdiplusVersion > 3) return UnsupportedGdiplusVersion;
  if (output) *output = GdiplusStartupOutput{nullptr, nullptr};
  *token = gdiplus_impl::g_next_token.fetch_add(1);
  gdiplus_impl::g_starts.fetch_add(1);
  return Ok;
}

void WINAPI GdiplusShutdown(ULONG_PTR token) {
  if (token == 0) return;
  int starts = gdiplus_impl::g_starts.load();
  while (starts > 0 && !gdiplus_impl::g_starts.compare_exchange_weak(starts, starts - 1)) {
  }
}

}  // namespace Gdiplus
