// A script file as the runner takes it. tarn build and tarn run refuse the
// same files with the same messages, so a script that runs is one that builds.
#pragma once

#include <string>
#include <string_view>

namespace tarn::tool {

// The script with every line end made CR LF, or false with why (the message
// after "PATH: "): unreadable, holding a zero byte (but for one at its very
// end, as the runner's host window saves a script), or longer than the
// runner's script buffer.
bool load_script(const std::string& path, std::string& text, std::string& why);

// The same checks on a script's bytes already read.
bool check_script(std::string_view bytes, std::string& text, std::string& why);

}  // namespace tarn::tool
