// How tarn run writes a message box: one output line, [CAPTION] TEXT, with
// CR, LF and backslash escaped so that a box is always one line. The tests of
// both window layers write the boxes they see the same way.
#pragma once

#include <string>

namespace tarn::tool {

inline std::string box_line(const std::string& caption, const std::string& text) {
  std::string line = "[" + caption + "] ";
  for (char c : text) {
    switch (c) {
      case '\r': line += "\\r"; break;
      case '\n': line += "\\n"; break;
      case '\\': line += "\\\\"; break;
      default: line += c;
    }
  }
  return line;
}

}  // namespace tarn::tool
