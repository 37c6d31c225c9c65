// The host system of the Win32 layer: the tick count, the program's own path,
// and text files through the Win32 file API.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_table.h"
#include "platform/host_system.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

// Callers hold FileHandle values; the native handles stay in files_. A handle not found there
// fails to read or write, counts as at its end and has size -1.
class Win32HostSystem final : public HostSystem {
 public:
  explicit Win32HostSystem(Win32Shared& shared) : shared_(shared) {}
  // A File entry has no destructor that closes its HANDLE, so this must run while files_ still
  // exists.
  ~Win32HostSystem() override { close_all_files(); }
  Win32HostSystem(const Win32HostSystem&) = delete;
  Win32HostSystem& operator=(const Win32HostSystem&) = delete;

  std::uint32_t tick_count() override;
  std::string start_directory() override;
  std::string program_path() override;
  FileHandle open_file_for_reading(const std::string& path) override;
  FileHandle create_file_for_writing(const std::string& path) override;
  bool write_file(FileHandle file, std::string_view bytes) override;
  using HostSystem::read_file_line;
  // Characters beyond keep are read but dropped: with keep 3, "abcdef" gives "abc" and the next
  // call starts on the next line. An empty line returns true.
  bool read_file_line(FileHandle file, std::string& line, std::size_t keep) override;
  bool file_at_end(FileHandle file) override;
  void close_file(FileHandle file) override;
  void close_all_files() override;
  std::int64_t file_size(FileHandle file) override;
  // Moves the position read_file_line continues from.
  bool read_file_at(FileHandle file, std::int64_t offset, std::size_t length, std::string& out) override;

 private:
  struct File {
    HANDLE handle = INVALID_HANDLE_VALUE;
    // True for created files; write_file refuses the others.
    bool writable = false;
  };
  Win32Shared& shared_;
  FileTable<File> files_;
};

}  // namespace tarn::platform::win32
