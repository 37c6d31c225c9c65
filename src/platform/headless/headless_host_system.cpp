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
#include <sys/stat.h>

#include <chrono>

#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

namespace {

enum class PathIs { missing, plain_file, other };

PathIs what_is(const std::string& path, struct stat& info) {
  if (::stat(path.c_str(), &info) != 0) return PathIs::missing;
  return S_ISREG(info.st_mode) ? PathIs::plain_file : PathIs::other;
}

bool same_file(std::FILE* stream, const struct stat& info) {
  struct stat open_info {};
  return ::fstat(::fileno(stream), &open_info) == 0 && open_info.st_dev == info.st_dev &&
         open_info.st_ino == info.st_ino;
}

// Drops what a stream has read ahead, keeping its position, so that it reads
// the file as it is now (after another handle emptied it).
void forget_read_ahead(std::FILE* stream) { std::fseek(stream, 0, SEEK_CUR); }

}  // namespace

std::uint32_t HeadlessLayer::tick_count() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string HeadlessLayer::confined(const std::string& path) const {
  if (file_root_.empty()) return path;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return name.empty() || name == "." || name == ".." ? std::string() : file_root_ + name;
}

FileHandle HeadlessLayer::open_file_for_reading(const std::string& name) {
  struct stat info {};
  const std::string path = confined(name);
  if (path.empty() || what_is(path, info) != PathIs::plain_file) return no_file;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  return stream ? files_.add({stream, false}) : no_file;
}

FileHandle HeadlessLayer::create_file_for_writing(const std::string& name) {
  struct stat info {};
  const std::string path = confined(name);
  if (path.empty()) return no_file;
  const PathIs is = what_is(path, info);
  if (is == PathIs::other) return no_file;
  if (is == PathIs::plain_file) {
    for (const auto& [handle, f] : files_) {
      if (f.writable && same_file(f.stream, info)) return no_file;
    }
  }
  std::FILE* stream = std::fopen(path.c_str(), "w+b");
  if (!stream) return no_file;
  const FileHandle handle = files_.add({stream, true});
  if (is == PathIs::missing) return handle;
  for (const auto& [other, f] : files_) {
    if (other != handle && same_file(f.stream, info)) forget_read_ahead(f.stream);
  }
  return handle;
}

bool HeadlessLayer::write_file(FileHandle handle, std::string_view bytes) {
  OpenFile* f = files_.find(handle);
  if (!f || !f->writable) return false;
  // Writing follows reading on the same stream only after a seek; the flush
  // puts the bytes into the file now rather than at the close.
  std::fseek(f->stream, 0, SEEK_CUR);
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f->stream) == bytes.size();
  return std::fflush(f->stream) == 0 && whole;
}

bool HeadlessLayer::read_file_line(FileHandle handle, std::string& line) {
  line.clear();
  OpenFile* f = files_.find(handle);
  if (!f) return false;
  std::clearerr(f->stream);
  int c = std::fgetc(f->stream);
  if (c == EOF) return false;
  while (c != EOF && c != '\r' && c != '\n') {
    line += static_cast<char>(c);
    c = std::fgetc(f->stream);
  }
  if (c == '\r') {
    const int next = std::fgetc(f->stream);
    if (next != '\n' && next != EOF) std::ungetc(next, f->stream);
  }
  return true;
}

bool HeadlessLayer::file_at_end(FileHandle handle) {
  OpenFile* f = files_.find(handle);
  if (!f) return true;
  std::clearerr(f->stream);
  const int c = std::fgetc(f->stream);
  if (c == EOF) return true;
  std::ungetc(c, f->stream);
  return false;
}

void HeadlessLayer::close_file(FileHandle handle) {
  OpenFile f;
  if (files_.remove(handle, f)) std::fclose(f.stream);
}

void HeadlessLayer::close_all_files() {
  files_.close_all([](OpenFile& f) { std::fclose(f.stream); });
}

std::int64_t HeadlessLayer::file_size(FileHandle handle) {
  OpenFile* f = files_.find(handle);
  if (!f) return -1;
  const long here = std::ftell(f->stream);
  if (std::fseek(f->stream, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f->stream);
  std::fseek(f->stream, here, SEEK_SET);
  return size;
}

bool HeadlessLayer::read_file_at(FileHandle handle, std::int64_t offset, std::size_t length, std::string& out) {
  out.clear();
  OpenFile* f = files_.find(handle);
  if (!f || offset < 0 || std::fseek(f->stream, static_cast<long>(offset), SEEK_SET) != 0) return false;
  out.resize(length);
  const std::size_t got = std::fread(out.data(), 1, length, f->stream);
  out.resize(got);
  return got > 0 || length == 0;
}

}  // namespace tarn::platform::headless
