// Where this tool's own program file is, to find the programs installed
// beside it (the runner, tarn.exe).
#pragma once

#include <filesystem>
#include <string>

namespace tarn::tool {

// The directory holding this program's file; empty when it cannot be told.
std::filesystem::path own_directory();

// The file NAME that came with the tool at tool_path: beside it (a build
// tree, the Windows zip), else where an installation puts it (PREFIX/bin/tarn
// and PREFIX/share/tarn/NAME); empty when neither is there.
std::string installed_near(const std::string& tool_path, const std::string& name);

}  // namespace tarn::tool
