// Where this tool's own program file is, to find the programs installed
// beside it (the runner, tarn.exe).
#pragma once

#include <filesystem>

namespace tarn::tool {

// The directory holding this program's file; empty when it cannot be told.
std::filesystem::path own_directory();

}  // namespace tarn::tool
