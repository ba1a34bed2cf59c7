/*
 * Starts a program with its output streams sent to files in a temporary folder, then polls for its
 * end. HasEnded collects the exit status and keeps it; Wait and Terminate rest on that, and the
 * destructor goes through Terminate.
 */
#include "support/child_process.hpp"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/fail.hpp"

namespace tresses {

bool Eventually(const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + seconds(90);
  while (!done()) {
    if (steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // posix_spawnp finds the end of the arguments by this null.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const auto& [stream, name] : {std::pair(STDOUT_FILENO, "out"), {STDERR_FILENO, "err"}})
    posix_spawn_file_actions_addopen(&files, stream, (_streams.Path() / name).c_str(), O_WRONLY | O_CREAT,
                                     0600);
  const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) Fail("cannot start {}", command[0]);
}

ChildProcess::~ChildProcess() { Terminate(); }

bool ChildProcess::HasEnded() {
  int status = 0;
  // Once collected, the id may be given to another process, so a stored code prevents a second
  // waitpid. Death by signal 9 gives 128 + 9 = 137.
  if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id)
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return _exitCode.has_value();
}

int ChildProcess::Wait() {
  while (!Eventually([&] { return HasEnded(); })) kill(_id, SIGKILL);
  return *_exitCode;
}

int ChildProcess::Terminate() {
  // A child that has been collected gets no signal, as its id may no longer be its own.
  if (!HasEnded()) kill(_id, SIGTERM);
  return Wait();
}

}  // namespace tresses
