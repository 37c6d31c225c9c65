/*
 * Asks the system for the running program's path and keeps its directory, and looks for a
 * companion file in two places relative to a tool's path.
 */
#include "own_path.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace tarn::tool {

std::filesystem::path own_directory() {
#ifdef _WIN32
  char path[MAX_PATH * 4] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  // A result that fills the buffer means the path was cut short, so it counts as unknown.
  if (n == 0 || n >= sizeof path) return {};
  return std::filesystem::path(path).parent_path();
#else
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
#endif
}

std::string installed_near(const std::string& tool_path, const std::string& name) {
  const std::filesystem::path bin = std::filesystem::path(tool_path).parent_path();
  std::error_code ec;
  for (const std::filesystem::path& place : {bin / name, bin.parent_path() / "share" / "tarn" / name}) {
    if (std::filesystem::is_regular_file(place, ec)) return place.string();
  }
  return {};
}

}  // namespace tarn::tool
