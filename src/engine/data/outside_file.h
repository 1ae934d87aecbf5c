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

// Nothing when `path` may be written as a file named from outside (it is absent or a regular file),
// else why not ("it is a FIFO, not a regular file"): checked before a run, so a run is not played to
// an end that cannot be kept.
std::optional<std::string> unwritable_outside_file(const std::string& path);
// Writes `text` to `path`, made if absent. Anything but a regular file is refused as above, before a
// byte is written and without waiting for a FIFO's reader; a write or close that fails (a full disk)
// is an error too.
bool write_outside_file(const std::string& path, const std::string& text, std::string* error);

// "4 MB", "512 KB", "100 bytes".
std::string byte_size_text(std::size_t bytes);

}  // namespace engine
