// The host system of the headless layer: the clock, the program's paths, and
// text files on the host's files. They behave as the runner's files do on
// Windows, so scripts see the same on both layers:
// - a written line is in the file at once: other handles read it, and nothing
//   waits for a close to reach the disk;
// - a file open for writing shares only reading, so a second writer of the
//   same file is refused (and the file is not emptied); readers share both;
// - reading goes on past an earlier end when the file has grown since;
// - only plain files open: a folder, device or pipe is no text file;
// - the handle of a closed file is given to the next file opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/headless/headless_host_system.h"

namespace tarn::platform::headless {

namespace {

enum class PathIs { missing, plain_file, other };

PathIs what_is(const std::string& path, struct stat& info) {
  if (::stat(path.c_str(), &info) != 0) return PathIs::missing;
  return S_ISREG(info.st_mode) ? PathIs::plain_file : PathIs::other;
}

bool same_file(int fd, const struct stat& info) {
  struct stat open_info {};
  return ::fstat(fd, &open_info) == 0 && open_info.st_dev == info.st_dev && open_info.st_ino == info.st_ino;
}

constexpr std::size_t read_chunk = 4096;

}  // namespace

// More of the file into the buffer; false at its end or on a read error.
bool HeadlessHostSystem::fill_ahead(OpenFile& f) {
  f.ahead.resize(read_chunk);
  f.ahead_at = 0;
  ssize_t got = 0;
  do {
    got = ::read(f.fd, f.ahead.data(), read_chunk);
  } while (got < 0 && errno == EINTR);
  f.ahead.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return got > 0;
}

// The descriptor back at the reading position, the buffer dropped: what
// comes next (a write, another handle emptying the file) sees the file as
// the script's reading left it.
void HeadlessHostSystem::give_back_ahead(OpenFile& f) {
  const std::size_t unread = f.ahead.size() - f.ahead_at;
  if (unread > 0) ::lseek(f.fd, -static_cast<off_t>(unread), SEEK_CUR);
  f.ahead.clear();
  f.ahead_at = 0;
}

std::uint32_t HeadlessHostSystem::tick_count() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string HeadlessHostSystem::confined(const std::string& path) const {
  if (file_root_.empty()) return path;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return name.empty() || name == "." || name == ".." ? std::string() : file_root_ + name;
}

FileHandle HeadlessHostSystem::open_file_for_reading(const std::string& name) {
  struct stat info {};
  const std::string path = confined(name);
  if (path.empty() || what_is(path, info) != PathIs::plain_file) return no_file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  return fd < 0 ? no_file : files_.add({fd, false, name, {}, 0});
}

FileHandle HeadlessHostSystem::create_file_for_writing(const std::string& name) {
  struct stat info {};
  const std::string path = confined(name);
  if (path.empty()) return no_file;
  const PathIs is = what_is(path, info);
  if (is == PathIs::other) return no_file;
  if (is == PathIs::plain_file) {
    for (const auto& [handle, f] : files_) {
      if (f.writable && same_file(f.fd, info)) return no_file;
    }
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return no_file;
  const FileHandle handle = files_.add({fd, true, name, {}, 0});
  if (is == PathIs::missing) return handle;
  // Other handles of the emptied file read it as it is now.
  for (auto& [other, f] : files_) {
    if (other != handle && same_file(f.fd, info)) give_back_ahead(f);
  }
  return handle;
}

// One write a call in the usual case. A write the file system takes only in
// part is undone, so the file never ends inside it, and the file is named
// for tarn run to report.
bool HeadlessHostSystem::write_file(FileHandle handle, std::string_view bytes) {
  OpenFile* f = files_.find(handle);
  if (!f || !f->writable) return false;
  if (!f->ahead.empty()) give_back_ahead(*f);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(f->fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done == bytes.size()) return true;
  const off_t start = ::lseek(f->fd, -static_cast<off_t>(done), SEEK_CUR);
  if (start >= 0) static_cast<void>(::ftruncate(f->fd, start));
  if (std::find(files_cut_short_.begin(), files_cut_short_.end(), f->path) == files_cut_short_.end()) {
    files_cut_short_.push_back(f->path);
  }
  return false;
}

namespace {

// The first CR or LF: a plain loop, quicker than a search for either of a set
// on the short lines a script reads.
std::size_t line_break_in(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

}  // namespace

bool HeadlessHostSystem::read_file_line(FileHandle handle, std::string& line, std::size_t keep) {
  line.clear();
  OpenFile* f = files_.find(handle);
  if (!f) return false;
  if (f->ahead_at == f->ahead.size() && !fill_ahead(*f)) return false;
  for (;;) {
    const std::string_view rest = std::string_view(f->ahead).substr(f->ahead_at);
    const std::size_t end = line_break_in(rest);
    const std::string_view part = rest.substr(0, end);
    if (line.size() < keep) line.append(part.substr(0, keep - line.size()));
    if (end == std::string_view::npos) {
      f->ahead_at = f->ahead.size();
      if (!fill_ahead(*f)) return true;  // the last line, without a line end
      continue;
    }
    f->ahead_at += end + 1;
    if (rest[end] == '\r') {
      // An LF right after the CR belongs to it, even in the next chunk.
      if (f->ahead_at == f->ahead.size() && !fill_ahead(*f)) return true;
      if (f->ahead[f->ahead_at] == '\n') ++f->ahead_at;
    }
    return true;
  }
}

bool HeadlessHostSystem::file_at_end(FileHandle handle) {
  OpenFile* f = files_.find(handle);
  if (!f) return true;
  return f->ahead_at == f->ahead.size() && !fill_ahead(*f);
}

void HeadlessHostSystem::close_file(FileHandle handle) {
  OpenFile f;
  if (files_.remove(handle, f)) ::close(f.fd);
}

void HeadlessHostSystem::close_all_files() {
  files_.close_all([](OpenFile& f) { ::close(f.fd); });
}

std::int64_t HeadlessHostSystem::file_size(FileHandle handle) {
  OpenFile* f = files_.find(handle);
  struct stat info {};
  if (!f || ::fstat(f->fd, &info) != 0) return -1;
  return info.st_size;
}

// Reading goes on after these bytes: the descriptor is left there.
bool HeadlessHostSystem::read_file_at(FileHandle handle, std::int64_t offset, std::size_t length, std::string& out) {
  out.clear();
  OpenFile* f = files_.find(handle);
  if (!f || offset < 0) return false;
  f->ahead.clear();
  f->ahead_at = 0;
  if (::lseek(f->fd, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
  out.resize(length);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = ::read(f->fd, out.data() + done, length - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  return done > 0 || length == 0;
}

}  // namespace tarn::platform::headless
