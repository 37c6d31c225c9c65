#include "read_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarn::tool {

bool read_whole(const std::string& path, std::string& bytes, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    why = "does not exist";
    return false;
  }
  if (fs::is_directory(path, ec)) {
    why = "is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "cannot be read";
    return false;
  }
  return true;
}

}  // namespace tarn::tool
