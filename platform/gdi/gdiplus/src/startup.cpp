/*
 * Counts GDI+ startups and shutdowns so that Started() reports whether any startup is still
 * unbalanced. Tokens come from a separate counter that starts at 1, so a granted token is never 0,
 * the value shutdown ignores.
 */
#include "startup.h"

#include <gdiplus.h>

#include <atomic>

namespace gdiplus_impl {
namespace {

std::atomic<int> gStarts{0};
std::atomic<ULONG_PTR> gNextToken{1};

}  // namespace

bool Started() {
  return gStarts.load() > 0;
}

}  // namespace gdiplus_impl

namespace Gdiplus {

Status WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                             GdiplusStartupOutput* output) {
  if (token == nullptr || input == nullptr) return InvalidParameter;
  if (input->GdiplusVersion < 1 || input->GdiplusVersion > 3) return UnsupportedGdiplusVersion;
  // The startup hooks are reported as null whenever the caller asks for them.
  if (output) *output = GdiplusStartupOutput{nullptr, nullptr};
  *token = gdiplus_impl::gNextToken.fetch_add(1);
  gdiplus_impl::gStarts.fetch_add(1);
  return Ok;
}

void WINAPI GdiplusShutdown(ULONG_PTR token) {
  if (token == 0) return;
  int starts = gdiplus_impl::gStarts.load();
  // The count drops only while it is positive, so extra shutdowns never take it below zero; a
  // failed compare_exchange_weak reloads starts and retries.
  while (starts > 0 && !gdiplus_impl::gStarts.compare_exchange_weak(starts, starts - 1)) {
  }
}

}  // namespace Gdiplus
