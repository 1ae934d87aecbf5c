#pragma once
// Runs part of a test as an ordinary user, where file permissions hold: root may write a read-only
// file, so a test run as root does that part in a child process that has given root up.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace test_support {

// nobody:nogroup on Debian.
inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// Gives root up for good; a no-op for an ordinary user. False when that failed.
inline bool become_ordinary_user() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kOrdinaryGroup) == 0 && ::setuid(kOrdinaryUser) == 0;
}

// Runs `body` with its expectations in a child process as an ordinary user. Its failures are printed
// where they happen and fail the test here.
inline void as_ordinary_user(const std::function<void()>& body) {
  std::fflush(nullptr);
  pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    if (!become_ordinary_user()) {
      std::fprintf(stderr, "cannot give root up\n");
      std::_Exit(2);
    }
    body();
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as an ordinary user failed (status " << status << "), see above";
}

}  // namespace test_support
