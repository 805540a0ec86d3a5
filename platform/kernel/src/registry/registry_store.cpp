#include "registry_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "machine/diagnostics.h"
#include "machine/prefix.h"
#include "registry_text.h"

namespace kernel {
namespace {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};

  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return FileStamp{};
  return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

const char16_t* RootName(Hive hive) {
  return hive == Hive::LocalMachine ? u"HKEY_LOCAL_MACHINE" : u"HKEY_CURRENT_USER";
}
const char* FileName(Hive hive) {
  return hive == Hive::LocalMachine ? "system.reg" : "user.reg";
}

}  // namespace

struct RegistryStore::State {
  std::filesystem::path file;
  FileStamp stamp;
  std::optional<RegistryKey> root;
};

RegistryStore& RegistryStore::Instance() {
  static auto* store = new RegistryStore;
  return *store;
}

RegistryStore::State& RegistryStore::StateOf(Hive hive) {
  static State states[2];
  return states[hive == Hive::LocalMachine ? 0 : 1];
}

RegistryKey& RegistryStore::Root(Hive hive) {
  State& state = StateOf(hive);
  const auto file = machine::PrefixRoot() / FileName(hive);
  const FileStamp stamp = StampOf(file);
  if (state.root && state.file == file && state.stamp == stamp) return *state.root;

  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ParsedHive parsed = ParseRegistryText(bytes, RootName(hive));
  if (!parsed.problems.empty()) {
    // Keep the damaged file as it was: the next save writes only what could be read.
    const auto copy = std::filesystem::path(file.string() + ".damaged");
    std::error_code ignored;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing,
                               ignored);
    for (const auto& problem : parsed.problems) {
      machine::ReportProblem("registry file " + file.string() + ", " + problem +
                             "; the line is skipped, the rest kept (a copy of the file is in " +
                             copy.string() + ")");
    }
  }
  state.root.emplace(std::move(parsed.root));
  state.file = file;
  state.stamp = stamp;
  return *state.root;
}

bool RegistryStore::Save(Hive hive) {
  State& state = StateOf(hive);
  if (!state.root) return true;
  const std::string text = WriteRegistryText(*state.root, RootName(hive));
  const auto temporary = std::filesystem::path(state.file.string() + ".new");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  if (rename(temporary.c_str(), state.file.c_str()) != 0) return false;
  state.stamp = StampOf(state.file);
  return true;
}

}  // namespace kernel
