/*
 * Starts a program with posix_spawn, sends its output to a log file and collects its exit code
 * with waitpid. Two fields hold the state: pid_ is -1 until a start succeeds, and code_ is empty
 * until the child's end has been seen. Poll and Wait both fill code_, and once it is set neither
 * calls waitpid again, since a reaped pid may come to name another process.
 */
#include "app/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/StringUtil.h"

extern char** environ;

namespace cindral::app {

namespace {

// A child that exits with 3 gives 3; one ended by a signal gives -1.
int CodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), code_(std::exchange(other.code_, std::nullopt)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The child held so far is reaped first; overwriting pid_ would lose the only handle on it.
    Wait();
    pid_ = std::exchange(other.pid_, -1);
    code_ = std::exchange(other.code_, std::nullopt);
  }
  return *this;
}

ChildProcess::~ChildProcess() { Wait(); }

bool ChildProcess::Start(const std::vector<std::string>& args, const std::filesystem::path& log,
                         std::string* why) {
  Wait();
  pid_ = -1;
  code_.reset();
  if (args.empty()) {
    *why = "there is no program to run";
    return false;
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: both streams then share one file offset, so neither overwrites the
  // other's text.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    *why = engine::Str("'", args.front(), "' did not start (", std::strerror(failed), ")");
    return false;
  }
  pid_ = pid;
  return true;
}

std::optional<int> ChildProcess::Poll() {
  if (pid_ <= 0 || code_) return code_;
  int status = 0;
  // With WNOHANG a result of 0 means the child still runs, and code_ stays empty.
  pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == pid_) code_ = CodeOf(status);
  else if (done < 0 && errno != EINTR) code_ = -1;
  return code_;
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  while (!code_) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, 0);
    if (done == pid_) code_ = CodeOf(status);
    else if (done < 0 && errno != EINTR) code_ = -1;
  }
  return *code_;
}

std::filesystem::path ChildProcess::Self() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec);
}

}  // namespace cindral::app
