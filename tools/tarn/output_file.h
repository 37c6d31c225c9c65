// The files tarn writes: a built program, a screenshot, a window state.
//
// An output is written beside its place under a short temporary name and
// renamed over it, so it is either the old file or the whole new one, and a
// failed write leaves nothing behind. An output that exists must be a
// regular file that may be written: a device, FIFO, socket or directory is
// refused, and so is a read-only file. A symbolic link is followed and its
// target replaced; the link itself stays. A replaced file keeps its mode; a
// new one gets the given mode less the umask.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarn::tool {

constexpr unsigned program_mode = 0777;  // a built program runs
constexpr unsigned data_mode = 0666;

// Writes the whole content to an open file; false with why on failure.
using FillOutput = std::function<bool(int fd, std::string& why)>;

// Whether path may be written as an output; false with why ("it is a FIFO,
// not a regular file"). Done before the work whose result it will hold.
bool check_output(const std::string& path, std::string& why);

bool write_output(const std::string& path, unsigned new_mode, const FillOutput& fill, std::string& why);
bool write_output(const std::string& path, unsigned new_mode, std::string_view bytes, std::string& why);

// Writes all of bytes to fd; false with why.
bool write_all(int fd, std::string_view bytes, std::string& why);

// Whether a and b are one existing file (links followed).
bool same_file(const std::string& a, const std::string& b);

// "standard output" or "standard error" when path names one of them
// (/dev/stdout, /proc/self/fd/2, or the file either is redirected to);
// null otherwise. Such an output is refused: the rename would take the
// message-box lines away, and a pipe cannot be replaced at all.
const char* standard_stream_named(const std::string& path);

}  // namespace tarn::tool
