#include "unzip/memory_input.h"

#include <algorithm>
#include <cstring>

MemoryInput::MemoryInput(const void* blockStart, std::uint32_t blockLength)
    : blockStart_(static_cast<const std::uint8_t*>(blockStart)), blockLength_(blockLength) {}

std::uint32_t MemoryInput::Read(void* destination, std::uint32_t elementSize, std::uint32_t count) {
  if (elementSize == 0 || position_ >= blockLength_) return 0;
  std::uint64_t wanted = std::uint64_t{elementSize} * count;
  std::uint64_t bytes = std::min<std::uint64_t>(wanted, blockLength_ - position_);
  std::memcpy(destination, blockStart_ + position_, bytes);
  position_ += bytes;
  return static_cast<std::uint32_t>(bytes / elementSize);
}

namespace {

MemoryInput& Cursor(voidpf opaque) {
  return *static_cast<MemoryInput*>(opaque);
}

// The archive is already in memory: "opening" it hands the cursor itself back as the stream.
voidpf ZCALLBACK OpenStream(voidpf opaque, const void*, int) {
  return opaque;
}

uLong ZCALLBACK ReadStream(voidpf opaque, voidpf, void* destination, uLong size) {
  // The library never asks for more than 32 bits' worth at once; cut anything larger.
  auto bytes = static_cast<std::uint32_t>(std::min<uLong>(size, UINT32_MAX));
  return Cursor(opaque).Read(destination, 1, bytes);
}

uLong ZCALLBACK WriteStream(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK TellStream(voidpf opaque, voidpf) {
  return Cursor(opaque).Tell();
}

long ZCALLBACK SeekStream(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      Cursor(opaque).SeekTo(offset);
      return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
      Cursor(opaque).SeekBy(offset);
      return 0;
    case ZLIB_FILEFUNC_SEEK_END:
      Cursor(opaque).SeekToEnd();
      return 0;
    default:
      return -1;
  }
}

// The cursor belongs to the reader, which frees it after closing the archive.
int ZCALLBACK CloseStream(voidpf, voidpf) {
  return 0;
}

int ZCALLBACK StreamError(voidpf, voidpf) {
  return 0;
}

}  // namespace

zlib_filefunc64_def MemoryInput::InputFunctions() {
  return {OpenStream, ReadStream,  WriteStream, TellStream,
          SeekStream, CloseStream, StreamError, this};
}
