// Snapshots of the machine's processes, read from /proc. A machine is a machine prefix: its
// processes are those that run with it (MACHINE_PREFIX, or the default prefix of their HOME).
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "errors.h"
#include "machine/prefix.h"
#include "handle_table.h"
#include "text.h"
#include "tlhelp32.h"

using namespace kernel;

namespace {

// A process list taken once, at creation. `next` is the index of the entry the next Process32NextW
// copies out; Process32FirstW resets it to 0.
class ProcessSnapshot : public KernelObject {
 public:
  std::vector<PROCESSENTRY32W> entries;
  std::size_t next = 0;
};

// The image name: the executable's file name, or the kernel's short name for processes
// without one (kernel threads).
std::string ImageName(const std::filesystem::path& folder) {
  std::error_code error;
  // If the exe link cannot be read or gives no file name, the name comes from comm; if both fail,
  // the empty result makes the caller skip the process.
  std::string exe = std::filesystem::read_symlink(folder / "exe", error).filename().string();
  if (!error && !exe.empty()) {
    // The kernel appends this text to the link of an executable removed while it runs; cutting it
    // means "app (deleted)" gives "app".
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() &&
        exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0) {
      exe.erase(exe.size() - deleted.size());
    }
    return exe;
  }
  std::ifstream comm(folder / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// Parent id and thread count from /proc/<pid>/stat (fields 4 and 20).
void ReadStat(const std::filesystem::path& folder, PROCESSENTRY32W& entry) {
  std::ifstream in(folder / "stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  // The command name inside the parentheses may hold blanks or ')', so fields are taken after the
  // last ')'. close + 2 skips it and the blank after it, making the first field read field 3.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int index = 3; fields >> field; ++index) {
    if (index == 4)
      entry.th32ParentProcessID = static_cast<DWORD>(std::strtoul(field.c_str(), nullptr, 10));
    if (index == 20)
      entry.cntThreads = static_cast<DWORD>(std::strtoul(field.c_str(), nullptr, 10));
  }
}

// The prefix a process runs with, from the environment it started with; empty when that
// cannot be read.
std::filesystem::path PrefixOf(const std::filesystem::path& folder) {
  // environ holds NUL-separated NAME=value strings. If it cannot be opened, nothing is read and
  // the result is empty.
  std::ifstream in(folder / "environ", std::ios::binary);
  std::string home;
  for (std::string variable; std::getline(in, variable, '\0');) {
    // MACHINE_PREFIX returns at once; HOME only feeds the fallback, and the last HOME seen counts.
    // 15 and 5 are the lengths of the two prefixes.
    if (variable.rfind("MACHINE_PREFIX=", 0) == 0 && variable.size() > 15)
      return variable.substr(15);
    if (variable.rfind("HOME=", 0) == 0 && variable.size() > 5) home = variable.substr(5);
  }
  return home.empty() ? std::filesystem::path()
                      : std::filesystem::path(home) / ".local/share/machine-prefix";
}

// An empty `a` never matches, so processes whose environment gave no prefix are left out.
// weakly_canonical lets paths that differ by links or ".." compare equal, even when the folder is
// missing.
bool SamePrefix(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return !a.empty() &&
         std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

// A name longer than MAX_PATH - 1 units is cut, and the zeroed last unit stays as its terminator.
PROCESSENTRY32W Entry(DWORD pid, const std::string& name) {
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  entry.th32ProcessID = pid;
  entry.pcPriClassBase = 8;
  const std::u16string wide = Utf16FromUtf8(name);
  std::memcpy(entry.szExeFile, wide.data(),
              std::min<std::size_t>(wide.size(), MAX_PATH - 1) * sizeof(WCHAR));
  return entry;
}

// Serves both First and Next. It checks that the handle is a snapshot and that the caller's
// structure is at least full size, then copies the entry at `next` and moves on; past the end it
// fails with ERROR_NO_MORE_FILES.
BOOL Fill(HANDLE snapshot, LPPROCESSENTRY32W entry, bool first) {
  const auto processes = LookupHandleAs<ProcessSnapshot>(snapshot);
  if (!processes) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (entry == nullptr || entry->dwSize < sizeof(PROCESSENTRY32W))
    return Fail(ERROR_BAD_LENGTH, FALSE);
  if (first) processes->next = 0;
  if (processes->next >= processes->entries.size()) return Fail(ERROR_NO_MORE_FILES, FALSE);
  *entry = processes->entries[processes->next++];
  return TRUE;
}

}  // namespace

extern "C" {

// Only process lists are built. The list starts with a pid-0 entry, then the numeric /proc folders
// in pid order, keeping this process and those whose prefix is this machine's.
HANDLE WINAPI CreateToolhelp32Snapshot(DWORD dwFlags, DWORD) {
  if (!(dwFlags & TH32CS_SNAPPROCESS)) return Fail(ERROR_NOT_SUPPORTED, INVALID_HANDLE_VALUE);
  auto snapshot = std::make_shared<ProcessSnapshot>();
  snapshot->entries.push_back(Entry(0, "[System Process]"));
  std::error_code error;
  std::vector<std::pair<DWORD, std::filesystem::path>> folders;
  // A read error ends the scan, and the processes already gathered are kept.
  for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    folders.emplace_back(static_cast<DWORD>(std::stoul(name)), it->path());
  }
  // Directory order is arbitrary; sorting the pairs orders them by pid.
  std::sort(folders.begin(), folders.end());
  const std::filesystem::path machine = machine::PrefixRoot();
  for (const auto& [pid, folder] : folders) {
    // The current process is kept whatever prefix its environment names.
    if (pid != static_cast<DWORD>(getpid()) && !SamePrefix(PrefixOf(folder), machine)) continue;
    const std::string image = ImageName(folder);
    if (image.empty()) continue;  // the process ended while being read
    PROCESSENTRY32W entry = Entry(pid, image);
    // If stat cannot be read, the parent id and thread count stay 0.
    ReadStat(folder, entry);
    snapshot->entries.push_back(entry);
  }
  return AddHandle(std::move(snapshot));
}

BOOL WINAPI Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) {
  return Fill(hSnapshot, lppe, true);
}
BOOL WINAPI Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) {
  return Fill(hSnapshot, lppe, false);
}

}  // extern "C"
