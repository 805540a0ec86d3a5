#include "mutex_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <thread>

#include "errors.h"
#include "machine/prefix.h"
#include "text.h"

namespace kernel {
namespace {

// A file name for a kernel object name: letters, digits, '_', '-' and '.' kept, every other
// byte of its UTF-8 form written as %XX. Object names are case-sensitive, as the files are.
std::string FileStemOf(std::u16string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string stem;
  for (unsigned char c : Utf8FromUtf16(name)) {
    if (std::isalnum(c) || c == '_' || c == '-' || (c == '.' && !stem.empty())) {
      stem += static_cast<char>(c);
    } else {
      stem += '%';
      stem += kHex[c >> 4];
      stem += kHex[c & 15];
    }
  }
  return stem;
}

// By the name's lock files: a name of another machine prefix is another mutex.
struct NamedMutexes {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<MutexState>> byName;
};

NamedMutexes& TheNamedMutexes() {
  static auto* mutexes = new NamedMutexes;
  return *mutexes;
}

// Holds <prefix>/locks/.guard exclusively, so that looking at and taking a name's
// existence lock is one step across processes.
class LocksGuard {
 public:
  explicit LocksGuard(const std::filesystem::path& folder)
      : fd_(open((folder / ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~LocksGuard() {
    if (fd_ >= 0) close(fd_);
  }
  LocksGuard(const LocksGuard&) = delete;
  LocksGuard& operator=(const LocksGuard&) = delete;
  bool Ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

MutexState::~MutexState() {
  if (ownerFd_ >= 0) close(ownerFd_);
  if (existsFd_ >= 0) close(existsFd_);
}

bool MutexState::TakeOwnerLock(DWORD timeoutMs) {
  if (fileStem_.empty()) return true;
  if (ownerFd_ < 0)
    ownerFd_ = open((fileStem_ + ".owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (ownerFd_ < 0) return false;
  if (timeoutMs == INFINITE) return flock(ownerFd_, LOCK_EX) == 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (flock(ownerFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool MutexState::MarkOwned(bool owned) {
  if (ownerFd_ < 0) return false;
  char before = '0';
  const bool wasOwned = pread(ownerFd_, &before, 1, 0) == 1 && before == '1';
  const char mark = owned ? '1' : '0';
  if (pwrite(ownerFd_, &mark, 1, 0) != 1) {
    // Without the mark a later owner cannot tell an abandoned mutex; it still works.
  }
  return wasOwned;
}

DWORD MutexState::Acquire(DWORD timeoutMs) {
  const DWORD me = GetCurrentThreadId();
  std::unique_lock guard(lock_);
  if (owner_ == me) {
    ++recursion_;
    return WAIT_OBJECT_0;
  }
  const auto isFree = [this] { return owner_ == 0; };
  if (timeoutMs == INFINITE) {
    freed_.wait(guard, isFree);
  } else if (!freed_.wait_for(guard, std::chrono::milliseconds(timeoutMs), isFree)) {
    return WAIT_TIMEOUT;
  }
  owner_ = me;  // other threads of this process wait here while another process is asked
  guard.unlock();
  const bool taken = TakeOwnerLock(timeoutMs);
  guard.lock();
  if (!taken) {
    owner_ = 0;
    freed_.notify_one();
    return WAIT_TIMEOUT;
  }
  recursion_ = 1;
  return MarkOwned(true) ? WAIT_ABANDONED : WAIT_OBJECT_0;
}

bool MutexState::Release() {
  std::lock_guard guard(lock_);
  if (owner_ != GetCurrentThreadId() || recursion_ == 0) return false;
  if (--recursion_ > 0) return true;
  owner_ = 0;
  if (ownerFd_ >= 0) {
    MarkOwned(false);
    flock(ownerFd_, LOCK_UN);
  }
  freed_.notify_one();
  return true;
}

std::shared_ptr<MutexState> NamedMutex(std::u16string name, bool mayCreate, bool& created) {
  created = false;
  for (const char16_t* scope : {u"Global\\", u"Local\\"}) {
    if (name.rfind(scope, 0) == 0) name.erase(0, std::u16string_view(scope).size());
  }
  if (name.find(u'\\') != std::u16string::npos) return Fail(ERROR_BAD_PATHNAME, nullptr);

  const auto folder = machine::PrefixRoot() / "locks";
  const std::string stem = (folder / FileStemOf(name)).string();
  auto& named = TheNamedMutexes();
  std::lock_guard guard(named.lock);
  if (auto existing = named.byName[stem].lock()) return existing;

  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  LocksGuard locks(folder);
  if (!locks.Ok()) return Fail(ERROR_ACCESS_DENIED, nullptr);
  const int existsFd = open((stem + ".exists").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (existsFd < 0) return Fail(ERROR_ACCESS_DENIED, nullptr);
  // Nobody holds the existence lock: no process has the name open.
  created = flock(existsFd, LOCK_EX | LOCK_NB) == 0;
  if (created && !mayCreate) {
    close(existsFd);
    return Fail(ERROR_FILE_NOT_FOUND, nullptr);
  }
  // A name nobody had is a new mutex: whatever an earlier one left in its owner file is over.
  if (created) truncate((stem + ".owner").c_str(), 0);
  flock(existsFd, LOCK_SH);
  auto state = std::make_shared<MutexState>(stem, existsFd);
  named.byName[stem] = state;
  return state;
}

}  // namespace kernel
