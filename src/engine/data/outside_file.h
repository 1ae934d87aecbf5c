#pragma once
// Reading a file from outside (a script, a scene or template file): a regular file, no larger than a
// bound. Anything else is refused with what it is, before a byte is read: a FIFO would block the run
// until a writer came, and /dev/zero never ends.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// The contents of `path`, or nothing with `*error` saying why ("it is a directory, not a regular file").
std::optional<std::string> read_outside_file(const std::string& path, std::size_t max_bytes, std::string* error);

// "4 MB", "512 KB", "100 bytes".
std::string byte_size_text(std::size_t bytes);

}  // namespace engine
