// The files tarn.exe writes, on Windows: the same promises as on Linux (the
// old file or the whole new one, nothing left behind by a failure, only
// regular writable files replaced) with the Win32 file API. Windows has no
// mode bits to keep; a file's read-only attribute is its "no write permission".
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "output_file.h"

namespace tarn::tool {

namespace {

namespace fs = std::filesystem;

std::string system_message(DWORD error) {
  char text[512] = {};
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                 sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '.')) s.pop_back();
  return s.empty() ? "error " + std::to_string(error) : s;
}

// Whether the output may be replaced or created; why not when it may not.
bool resolve(const std::string& output, std::string& why) {
  const DWORD attributes = GetFileAttributesA(output.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return true;
    why = system_message(error);
    return false;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    why = "it is a directory";
    return false;
  }
  // A device (NUL, COM1, a pipe) answers too, but is no file on a disk.
  HANDLE h = CreateFileA(output.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    if (type != FILE_TYPE_DISK) {
      why = "it is a device, not a regular file";
      return false;
    }
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    why = "it is read-only";
    return false;
  }
  return true;
}

// A new file in dir under a short name: ".tarn-" and six letters or digits.
int create_temporary(const fs::path& dir, fs::path& temp, std::string& why) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand pick(seed());
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = ".tarn-";
    for (int i = 0; i < 6; ++i) name += letters[pick() % (sizeof letters - 1)];
    temp = dir / name;
    const int fd = ::_open(temp.string().c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                           _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) why = std::strerror(errno);
      return fd;
    }
  }
  why = std::strerror(EEXIST);
  return -1;
}

bool identity_of(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const BOOL got = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  return got != 0;
}

}  // namespace

bool check_output(const std::string& path, std::string& why) { return resolve(path, why); }

bool write_output(const std::string& path, unsigned, const FillOutput& fill, std::string& why) {
  if (!resolve(path, why)) return false;
  const fs::path target = path;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::path temp;
  const int fd = create_temporary(dir, temp, why);
  if (fd < 0) return false;
  bool ok = fill(fd, why);
  if (ok && ::_commit(fd) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  if (::_close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  if (ok && !MoveFileExA(temp.string().c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    why = system_message(GetLastError());
    ok = false;
  }
  if (!ok) DeleteFileA(temp.string().c_str());
  return ok;
}

bool write_all(int fd, std::string_view bytes, std::string& why) {
  while (!bytes.empty()) {
    const int n = ::_write(fd, bytes.data(), static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30)));
    if (n <= 0) {
      why = std::strerror(n < 0 ? errno : EIO);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool write_output(const std::string& path, unsigned new_mode, std::string_view bytes, std::string& why) {
  return write_output(path, new_mode, [bytes](int fd, std::string& w) { return write_all(fd, bytes, w); }, why);
}

// One file when the volume and the file index agree.
bool same_file(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION x{}, y{};
  return identity_of(a, x) && identity_of(b, y) && x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
         x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}

// The file a standard stream is redirected to, by its identity; the console
// by its device names.
const char* standard_stream_named(const std::string& path) {
  struct Stream {
    DWORD handle;
    const char* name;
  };
  static constexpr Stream streams[] = {{STD_OUTPUT_HANDLE, "standard output"}, {STD_ERROR_HANDLE, "standard error"}};
  if (_stricmp(path.c_str(), "CON") == 0 || _stricmp(path.c_str(), "CONOUT$") == 0) return "standard output";
  BY_HANDLE_FILE_INFORMATION named{};
  if (!identity_of(path, named)) return nullptr;
  for (const Stream& s : streams) {
    BY_HANDLE_FILE_INFORMATION open{};
    HANDLE h = GetStdHandle(s.handle);
    if (h && h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &open) &&
        open.dwVolumeSerialNumber == named.dwVolumeSerialNumber && open.nFileIndexHigh == named.nFileIndexHigh &&
        open.nFileIndexLow == named.nFileIndexLow) {
      return s.name;
    }
  }
  return nullptr;
}

}  // namespace tarn::tool
