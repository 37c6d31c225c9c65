// Reading the files tarn is given, with a reason a user can act on.
#pragma once

#include <string>

namespace tarn::tool {

// The whole file, or false with why: "does not exist", "is a directory",
// "cannot be read".
bool read_whole(const std::string& path, std::string& bytes, std::string& why);

}  // namespace tarn::tool
