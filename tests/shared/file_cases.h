// Script cases of the file statements, in a form any window layer's harness
// runs: make an empty folder, put the files of `before` into it, declare and
// set the string variables of `strings`, run the script, then compare the
// message boxes, the exit, the files in the folder and the variables.
// "{dir}" in a text stands for the folder with its trailing separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn::test {

struct NamedText {
  std::string name;  // a file in the folder, or a variable
  std::string text;  // its bytes, or its value
};

struct FileCase {
  const char* name;
  std::string script;
  std::vector<NamedText> strings;  // string variables set before the run
  std::vector<NamedText> before;   // files in the folder before the run
  std::vector<std::string> boxes;  // "[CAPTION] TEXT" lines
  int exit = 0;
  std::vector<NamedText> after;    // files that must hold exactly these bytes
  std::vector<std::string> absent;  // files that must not exist
  std::vector<NamedText> values;   // string or long-string variables after the run
};

// The rows, grouped by what they show.
std::vector<FileCase> file_writing_cases();
std::vector<FileCase> file_reading_cases();
std::vector<FileCase> file_sharing_cases();
std::vector<FileCase> file_ending_cases();
std::vector<FileCase> file_message_cases();

// text with every "{dir}" replaced by folder.
inline std::string in_folder(std::string_view text, std::string_view folder) {
  constexpr std::string_view mark = "{dir}";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(mark, from)) != std::string_view::npos; from = at + mark.size()) {
    out += text.substr(from, at - from);
    out += folder;
  }
  out += text.substr(from);
  return out;
}

}  // namespace tarn::test
