// Lines fetched from the SourceEditor, cleaned, and split into statement words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::engine {

constexpr std::size_t word_field = 255;   // characters a word slot holds
constexpr int word_slots = 17;            // words 0..16
constexpr int stored_words = 16;          // the splitter fills words 0..15

// One slot per line index, holding the cleaned text as last fetched.
class LineTable {
 public:
  // Inline: the run loop asks for the current line's slot several times a line.
  std::string& slot(int index) {
    const auto i = static_cast<std::size_t>(index < 0 ? 0 : index);
    return i < slots_.size() ? slots_[i] : grow(i);
  }
  const std::string& slot(int index) const;

 private:
  std::string& grow(std::size_t i);
  std::vector<std::string> slots_;
  static const std::string empty_;
};

// The words of the line being executed. Splitting runs for every executed
// line but most statements read only a few words, so a split records where
// each word lies and a word's text is made the first time it is read.
class StatementWords {
 public:
  const std::string& operator[](int k) const {
    const auto i = static_cast<std::size_t>(k);
    if (!(ready_ >> i & 1u)) make(i);
    return text_[i];
  }
  // The word without making its text: for a quick look such as the dispatch.
  std::string_view view(int k) const {
    const Span s = spans_[static_cast<std::size_t>(k)];
    return {line_.data() + s.start, s.length};
  }
  int count() const { return count_; }

  // Fills words 0 to 15 from a cleaned line; the rest are empty.
  void split(std::string_view text);
  // Every word empty (the count as well).
  void clear();
  void clear_word(int k);

 private:
  struct Span {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };
  void make(std::size_t i) const;

  std::string line_;
  std::array<Span, word_slots> spans_{};
  std::size_t filled_ = 0;  // spans from here on are empty
  int count_ = 0;           // blanks in the line plus one; not limited
  mutable std::array<std::string, word_slots> text_{};
  mutable std::uint32_t ready_ = 0;  // bit k: text_[k] holds word k
};

// Remove blanks and tabs at both ends.
std::string_view trim_blanks(std::string_view text);

// A delivered line without its CR LF and leading blanks and tabs, into out.
void clean_line(std::string_view delivered, std::string& out);
// The same on a line already in its slot.
void clean_in_place(std::string& line);

constexpr char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Whether word, upper-cased, is exactly upper_text.
bool equals_upper(std::string_view word, std::string_view upper_text);

// Splits a cleaned line into words the way every statement sees them.
inline void split_text(std::string_view text, StatementWords& words) { words.split(text); }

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
