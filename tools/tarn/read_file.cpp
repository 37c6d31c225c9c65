#include "read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Windows has no sockets in its file system.
#ifndef S_ISSOCK
#define S_ISSOCK(mode) false
#endif

namespace tarn::tool {

const char* non_regular_kind(unsigned mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

namespace {

// Why a file of this mode is not read; empty when it is.
std::string refusal_for(unsigned mode) {
  const char* kind = non_regular_kind(mode);
  if (!kind) return {};
  if (S_ISDIR(mode)) return "is a directory";
  return std::string("is not a regular file (it is ") + kind + ")";
}

std::string too_large(const FileKind& kind) {
  return "has more than " + std::to_string(kind.limit) + " bytes, the most tarn reads of " + kind.name;
}

std::string cannot_read(int error) { return std::string("cannot be read (") + std::strerror(error) + ")"; }

// What was opened may differ from what was looked at; it is checked again.
bool read_open_file(int fd, const FileKind& kind, std::string& bytes, std::string& why) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = cannot_read(errno);
    return false;
  }
  if (std::string refused = refusal_for(info.st_mode); !refused.empty()) {
    why = refused;
    return false;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kind.limit) {
    why = too_large(kind);
    return false;
  }
  // Read up to one byte more than the bound, which tells a file that grew
  // since from one that fits; room is made as the bytes come.
  const std::size_t most = kind.limit + 1;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t done = 0;
  while (done < most) {
    if (done == bytes.size()) bytes.resize(std::min(most, bytes.size() * 2));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = cannot_read(errno);
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > kind.limit) {
    why = too_large(kind);
    return false;
  }
  bytes.resize(done);
  return true;
}

}  // namespace

bool read_whole(const std::string& path, const FileKind& kind, std::string& bytes, std::string& why) {
  // Looked at before it is opened: opening a device or a FIFO can block or
  // have effects of its own.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    why = errno == ENOENT ? "does not exist" : cannot_read(errno);
    return false;
  }
  if (std::string refused = refusal_for(info.st_mode); !refused.empty()) {
    why = refused;
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = cannot_read(errno);
    return false;
  }
  const bool ok = read_open_file(fd, kind, bytes, why);
  ::close(fd);
  return ok;
}

}  // namespace tarn::tool
