/*
 * Starts a program with posix_spawn, passing the preload library and the session script in its
 * environment and sending its standard output and error to program.log in its outputs folder, then
 * polls until it exits or its time limit passes. RunScripted turns the result into a
 * ProgramOutcome whose reason is the log's last non-empty line; ProgramPresent checks the program
 * file beforehand and records a missing one in the summary.
 */
#include "program_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace showcase {
namespace {

std::vector<std::string> Environment(const ProgramRun& run) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Inherited LD_PRELOAD and DESKTOP_SESSION entries are dropped so each appears once with this
    // run's value; the prefix test also drops DESKTOP_SESSION_OUT.
    if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("DESKTOP_SESSION"))
      env.push_back(entry);
  }
  env.push_back("LD_PRELOAD=" + run.preload.string());
  env.push_back("DESKTOP_SESSION=" + run.script.string());
  env.push_back("DESKTOP_SESSION_OUT=" + run.outputs.string());
  return env;
}

std::string LastLine(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  std::string last;
  while (std::getline(in, line)) {
    // Blank lines are skipped, so trailing newlines do not leave the reason empty.
    if (!line.empty()) last = line;
  }
  return last;
}

// Waits for the child up to the limit; stops it after that. The exit status, or -1.
int WaitOrStop(pid_t child, std::chrono::seconds limit, bool& stopped) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    // A child ended by a signal counts as -1, the same failure as a waitpid error.
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() >= end) {
      kill(child, SIGKILL);
      // Reaping after the kill leaves no zombie child behind.
      waitpid(child, &status, 0);
      stopped = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

ProgramOutcome RunScripted(const ProgramRun& run) {
  std::filesystem::create_directories(run.outputs);
  const std::filesystem::path log = run.outputs / "program.log";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The dup2 follows the open, so standard error shares the log's descriptor and both streams
  // interleave in one file.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

  std::vector<std::string> env = Environment(run);
  std::vector<char*> envp;
  // These pointers point into env's strings, so env must stay alive and unchanged until
  // posix_spawn returns.
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = run.program.string();
  char* argv[] = {program.data(), nullptr};

  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &files, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) return {false, "cannot start " + program};

  bool stopped = false;
  const int status = WaitOrStop(child, run.limit, stopped);
  if (stopped) return {false, "stopped after " + std::to_string(run.limit.count()) + " s"};
  if (status != 0) return {false, "exit status " + std::to_string(status) + ": " + LastLine(log)};
  return {true, ""};
}

bool ProgramPresent(const std::string& step, const std::filesystem::path& program,
                    Summary& summary) {
  if (std::filesystem::is_regular_file(program)) return true;
  summary.Failed(step, program.string() + " is missing: the build left it out");
  return false;
}

}  // namespace showcase
