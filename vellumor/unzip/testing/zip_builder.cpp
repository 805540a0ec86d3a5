/*
 * Builds zip archives in memory by running the minizip writer over callbacks that treat a
 * MemoryFile as its output file. BuildZip opens the writer with that callback table, adds each
 * entry through AddEntry and returns the collected bytes only after zipClose has written the
 * central directory. The writer may seek back to patch a header, so writes overwrite at the cursor
 * and grow the vector only past its end. LayoutOf walks such an archive back from its end record
 * to report each record's offset, and ExtendedTimestampBlock separately encodes one extra-field
 * block.
 */
#include "unzip/testing/zip_builder.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// A growing byte vector as the writer's output file.
struct MemoryFile {
  // bytes holds everything written so far; position is the writer's cursor and may sit past the
  // end after a seek.
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};

// opaque is the MemoryFile placed in the callback table by BuildZip; every callback reaches the
// buffer through it.
MemoryFile& File(voidpf opaque) {
  return *static_cast<MemoryFile*>(opaque);
}

// Returns the MemoryFile itself as the stream handle, ignoring name and mode, so the stream and
// the opaque pointer are the same object.
voidpf ZCALLBACK OpenMemory(voidpf opaque, const void*, int) {
  return opaque;
}

uLong ZCALLBACK ReadMemory(voidpf opaque, voidpf, void* buffer, uLong size) {
  MemoryFile& file = File(opaque);
  // A cursor at or past the end leaves nothing available, so the read copies nothing and returns
  // 0; with 10 bytes, position 7 and size 5 it returns 3.
  std::size_t available = file.position < file.bytes.size() ? file.bytes.size() - file.position : 0;
  std::size_t count = std::min<std::size_t>(size, available);
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return count;
}

uLong ZCALLBACK WriteMemory(voidpf opaque, voidpf, const void* buffer, uLong size) {
  MemoryFile& file = File(opaque);
  // Growing only when the write runs past the end lets a seek back rewrite an earlier header in
  // place; a write after a seek past the end zero-fills the gap through resize.
  if (file.bytes.size() < file.position + size) file.bytes.resize(file.position + size);
  std::memcpy(file.bytes.data() + file.position, buffer, size);
  file.position += size;
  return size;
}

ZPOS64_T ZCALLBACK TellMemory(voidpf opaque, voidpf) {
  return File(opaque).position;
}

// The new position is not checked against the size; an unknown origin returns -1 as the error.
long ZCALLBACK SeekMemory(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  MemoryFile& file = File(opaque);
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      file.position = offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
      file.position += offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_END:
      file.position = file.bytes.size() + offset;
      return 0;
    default:
      return -1;
  }
}

// Closing releases nothing, so the bytes stay in the MemoryFile for BuildZip to return.
int ZCALLBACK CloseMemory(voidpf, voidpf) {
  return 0;
}
int ZCALLBACK MemoryError(voidpf, voidpf) {
  return 0;
}

void AddEntry(zipFile zip, const ZipBuildEntry& entry) {
  zip_fileinfo info{};
  info.dosDate = entry.dosDate;
  info.external_fa = entry.externalAttributes;
  // An empty password becomes null, which leaves the entry unencrypted.
  const char* password = entry.password.empty() ? nullptr : entry.password.c_str();
  // The CRC of the whole data, seeded with 0, is handed to the writer up front for use when a
  // password is set.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                    static_cast<uInt>(entry.data.size()));
  // Stored entries get level 0; any other method uses zlib's default level.
  int level = entry.method == 0 ? 0 : Z_DEFAULT_COMPRESSION;
  // Negative window bits ask zlib for raw deflate with no zlib wrapper, the form zip entries hold;
  // the three calls run in order and the first failure stops the rest.
  if (zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, entry.localExtra.data(),
                              static_cast<uInt>(entry.localExtra.size()), nullptr, 0, nullptr,
                              entry.method, level, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, password,
                              crc, entry.versionMadeBy, 0, 0) != ZIP_OK ||
      zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())) !=
          ZIP_OK ||
      zipCloseFileInZip(zip) != ZIP_OK) {
    throw std::runtime_error("zip writer refused entry " + entry.name);
  }
}

// Reads little-endian; the top byte is widened to uint32 before the shift by 24 so it never lands
// in the sign bit of an int.
std::uint32_t ReadLe32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (std::uint32_t{bytes[at + 3]} << 24);
}

std::uint16_t ReadLe16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::vector<std::uint8_t> BuildZip(const std::vector<ZipBuildEntry>& entries) {
  MemoryFile file;
  zlib_filefunc64_def functions{OpenMemory, ReadMemory,  WriteMemory, TellMemory,
                                SeekMemory, CloseMemory, MemoryError, &file};
  // A null path is accepted because OpenMemory ignores it; APPEND_STATUS_CREATE starts a new
  // archive.
  zipFile zip = zipOpen2_64(nullptr, APPEND_STATUS_CREATE, nullptr, &functions);
  if (zip == nullptr) throw std::runtime_error("zip writer did not open");
  try {
    for (const ZipBuildEntry& entry : entries) AddEntry(zip, entry);
  } catch (...) {
    // The writer is closed before rethrowing so a failing entry does not leave it open.
    zipClose(zip, nullptr);
    throw;
  }
  // The central directory and end record are written during zipClose, so the buffer is a complete
  // archive only once this succeeds.
  if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error("zip writer did not close");
  return file.bytes;
}

std::string ExtendedTimestampBlock(std::uint8_t flags, const std::vector<std::int32_t>& times) {
  // Flags byte first, then each time as 4 little-endian bytes; with flags 1 and {42} the result is
  // "UT", 05 00, then 01 2A 00 00 00, nine bytes. The flags are not checked against the number of
  // times.
  std::string data(1, static_cast<char>(flags));
  for (std::int32_t time : times) {
    auto value = static_cast<std::uint32_t>(time);
    for (int i = 0; i < 4; ++i) data += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  std::string block = "UT";
  // The size field counts the data only, not the 4-byte id and size header.
  block += static_cast<char>(data.size() & 0xFF);
  block += static_cast<char>(data.size() >> 8);
  return block + data;
}

ZipLayout LayoutOf(const std::vector<std::uint8_t>& archive) {
  ZipLayout layout;
  // The end record is taken to fill the last 22 bytes, which holds only when it carries no
  // comment.
  layout.endOfCentralDirectory = archive.size() - 22;
  if (ReadLe32(archive, layout.endOfCentralDirectory) != 0x06054b50) {
    throw std::runtime_error("no end of central directory where expected");
  }
  // Offset 10 of the end record is the total entry count and offset 16 the start of the central
  // directory.
  std::size_t count = ReadLe16(archive, layout.endOfCentralDirectory + 10);
  std::size_t at = ReadLe32(archive, layout.endOfCentralDirectory + 16);
  for (std::size_t i = 0; i < count; ++i) {
    layout.centralRecords.push_back(at);
    // Offset 42 of a central record holds its local header's offset.
    layout.localHeaders.push_back(ReadLe32(archive, at + 42));
    // Each central record is 46 fixed bytes followed by the name, extra and comment, whose lengths
    // sit at offsets 28, 30 and 32.
    at += 46 + ReadLe16(archive, at + 28) + ReadLe16(archive, at + 30) + ReadLe16(archive, at + 32);
  }
  return layout;
}
