// The host system of the headless layer: the clock, the program's paths,
// and text files on the host's files, behaving as the runner's files do on
// Windows (headless_host_system.cpp says how).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_table.h"
#include "platform/host_system.h"

namespace tarn::platform::headless {

class HeadlessHostSystem final : public HostSystem {
 public:
  HeadlessHostSystem() = default;
  ~HeadlessHostSystem() override { close_all_files(); }
  HeadlessHostSystem(const HeadlessHostSystem&) = delete;
  HeadlessHostSystem& operator=(const HeadlessHostSystem&) = delete;

  std::uint32_t tick_count() override;
  std::string start_directory() override { return start_directory_; }
  std::string program_path() override { return program_path_; }
  FileHandle open_file_for_reading(const std::string& path) override;
  FileHandle create_file_for_writing(const std::string& path) override;
  bool write_file(FileHandle file, std::string_view bytes) override;
  using HostSystem::read_file_line;
  bool read_file_line(FileHandle file, std::string& line, std::size_t keep) override;
  bool file_at_end(FileHandle file) override;
  void close_file(FileHandle file) override;
  void close_all_files() override;
  std::int64_t file_size(FileHandle file) override;
  bool read_file_at(FileHandle file, std::int64_t offset, std::size_t length, std::string& out) override;

  void set_start_directory(std::string directory) { start_directory_ = std::move(directory); }
  void set_program_path(std::string path) { program_path_ = std::move(path); }
  // Every file a script names becomes the file of that name directly in this
  // directory (ending in '/'), whatever folders the name gives: for running
  // scripts nobody has read, as the fuzz target does.
  void confine_files_to(std::string directory) { file_root_ = std::move(directory); }
  // The files, by the names the script gave, where a write failed part-way
  // (and was undone), in the order it happened; each named once.
  const std::vector<std::string>& files_cut_short() const { return files_cut_short_; }

 private:
  // A file on its descriptor, whose position is the handle's one position
  // for reading and writing, as on Windows. Lines are read through a buffer
  // of what was read ahead; the descriptor's position is brought back to
  // the reading position only when a write or a whole-file read follows.
  struct OpenFile {
    int fd = -1;
    bool writable = false;
    std::string path;
    std::string ahead;         // read from the file, not yet taken
    std::size_t ahead_at = 0;  // where the untaken part of ahead starts
  };
  static bool fill_ahead(OpenFile& f);
  static void give_back_ahead(OpenFile& f);
  std::string confined(const std::string& path) const;

  std::string program_path_;
  std::string start_directory_ = "./";
  std::string file_root_;
  FileTable<OpenFile> files_;
  std::vector<std::string> files_cut_short_;
};

}  // namespace tarn::platform::headless
