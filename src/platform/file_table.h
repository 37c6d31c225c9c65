// The open files of a layer by handle. A handle is the smallest positive one
// not in use, so the handle of a closed file goes to the next file opened,
// as the window system's do: a variable that kept a closed handle reaches
// whichever file took it over.
#pragma once

#include <map>

#include "platform/layer_types.h"

namespace tarn::platform {

template <class File>
class FileTable {
 public:
  FileHandle add(File file) {
    FileHandle handle = 1;
    for (auto it = files_.begin(); it != files_.end() && it->first == handle; ++it) ++handle;
    files_.emplace(handle, std::move(file));
    return handle;
  }
  File* find(FileHandle handle) {
    auto it = files_.find(handle);
    return it == files_.end() ? nullptr : &it->second;
  }
  // Gives the file back so the caller closes it; false when not open.
  bool remove(FileHandle handle, File& file) {
    auto it = files_.find(handle);
    if (it == files_.end()) return false;
    file = std::move(it->second);
    files_.erase(it);
    return true;
  }
  template <class Close>
  void close_all(Close close) {
    for (auto& [handle, f] : files_) close(f);
    files_.clear();
  }
  auto begin() { return files_.begin(); }
  auto end() { return files_.end(); }

 private:
  std::map<FileHandle, File> files_;
};

}  // namespace tarn::platform
