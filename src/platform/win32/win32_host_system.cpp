// The host system of the Win32 layer: the tick count, the program's own path,
// and text files through the Win32 file API. Lines are read straight from the
// file (the file position is left just after the line), so a file is always
// read as it is now, whatever other handles wrote or emptied meanwhile.
#include <algorithm>

#include "platform/win32/win32_host_system.h"

namespace tarn::platform::win32 {

namespace {

constexpr DWORD read_chunk = 512;

void step_back(HANDLE h, LONG bytes) {
  if (bytes > 0) SetFilePointer(h, -bytes, nullptr, FILE_CURRENT);
}

// Only plain files are text files: not a device such as CON or NUL, nor a pipe.
HANDLE plain_file(HANDLE h) {
  if (h == INVALID_HANDLE_VALUE) return h;
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    return INVALID_HANDLE_VALUE;
  }
  return h;
}

}  // namespace

std::uint32_t Win32HostSystem::tick_count() { return GetTickCount(); }

std::string Win32HostSystem::program_path() {
  if (!shared_.hooks.program_path.empty()) return shared_.hooks.program_path;
  // Long enough for any path the system gives, not the 254 of a fixed field.
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::string Win32HostSystem::start_directory() {
  const std::string path = program_path();
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileHandle Win32HostSystem::open_file_for_reading(const std::string& path) {
  if (path.empty()) return no_file;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  h = plain_file(h);
  return h == INVALID_HANDLE_VALUE ? no_file : files_.add({h, false});
}

FileHandle Win32HostSystem::create_file_for_writing(const std::string& path) {
  if (path.empty()) return no_file;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  h = plain_file(h);
  return h == INVALID_HANDLE_VALUE ? no_file : files_.add({h, true});
}

// A write the file system takes only in part (a full disk) is undone: the
// file is cut back to where it began, so it never ends inside a line.
bool Win32HostSystem::write_file(FileHandle handle, std::string_view bytes) {
  File* f = files_.find(handle);
  if (!f || !f->writable) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!WriteFile(f->handle, bytes.data() + done, n, &wrote, nullptr) || wrote == 0) break;
    done += wrote;
  }
  if (done == bytes.size()) return true;
  LARGE_INTEGER back{};
  back.QuadPart = -static_cast<LONGLONG>(done);
  if (SetFilePointerEx(f->handle, back, nullptr, FILE_CURRENT)) SetEndOfFile(f->handle);
  return false;
}

bool Win32HostSystem::read_file_line(FileHandle handle, std::string& line, std::size_t keep) {
  line.clear();
  File* f = files_.find(handle);
  if (!f) return false;
  char buffer[read_chunk];
  bool read_any = false;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(f->handle, buffer, read_chunk, &got, nullptr) || got == 0) return read_any;
    read_any = true;
    for (DWORD i = 0; i < got; ++i) {
      const char c = buffer[i];
      if (c != '\r' && c != '\n') {
        if (line.size() < keep) line += c;
        continue;
      }
      DWORD used = i + 1;
      if (c == '\r') {
        if (used < got) {
          if (buffer[used] == '\n') ++used;
        } else {
          // The CR ended the chunk: an LF right after it belongs to it.
          char next = 0;
          DWORD one = 0;
          if (ReadFile(f->handle, &next, 1, &one, nullptr) && one == 1 && next != '\n') step_back(f->handle, 1);
        }
      }
      step_back(f->handle, static_cast<LONG>(got - used));
      return true;
    }
  }
}

bool Win32HostSystem::file_at_end(FileHandle handle) {
  File* f = files_.find(handle);
  if (!f) return true;
  char c = 0;
  DWORD got = 0;
  if (!ReadFile(f->handle, &c, 1, &got, nullptr) || got == 0) return true;
  step_back(f->handle, 1);
  return false;
}

void Win32HostSystem::close_file(FileHandle handle) {
  File f;
  if (files_.remove(handle, f)) CloseHandle(f.handle);
}

void Win32HostSystem::close_all_files() {
  files_.close_all([](File& f) { CloseHandle(f.handle); });
}

std::int64_t Win32HostSystem::file_size(FileHandle handle) {
  File* f = files_.find(handle);
  LARGE_INTEGER size{};
  if (!f || !GetFileSizeEx(f->handle, &size)) return -1;
  return size.QuadPart;
}

bool Win32HostSystem::read_file_at(FileHandle handle, std::int64_t offset, std::size_t length, std::string& out) {
  out.clear();
  File* f = files_.find(handle);
  LARGE_INTEGER at{};
  at.QuadPart = offset;
  if (!f || offset < 0 || !SetFilePointerEx(f->handle, at, nullptr, FILE_BEGIN)) return false;
  out.resize(length);
  std::size_t done = 0;
  while (done < length) {
    DWORD got = 0;
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(length - done, 1u << 20));
    if (!ReadFile(f->handle, out.data() + done, n, &got, nullptr) || got == 0) break;
    done += got;
  }
  out.resize(done);
  return done > 0 || length == 0;
}

}  // namespace tarn::platform::win32
