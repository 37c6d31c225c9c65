// What the program needs of the system beside windows: text files, whole
// files, the tick count, the program's own path and directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/layer_types.h"

namespace tarn::platform {

class HostSystem {
 public:
  virtual ~HostSystem() = default;

  // Milliseconds since some start, wrapping at 2^32.
  virtual std::uint32_t tick_count() = 0;
  // The program's directory, with its trailing separator.
  virtual std::string start_directory() = 0;
  // The full path of the program's own file.
  virtual std::string program_path() = 0;

  // Text files. Opening reports failure only as no_file; the other operations
  // do nothing on no_file or a handle that is not open. The handle of a
  // closed file is given to the next file opened (file_table.h).
  // An existing plain file, read access, shared for reading and writing.
  virtual FileHandle open_file_for_reading(const std::string& path) = 0;
  // Created, or emptied if it exists; read and write access, shared for reading.
  virtual FileHandle create_file_for_writing(const std::string& path) = 0;
  // False when nothing could be written (not open, or open for reading only),
  // or when the file system took only part of the bytes (a full disk): the
  // file is then cut back to where the write began, so that it holds a write
  // whole or not at all. What was written is in the file at once, for every
  // other handle too.
  virtual bool write_file(FileHandle file, std::string_view bytes) = 0;
  // The characters up to the next CR LF, lone CR or lone LF, without it. At
  // most keep of them are kept; the rest of the line is read and dropped, so
  // a line of any length takes no more room than that. False at the end of
  // the file or when nothing can be read.
  virtual bool read_file_line(FileHandle file, std::string& line, std::size_t keep) = 0;
  bool read_file_line(FileHandle file, std::string& line) { return read_file_line(file, line, SIZE_MAX); }
  virtual bool file_at_end(FileHandle file) = 0;
  virtual void close_file(FileHandle file) = 0;
  // Called when the program ends: whatever was written is in the files.
  virtual void close_all_files() = 0;

  // Whole files, for the runner's own payload and the host's Open command.
  // The size in bytes, or -1 when the handle is not open.
  virtual std::int64_t file_size(FileHandle file) = 0;
  // Up to length bytes from offset into out; false when nothing could be read.
  // Line reading goes on from where this left off.
  virtual bool read_file_at(FileHandle file, std::int64_t offset, std::size_t length, std::string& out) = 0;
};

}  // namespace tarn::platform
