// A script file as the runner takes it. tarn build and tarn run refuse the
// same files with the same messages, so a script that runs is one that builds.
#pragma once

#include <string>

namespace tarn::tool {

// The script with every line end made CR LF, or false with why (the message
// after "PATH: "): unreadable, holding a zero byte, or longer than the
// runner's script buffer.
bool load_script(const std::string& path, std::string& text, std::string& why);

}  // namespace tarn::tool
