#include "registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "machine/diagnostics.h"
#include "machine/prefix.h"
#include "registry_text.h"
#include "replace_file.h"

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

std::filesystem::path HiveFile(Hive hive) {
  return machine::PrefixRoot() / (hive == Hive::LocalMachine ? "system.reg" : "user.reg");
}

// The lock file beside a hive holds the number of changes written to it, so that a process
// sees another one's change even where the file system's times are too coarse to tell.
using Generation = std::uint64_t;

Generation ReadGeneration(int lockFd) {
  Generation generation = 0;
  if (lockFd < 0 || pread(lockFd, &generation, sizeof generation, 0) != sizeof generation) return 0;
  return generation;
}

void WriteGeneration(int lockFd, Generation generation) {
  if (lockFd >= 0 && pwrite(lockFd, &generation, sizeof generation, 0) != sizeof generation) {
    machine::ReportProblem("cannot count a registry change in its lock file");
  }
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Reports a damaged hive and keeps the file as it was beside it: the next change writes only
// what could be read.
void KeepDamaged(const std::filesystem::path& file, const std::string& bytes,
                 const std::vector<std::string>& problems) {
  const auto copy = std::filesystem::path(file.string() + ".damaged");
  const bool kept = ReplaceFileContent(copy, bytes) == 0;
  for (const auto& problem : problems) {
    machine::ReportProblem(
        "registry file " + file.string() + ", " + problem + "; the line is skipped, the rest kept" +
        (kept ? " (a copy of the file is in " + copy.string() + ")" : " (no copy could be made)"));
  }
}

}  // namespace

struct RegistryStore::State {
  std::filesystem::path file;
  FileStamp stamp;
  Generation generation = 0;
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

RegistryStore::Transaction RegistryStore::Begin(std::unique_lock<std::mutex> lock, Hive hive,
                                                bool forChange) {
  const auto lockFile = std::filesystem::path(HiveFile(hive).string() + ".lock");
  // Without a lock file (a prefix that cannot be written) the hive can still be read.
  const int lockFd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lockFd >= 0) {
    while (flock(lockFd, forChange ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
    }
  }
  RegistryKey& root = Load(hive, lockFd);
  return Transaction(std::move(lock), hive, forChange, lockFd, &root);
}

RegistryKey& RegistryStore::Load(Hive hive, int lockFd) {
  State& state = StateOf(hive);
  const auto file = HiveFile(hive);
  const Generation generation = ReadGeneration(lockFd);
  const FileStamp stamp = StampOf(file);
  if (state.root && state.file == file && state.generation == generation && state.stamp == stamp)
    return *state.root;

  const std::string bytes = ReadWholeFile(file);
  ParsedHive parsed = ParseRegistryText(bytes, RootName(hive));
  if (!parsed.problems.empty()) KeepDamaged(file, bytes, parsed.problems);
  state.root.emplace(std::move(parsed.root));
  state.file = file;
  state.stamp = stamp;
  state.generation = generation;
  return *state.root;
}

bool RegistryStore::Save(Hive hive, int lockFd) {
  State& state = StateOf(hive);
  if (!state.root) return false;
  if (ReplaceFileContent(state.file, WriteRegistryText(*state.root, RootName(hive))) != 0) {
    state.root.reset();  // the change is not in the file: read the file again next time
    return false;
  }
  state.generation = ReadGeneration(lockFd) + 1;
  WriteGeneration(lockFd, state.generation);
  state.stamp = StampOf(state.file);
  return true;
}

RegistryStore::Transaction::Transaction(std::unique_lock<std::mutex> lock, Hive hive,
                                        bool forChange, int lockFd, RegistryKey* root)
    : lock_(std::move(lock)), hive_(hive), pending_(forChange), lockFd_(lockFd), root_(root) {}

RegistryStore::Transaction::Transaction(Transaction&& other) noexcept
    : lock_(std::move(other.lock_)),
      hive_(other.hive_),
      pending_(other.pending_),
      lockFd_(other.lockFd_),
      root_(other.root_) {
  other.pending_ = false;
  other.lockFd_ = -1;
}

RegistryStore::Transaction::~Transaction() {
  // A change that was begun and not written (a refusal, an exception) must not outlive the
  // transaction: the next one reads the file again.
  if (pending_) StateOf(hive_).root.reset();
  if (lockFd_ >= 0) close(lockFd_);  // which releases the file lock
}

bool RegistryStore::Transaction::Commit() {
  pending_ = false;
  return RegistryStore::Save(hive_, lockFd_);
}

}  // namespace kernel
