// Lines fetched from the SourceEditor, cleaned, and split into statement words.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::platform {
class WindowLayer;
}

namespace tarn::engine {

constexpr std::size_t line_field = 254;   // characters a line slot holds
constexpr std::size_t word_field = 255;   // characters a word slot holds
constexpr int word_slots = 17;            // words 0..16
constexpr int stored_words = 16;          // the splitter fills words 0..15

// One slot per line index, holding the cleaned text as last fetched.
class LineTable {
 public:
  std::string& slot(int index);
  const std::string& slot(int index) const;

 private:
  std::vector<std::string> slots_;
  static const std::string empty_;
};

struct StatementWords {
  std::array<std::string, word_slots> word{};
  int count = 0;  // blanks in the line plus one; not limited

  const std::string& operator[](int k) const { return word[static_cast<std::size_t>(k)]; }
  void clear();
};

// Remove blanks and tabs at both ends.
std::string_view trim_blanks(std::string_view text);

// A delivered line without its CR LF and leading blanks and tabs, into out.
void clean_line(std::string_view delivered, std::string& out);

constexpr char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Whether word, upper-cased, is exactly upper_text.
bool equals_upper(std::string_view word, std::string_view upper_text);

// Splits a cleaned line into words the way every statement sees them.
void split_text(std::string_view text, StatementWords& words);

// The first field of a line (text before the first blank), trimmed.
std::string_view first_field(std::string_view text);

// The two fields that the subroutine search and the binding scans read from a
// line that still has its leading blanks.
struct TwoFields {
  std::string_view first;
  std::string_view second;
};
TwoFields scan_fields(std::string_view text);

}  // namespace tarn::engine
