#pragma once
// Where the running program is, for what a packaged game keeps beside it (assets, modules).
#include <filesystem>

namespace driver {

// The program's own file; empty where the system cannot say.
std::filesystem::path executable_path();

}  // namespace driver
