// Text files of the headless layer, on the host's files.
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

FileHandle HeadlessLayer::add_file(std::FILE* stream, bool writable) {
  // A failed fopen arrives here as null and becomes no_file, without using up a handle.
  if (!stream) return no_file;
  const FileHandle handle = next_file_++;
  files_[handle] = {stream, writable};
  return handle;
}

HeadlessLayer::OpenFile* HeadlessLayer::file(FileHandle handle) {
  auto it = files_.find(handle);
  return it == files_.end() ? nullptr : &it->second;
}

FileHandle HeadlessLayer::open_file_for_reading(const std::string& path) {
  return path.empty() ? no_file : add_file(std::fopen(path.c_str(), "rb"), false);
}

FileHandle HeadlessLayer::create_file_for_writing(const std::string& path) {
  // Empties an existing file; the handle can be read as well as written.
  return path.empty() ? no_file : add_file(std::fopen(path.c_str(), "w+b"), true);
}

bool HeadlessLayer::write_file(FileHandle handle, std::string_view bytes) {
  OpenFile* f = file(handle);
  if (!f || !f->writable) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), f->stream) == bytes.size();
}

bool HeadlessLayer::read_file_line(FileHandle handle, std::string& line) {
  line.clear();
  OpenFile* f = file(handle);
  if (!f) return false;
  int c = std::fgetc(f->stream);
  // End of file before any character means no line is left; an empty line still returns true, with
  // empty text.
  if (c == EOF) return false;
  while (c != EOF && c != '\r' && c != '\n') {
    line += static_cast<char>(c);
    c = std::fgetc(f->stream);
  }
  if (c == '\r') {
    // CR LF counts as one line end, so "a\r\nb" gives "a", then "b". After a lone CR the character
    // read goes back, as it starts the next line.
    const int next = std::fgetc(f->stream);
    if (next != '\n' && next != EOF) std::ungetc(next, f->stream);
  }
  return true;
}

bool HeadlessLayer::file_at_end(FileHandle handle) {
  OpenFile* f = file(handle);
  if (!f) return true;
  // Takes one character and puts it back, so the next read still gets it.
  const int c = std::fgetc(f->stream);
  if (c == EOF) return true;
  std::ungetc(c, f->stream);
  return false;
}

void HeadlessLayer::close_file(FileHandle handle) {
  auto it = files_.find(handle);
  if (it == files_.end()) return;
  // Closed before the erase, which invalidates the iterator that leads to the stream.
  std::fclose(it->second.stream);
  files_.erase(it);
}

void HeadlessLayer::close_all_files() {
  for (auto& [handle, f] : files_) std::fclose(f.stream);
  files_.clear();
}

}  // namespace tarn::platform::headless
