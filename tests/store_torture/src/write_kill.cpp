/*
 * Forks a child that runs a piece of work under ptrace and counts its file-changing system calls
 * as they are entered. The parent resumes the child from stop to stop and passes ordinary signals
 * on. At the chosen call it kills the child before the kernel carries that call out. The outcome,
 * tracing trouble included, comes back in a TracedRun.
 */
#include "write_kill.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace torture {

namespace {

bool one_of(unsigned long long nr, std::initializer_list<long> calls) {
  for (long call : calls) {
    // A call the platform lacks is -1 here; the sign test keeps its cast to a huge unsigned number
    // out of the comparison.
    if (call >= 0 && nr == static_cast<unsigned long long>(call)) return true;
  }
  return false;
}

#ifndef SYS_open
constexpr long SYS_open = -1;
#endif
#ifndef SYS_creat
constexpr long SYS_creat = -1;
#endif
#ifndef SYS_rename
constexpr long SYS_rename = -1;
#endif
#ifndef SYS_link
constexpr long SYS_link = -1;
#endif
#ifndef SYS_unlink
constexpr long SYS_unlink = -1;
#endif
#ifndef SYS_mkdir
constexpr long SYS_mkdir = -1;
#endif
#ifndef SYS_rmdir
constexpr long SYS_rmdir = -1;
#endif
#ifndef SYS_sendfile
constexpr long SYS_sendfile = -1;
#endif

bool creates(unsigned long long flags) { return (flags & (O_CREAT | O_TRUNC)) != 0; }

bool changes_files(const __ptrace_syscall_info& info) {
  const auto nr = info.entry.nr;
  const auto* args = info.entry.args;
  // The first argument is the descriptor, so 3 and above count, whatever kind of file is behind
  // them.
  if (one_of(nr, {SYS_write, SYS_writev, SYS_pwrite64, SYS_pwritev, SYS_pwritev2})) return args[0] > 2;
  // The flags are the third argument of openat but the second of open. An open that neither
  // creates nor truncates is not counted.
  if (nr == SYS_openat) return creates(args[2]);
  if (nr == static_cast<unsigned long long>(SYS_open) && SYS_open >= 0) return creates(args[1]);
  return one_of(nr, {SYS_creat, SYS_rename, SYS_renameat, SYS_renameat2, SYS_link, SYS_linkat, SYS_unlink, SYS_unlinkat,
                     SYS_mkdir, SYS_mkdirat, SYS_rmdir, SYS_truncate, SYS_ftruncate, SYS_fallocate, SYS_fsync,
                     SYS_fdatasync, SYS_sync_file_range, SYS_copy_file_range, SYS_sendfile});
}

std::string failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

TracedRun run_until_write(int kill_at, const std::function<void()>& body) {
  TracedRun run;
  pid_t child = ::fork();
  if (child < 0) {
    run.problem = failed("fork");
    return run;
  }
  if (child == 0) {
    // The child asks to be traced and then stops itself, so the parent can set its options before
    // `body` makes its first call.
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
    ::raise(SIGSTOP);
    // Leaving by _exit afterwards skips the exit handlers and the stdio buffers the child copied
    // from its parent.
    body();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    run.problem = "the child did not stop to be traced";
    return run;
  }
  // TRACESYSGOOD adds 0x80 to the signal of a system-call stop, which the loop relies on; EXITKILL
  // takes the child down if the parent dies.
  if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    run.problem = failed("ptrace");
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
  }
  run.traced = true;
  int signal = 0;
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) {
      run.problem = failed("ptrace");
      break;
    }
    signal = 0;
    if (::waitpid(child, &status, 0) != child) {
      run.problem = failed("waitpid");
      break;
    }
    if (WIFEXITED(status)) {
      run.finished = WEXITSTATUS(status) == 0;
      if (!run.finished) run.problem = "the child exited with status " + std::to_string(WEXITSTATUS(status));
      return run;
    }
    if (WIFSIGNALED(status)) {
      run.problem = "the child died of signal " + std::to_string(WTERMSIG(status));
      return run;
    }
    // Without the 0x80 mark this is a signal meant for the child. It is handed over at the next
    // resume, or the child would not receive it.
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
      run.problem = failed("PTRACE_GET_SYSCALL_INFO");
      break;
    }
    // A system call stops the child on entry and again on exit; counting entries alone makes one
    // write count once.
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || !changes_files(info)) continue;
    // With `kill_at` 3, two changes go through and the third does not happen. 0 matches nothing,
    // as the count is at least 1 here.
    if (++run.writes == kill_at) {
      run.killed = true;
      break;
    }
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return run;
}

}  // namespace torture
