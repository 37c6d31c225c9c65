// Reading the files tarn is given, with a reason a user can act on. Only
// regular files are read, and only up to a bound, so a device, a FIFO or an
// endless file is refused at once instead of blocking or filling memory.
#pragma once

#include <cstddef>
#include <string>

#include "host/startup.h"

namespace tarn::tool {

// The bounds, in bytes. A script with more bytes than the runner holds
// characters, and the zero byte its host window saves behind them, can never
// fit (line ends only grow when made CR LF).
constexpr std::size_t script_file_limit = host::max_script_characters + 1;
constexpr std::size_t events_file_limit = 64 * 1024 * 1024;
constexpr std::size_t runner_file_limit = 64 * 1024 * 1024;

struct FileKind {
  std::size_t limit;  // bytes
  const char* name;   // for the message: "a script", "an events file", "a runner"
};

constexpr FileKind script_file{script_file_limit, "a script"};
constexpr FileKind events_file{events_file_limit, "an events file"};
constexpr FileKind runner_file{runner_file_limit, "a runner"};
// tarn check reads a script over the runner's size too, to say so; a bound
// stays, as for every file.
constexpr FileKind script_check_file{4 * 1024 * 1024, "a script"};

// What a file that is not a regular one is, for messages: "a directory",
// "a FIFO", ...; nullptr for a regular file.
const char* non_regular_kind(unsigned mode);

// The whole file, or false with why: "does not exist", "is a directory",
// "is not a regular file (it is a FIFO)", "has more than N bytes, ...",
// "cannot be read (...)".
bool read_whole(const std::string& path, const FileKind& kind, std::string& bytes, std::string& why);

}  // namespace tarn::tool
