// For tests: a program started as a second process, whose standard input is a pipe held by
// the test, and its exit code. The child's descriptor 3 is a pipe back to the test, on which
// the child tells that it is ready.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace machine {

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int fds[2];
    if (pipe(fds) != 0) return;
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
      close(fds[0]), close(fds[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    close(ready[1]);
    input_ = fds[1];
    ready_ = ready[0];
  }
  ~ChildProcess() {
    Wait();
    close(ready_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // Waits until the child writes a byte to its descriptor 3: false when it ends without.
  // A started process may still be taking its program's name and environment when the
  // start returns; a child that has run its own code has both.
  bool AwaitReady() {
    char byte;
    ssize_t count;
    do count = read(ready_, &byte, 1);
    while (count < 0 && errno == EINTR);
    return count == 1;
  }

  // Closes the child's input and returns its exit code (-1 when it did not run or ended on a
  // signal).
  int Wait() {
    if (input_ >= 0) close(input_), input_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int ready_ = -1;
};

// Runs `program` to its end and gives its exit code.
inline int RunToExit(const std::string& program, const std::vector<std::string>& arguments) {
  ChildProcess child(program, arguments);
  return child.Wait();
}

}  // namespace machine
