// The input layer that feeds the unzip library from an archive held in memory.
#pragma once

#include <minizip/ioapi.h>

#include <cstdint>

// A read cursor over a block of bytes that someone else owns; the block is never copied.
// Seeking is not checked against the block: a read at or past its end copies nothing.
class MemoryInput {
 public:
  MemoryInput(const void* blockStart, std::uint32_t blockLength);

  // Copies up to elementSize x count bytes from the position, cut to what the block still holds,
  // advances past them and returns the whole elements copied.
  std::uint32_t Read(void* destination, std::uint32_t elementSize, std::uint32_t count);

  void SeekTo(std::uint64_t position) { position_ = position; }
  void SeekBy(std::uint64_t distance) { position_ += distance; }
  void SeekToEnd() { position_ = blockLength_; }
  std::uint64_t Tell() const { return position_; }

  // The unzip library's input functions over this cursor (read, seek, tell; no writing).
  zlib_filefunc64_def InputFunctions();

 private:
  const std::uint8_t* blockStart_;
  std::uint32_t blockLength_;
  std::uint64_t position_ = 0;  // 64 bits so that seeks far past the end never wrap round
};
