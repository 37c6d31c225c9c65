/*
 * Replaces an output file as a whole: the content goes into a temporary file in the target's
 * directory and is renamed over the target once complete, so a failure leaves the old file in
 * place. Links are followed first, and an existing target must be a writable regular file.
 * check_output runs that part alone, for a refusal before any work, and write_output repeats it.
 * Further functions tell whether two paths lead to one file, or a path to the process's standard
 * output or error.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "read_file.h"

namespace tarn::tool {

namespace {

namespace fs = std::filesystem;

struct Target {
  fs::path path;       // the file to replace: the output, or what its links lead to
  bool exists = false;
  // Holds the file type bits as well as the permissions, and has meaning only when exists is true.
  unsigned mode = 0;   // of the existing file
};

std::string system_error(int error) { return std::strerror(error); }

// A system call's outcome: false with why from errno when it failed.
bool succeeded(bool done, std::string& why) {
  // errno is read at once, before another call can change it.
  if (!done) why = system_error(errno);
  return done;
}

// Follows the output's symbolic links to the file they lead to, which may
// not exist yet (a link to a program still to be built).
bool follow_links(const std::string& output, Target& target, std::string& why) {
  fs::path p = output;
  // The bound ends a circle of links such as a to b to a, which is reported as ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        why = system_error(errno);
        return false;
      }
      target.path = p;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      target.path = p;
      target.exists = true;
      target.mode = info.st_mode;
      return true;
    }
    std::error_code ec;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) {
      why = ec.message();
      return false;
    }
    // A relative link counts from the directory that holds it: out/a leading to ../b becomes
    // out/../b.
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  why = system_error(ELOOP);
  return false;
}

bool resolve(const std::string& output, Target& target, std::string& why) {
  if (!follow_links(output, target, why)) return false;
  if (!target.exists) return true;
  if (const char* kind = non_regular_kind(target.mode)) {
    why = S_ISDIR(target.mode) ? std::string("it is a directory") : std::string("it is ") + kind + ", not a regular file";
    return false;
  }
  // The mode bits are tested as well because access lets root write to a file that has no write
  // bit.
  if ((target.mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0) {
    why = "it is read-only";
    return false;
  }
  return true;
}

unsigned less_umask(unsigned mode) {
  // The mask can be read only by setting it, so it is put back at once. The caller needs it
  // because fchmod, unlike open, does not apply it: 0777 under a mask of 022 gives 0755.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mode & ~static_cast<unsigned>(mask);
}

// A new file in dir under a name short enough for any directory that can
// hold the output: ".tarn-" and six letters or digits.
int create_temporary(int dir, std::string& name, std::string& why) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand pick(seed());
  for (int tries = 0; tries < 100; ++tries) {
    name = ".tarn-";
    for (int i = 0; i < 6; ++i) name += letters[pick() % (sizeof letters - 1)];
    // O_EXCL makes a name already in use fail with EEXIST, which leads to another try; any other
    // error ends the search. Only the owner has access until the final mode is set.
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) why = system_error(errno);
      return fd;
    }
  }
  why = system_error(EEXIST);
  return -1;
}

// The content into a temporary file beside the target, then renamed over it.
bool write_beside(int dir, const std::string& name, unsigned mode, const FillOutput& fill, std::string& why) {
  std::string temp;
  const int fd = create_temporary(dir, temp, why);
  if (fd < 0) return false;
  // The mode is set and the data forced to disk before the rename, so the final name never shows a
  // half-made file. The chain stops at the first failure and keeps its reason.
  bool ok = fill(fd, why) && succeeded(::fchmod(fd, mode) == 0, why) && succeeded(::fsync(fd) == 0, why);
  // A failed close is reported only if nothing failed earlier.
  if (::close(fd) != 0 && ok) ok = succeeded(false, why);
  ok = ok && succeeded(::renameat(dir, temp.c_str(), dir, name.c_str()) == 0, why);
  if (!ok) ::unlinkat(dir, temp.c_str(), 0);
  return ok;
}

}  // namespace

bool check_output(const std::string& path, std::string& why) {
  Target target;
  return resolve(path, target, why);
}

bool write_output(const std::string& path, unsigned new_mode, const FillOutput& fill, std::string& why) {
  Target target;
  if (!resolve(path, target, why)) return false;
  // A bare name such as out.exe has no parent path.
  const fs::path dir_path = target.path.has_parent_path() ? target.path.parent_path() : fs::path(".");
  // Creation, rename and removal all go through this descriptor, so they stay in one directory
  // even if its path changes meanwhile.
  const int dir = ::open(dir_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    why = system_error(errno);
    return false;
  }
  const unsigned mode = target.exists ? (target.mode & 07777) : less_umask(new_mode);
  const bool ok = write_beside(dir, target.path.filename().string(), mode, fill, why);
  ::close(dir);
  return ok;
}

bool write_all(int fd, std::string_view bytes, std::string& why) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so EIO stands in.
      why = system_error(n < 0 ? errno : EIO);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool write_output(const std::string& path, unsigned new_mode, std::string_view bytes, std::string& why) {
  return write_output(path, new_mode, [bytes](int fd, std::string& w) { return write_all(fd, bytes, w); }, why);
}

// Device and inode together identify a file through any links. A path that cannot be examined
// gives false, even when both names are equal.
bool same_file(const std::string& a, const std::string& b) {
  struct stat x {};
  struct stat y {};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

namespace {

// The names a process has for its own descriptor fd, whatever they lead to.
bool names_descriptor(const std::string& path, int fd) {
  const std::string n = std::to_string(fd);
  const fs::path p = fs::path(path).lexically_normal();
  const std::string names[] = {"/dev/fd/" + n, "/proc/self/fd/" + n, "/proc/thread-self/fd/" + n,
                               "/proc/" + std::to_string(::getpid()) + "/fd/" + n};
  for (const std::string& name : names) {
    if (p == fs::path(name)) return true;
  }
  return fd == 1 ? p == "/dev/stdout" : fd == 2 && p == "/dev/stderr";
}

bool is_descriptor_file(const std::string& path, int fd) {
  // The names are tried first, as they match even when the descriptor is closed and fstat fails.
  if (names_descriptor(path, fd)) return true;
  struct stat open_file {};
  struct stat named {};
  // Finds redirection: with output sent to out.txt, the path out.txt is the same file as
  // descriptor 1.
  return ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
         open_file.st_ino == named.st_ino;
}

}  // namespace

const char* standard_stream_named(const std::string& path) {
  if (is_descriptor_file(path, 1)) return "standard output";
  if (is_descriptor_file(path, 2)) return "standard error";
  return nullptr;
}

}  // namespace tarn::tool
