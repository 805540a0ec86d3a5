// GlobalAlloc and friends. A fixed block's handle is its address; a moveable block has a
// handle of its own and is reached through GlobalLock.
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "errors.h"

using namespace kernel;

namespace {

// One allocation. locks counts GlobalLock calls and changes only for moveable blocks.
struct Block {
  void* data = nullptr;
  SIZE_T size = 0;
  bool moveable = false;
  int locks = 0;
};

struct Blocks {
  std::mutex lock;
  // Keyed by handle: the data address for a fixed block, or the Block's own address for a moveable
  // one. One map therefore serves both kinds.
  std::map<HGLOBAL, Block*> byHandle;
};

Blocks& TheBlocks() {
  // Never deleted, so the table survives static destruction.
  static auto* blocks = new Blocks;
  return *blocks;
}

// Callers must already hold the table's lock.
Block* Find(HGLOBAL handle) {
  const auto found = TheBlocks().byHandle.find(handle);
  return found == TheBlocks().byHandle.end() ? nullptr : found->second;
}

void* Allocate(SIZE_T bytes, UINT flags) {
  void* data =
      (flags & GMEM_ZEROINIT) ? std::calloc(bytes ? bytes : 1, 1) : std::malloc(bytes ? bytes : 1);
  return data;
}

HGLOBAL HandleOf(Block* block) {
  return block->moveable ? static_cast<HGLOBAL>(block) : block->data;
}

}  // namespace

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  void* data = Allocate(dwBytes, uFlags);
  if (data == nullptr) return Fail(ERROR_NOT_ENOUGH_MEMORY, HGLOBAL{});
  // The Block is created before the lock is taken; only the map insertion is guarded.
  auto* block = new Block{data, dwBytes, (uFlags & GMEM_MOVEABLE) != 0, 0};
  auto& blocks = TheBlocks();
  std::lock_guard guard(blocks.lock);
  blocks.byHandle[HandleOf(block)] = block;
  return HandleOf(block);
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
  std::lock_guard guard(TheBlocks().lock);
  Block* block = Find(hMem);
  if (block == nullptr) return Fail(ERROR_INVALID_HANDLE, LPVOID{});
  // A fixed block is not counted, and its address is returned regardless.
  if (block->moveable) ++block->locks;
  return block->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
  std::lock_guard guard(TheBlocks().lock);
  Block* block = Find(hMem);
  if (block == nullptr) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (block->locks > 0) --block->locks;
  // TRUE means other locks remain. Reaching zero, or unlocking a fixed block that was never
  // counted, gives FALSE with NO_ERROR, which callers can tell apart from a bad handle.
  if (block->locks > 0) return TRUE;
  SetLastError(NO_ERROR);  // unlocked now
  return FALSE;
}

SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  std::lock_guard guard(TheBlocks().lock);
  const Block* block = Find(hMem);
  return block ? block->size : Fail(ERROR_INVALID_HANDLE, SIZE_T{0});
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
  // Freeing null succeeds and returns null.
  if (hMem == nullptr) return nullptr;
  Block* block = nullptr;
  {
    auto& blocks = TheBlocks();
    std::lock_guard guard(blocks.lock);
    block = Find(hMem);
    // Failure hands back the handle given, while success returns null.
    if (block == nullptr) return Fail(ERROR_INVALID_HANDLE, hMem);
    blocks.byHandle.erase(hMem);
  }
  // The memory is freed after the lock is released; the entry is already gone from the map, so no
  // other call can reach it.
  std::free(block->data);
  delete block;
  return nullptr;
}

// Moveable blocks may move; a fixed block grows in place only by becoming a new fixed block
// when GMEM_MOVEABLE allows it, as on Windows.
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  auto& blocks = TheBlocks();
  std::lock_guard guard(blocks.lock);
  Block* block = Find(hMem);
  if (block == nullptr) return Fail(ERROR_INVALID_HANDLE, HGLOBAL{});
  // A fixed block shrinks only by recording the smaller size, and its memory stays as allocated.
  if (!block->moveable && dwBytes <= block->size) {
    block->size = dwBytes;  // a fixed block keeps its address when it shrinks
    return hMem;
  }
  // Growing a fixed block needs GMEM_MOVEABLE, because realloc may change the address that serves
  // as its handle.
  if (!block->moveable && !(uFlags & GMEM_MOVEABLE))
    return Fail(ERROR_NOT_ENOUGH_MEMORY, HGLOBAL{});
  void* data = std::realloc(block->data, dwBytes ? dwBytes : 1);
  if (data == nullptr) return Fail(ERROR_NOT_ENOUGH_MEMORY, HGLOBAL{});
  // Only the newly added bytes are cleared: growing from 10 to 16 bytes zeroes bytes 10 through
  // 15.
  if ((uFlags & GMEM_ZEROINIT) && dwBytes > block->size)
    std::memset(static_cast<char*>(data) + block->size, 0, dwBytes - block->size);
  // A fixed block is keyed by its old address, so its entry is removed before the data changes and
  // added back under the new address. A moveable block returns under the same key.
  blocks.byHandle.erase(HandleOf(block));
  block->data = data;
  block->size = dwBytes;
  blocks.byHandle[HandleOf(block)] = block;
  return HandleOf(block);
}

HGLOBAL WINAPI GlobalHandle(LPCVOID pMem) {
  std::lock_guard guard(TheBlocks().lock);
  // This is a linear search. An address inside a block that is not its start is not found.
  for (const auto& [handle, block] : TheBlocks().byHandle) {
    if (block->data == pMem) return handle;
  }
  return Fail(ERROR_INVALID_HANDLE, HGLOBAL{});
}

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  return GlobalAlloc(uFlags, uBytes);
}
HLOCAL WINAPI LocalFree(HLOCAL hMem) {
  return GlobalFree(hMem);
}

}  // extern "C"
