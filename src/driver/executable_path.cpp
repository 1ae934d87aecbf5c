/*
 * Resolves the Linux link /proc/self/exe and turns a failed read into an empty path.
 */
#include "driver/executable_path.h"

#include <system_error>

namespace driver {

std::filesystem::path executable_path() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

}  // namespace driver
