// A module built on the framework leaves nothing behind when it is unloaded: every block of
// memory its framework took while it ran is given back by the time it is gone. This test
// program counts the blocks through its own operator new.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "machine/scoped_prefix.h"

namespace {

// The blocks taken while counting and not given back yet.
constexpr int kMostBlocks = 256;
void* tBlocks[kMostBlocks];
int tTaken = 0;
bool tCounting = false;

void Forget(void* block) {
  for (int i = 0; i < tTaken; ++i) {
    if (tBlocks[i] == block) {
      tBlocks[i] = tBlocks[--tTaken];
      return;
    }
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  if (tCounting && tTaken < kMostBlocks) tBlocks[tTaken++] = block;
  return block;
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void operator delete(void* block) noexcept {
  Forget(block);
  std::free(block);
}
void operator delete[](void* block) noexcept {
  ::operator delete(block);
}
void operator delete(void* block, std::size_t) noexcept {
  ::operator delete(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  ::operator delete(block);
}

namespace {

TEST(ModuleDeparture, TheTemporaryWrappersGoWithTheModule) {
  machine::ScopedPrefix prefix;
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, AfxRegisterWndClass(0), u"host", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  const HWND desktop = ::GetDesktopWindow();
  HMODULE module = LoadLibraryW(AFX_DEPARTING_MODULE);
  ASSERT_NE(module, nullptr);
  const auto wrap = reinterpret_cast<void (*)(HWND, HWND)>(GetProcAddress(module, "WrapWindows"));
  ASSERT_NE(wrap, nullptr);

  tTaken = 0;
  tCounting = true;
  wrap(host.m_hWnd, desktop);
  tCounting = false;
  EXPECT_GT(tTaken, 0);  // the wrappers, and the records of them
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(tTaken, 0) << "blocks the module's framework kept after it was unloaded";
  host.DestroyWindow();
}

}  // namespace
