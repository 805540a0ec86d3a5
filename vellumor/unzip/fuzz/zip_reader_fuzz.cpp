// Feeds arbitrary bytes to the zip reader as an archive and runs every operation on what it
// finds, extracting into c:\fuzz\base of a temporary machine. Anything that appears anywhere
// else on the machine's drive is a fault, and so is a crash or a hang.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "machine/prefix.h"
#include "machine/scoped_prefix.h"
#include "unzip/zip_reader.h"

namespace {

constexpr std::int32_t kMaxEntries = 64;
constexpr DWORD kMaxExtractedSize = 1 << 20;  // keeps deflate bombs off the disk
constexpr const char16_t* kBase = u"c:\\fuzz\\base";

// One machine for the whole run; what its drive held before the first input is allowed.
struct Machine {
  machine::ScopedPrefix prefix;
  std::filesystem::path drive = prefix.DriveC();
  std::filesystem::path base;
  std::set<std::string> before;

  Machine() {
    CreateDirectoryW(u"c:\\fuzz", nullptr);
    base = machine::HostPath(kBase).value();
    before = Contents();
  }

  std::set<std::string> Contents() const {
    std::set<std::string> found;
    for (const auto& item : std::filesystem::recursive_directory_iterator(drive)) {
      found.insert(std::filesystem::relative(item.path(), drive).generic_string());
    }
    return found;
  }

  // Aborts when anything new lies outside the base folder; then empties the base folder.
  void CheckAndClean() {
    for (const std::string& path : Contents()) {
      bool inBase = path == "fuzz/base" || path.rfind("fuzz/base/", 0) == 0;
      if (!inBase && before.count(path) == 0) {
        std::fprintf(stderr, "written outside the base folder: %s\n", path.c_str());
        std::abort();
      }
    }
    std::filesystem::remove_all(base);
  }
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

// Reads an entry through in parts; the reader stops at the entry's stored size, so the
// number of calls is bounded by it.
void ReadToMemory(ZipHandle* handle, std::int32_t index, DWORD size) {
  static char buffer[4096];
  for (DWORD calls = 0; calls <= size / sizeof buffer + 2; ++calls) {
    if (ZipReader::ExtractToMemory(handle, index, buffer, sizeof buffer) != kZipMoreData) return;
  }
  std::fprintf(stderr, "entry %d delivered more parts than its size allows\n", index);
  std::abort();
}

void Exercise(ZipHandle* handle) {
  ZipReader::SetBaseFolder(handle, kBase);
  ZipEntry whole{};
  if (ZipReader::GetEntry(handle, -1, &whole) != kZipDone) std::abort();
  std::int32_t count = std::min(whole.index, kMaxEntries);
  for (std::int32_t i = 0; i < count; ++i) {
    ZipEntry entry{};
    if (ZipReader::GetEntry(handle, i, &entry) != kZipDone) continue;
    std::int32_t found = -1;
    ZipReader::FindEntry(handle, entry.name, &found, nullptr);
    if (entry.uncompressedSize > kMaxExtractedSize) continue;
    ReadToMemory(handle, i, entry.uncompressedSize);
    ZipReader::ExtractToFile(handle, i, entry.name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Machine& machine = TheMachine();
  if (ZipHandle* handle = ZipReader::Open(data, static_cast<DWORD>(size))) {
    Exercise(handle);
    ZipReader::Close(handle);
  }
  machine.CheckAndClean();
  return 0;
}
