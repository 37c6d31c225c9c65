// How tarn run writes a message box: one output line, [CAPTION] TEXT, with
// CR, LF and backslash escaped in both so that a box is always one line. The
// tests of both window layers write the boxes they see the same way.
#pragma once

#include <string>
#include <string_view>

namespace tarn::tool {

// The escapes of a box line; false for a character that stands for itself.
inline bool append_box_escape(std::string& to, char c) {
  switch (c) {
    case '\r': to += "\\r"; return true;
    case '\n': to += "\\n"; return true;
    case '\\': to += "\\\\"; return true;
    default: return false;
  }
}

inline std::string box_line(std::string_view caption, std::string_view text) {
  std::string line = "[";
  for (char c : caption) {
    if (!append_box_escape(line, c)) line += c;
  }
  line += "] ";
  for (char c : text) {
    if (!append_box_escape(line, c)) line += c;
  }
  return line;
}

}  // namespace tarn::tool
