#include "engine/line_source.h"

#include <algorithm>
#include <cstring>

namespace tarn::engine {

const std::string LineTable::empty_;

std::string& LineTable::slot(int index) {
  const auto i = static_cast<std::size_t>(index < 0 ? 0 : index);
  if (i >= slots_.size()) slots_.resize(i + 1);
  return slots_[i];
}

const std::string& LineTable::slot(int index) const {
  const auto i = static_cast<std::size_t>(index < 0 ? 0 : index);
  return i < slots_.size() ? slots_[i] : empty_;
}

void StatementWords::clear() {
  for (auto& w : word) w.clear();
  count = 0;
}

namespace {
bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// Overwrites target with text without the general replace path of assign.
void copy_into(std::string& target, std::string_view text) {
  target.resize(text.size());
  if (!text.empty()) std::memcpy(target.data(), text.data(), text.size());
}
}  // namespace

std::string_view trim_blanks(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && is_blank_or_tab(text[b])) ++b;
  while (e > b && is_blank_or_tab(text[e - 1])) --e;
  return text.substr(b, e - b);
}

void clean_line(std::string_view delivered, std::string& out) {
  if (delivered.size() >= 2) delivered.remove_suffix(2);
  std::size_t b = 0;
  while (b < delivered.size() && is_blank_or_tab(delivered[b])) ++b;
  out.assign(delivered.substr(b));
}

bool equals_upper(std::string_view word, std::string_view upper_text) {
  if (word.size() != upper_text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (upper_ascii(word[i]) != upper_text[i]) return false;
  }
  return true;
}

// Runs for every executed line: one pass over the text, and words are
// overwritten in place rather than emptied first.
void split_text(std::string_view text, StatementWords& words) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  int k = 0;
  int blanks = 0;
  for (; k < stored_words; ++k) {
    const char* blank = start;
    while (blank < end && *blank != ' ') ++blank;  // words are short: a plain loop beats memchr
    if (blank == end) blank = nullptr;
    // A blank in the first column gives no positive end: the word runs to the end.
    if (blank == begin) blank = nullptr;
    auto w = trim_blanks(std::string_view(start, static_cast<std::size_t>((blank ? blank : end) - start)));
    if (w.size() > word_field) w = w.substr(0, word_field);
    copy_into(words.word[static_cast<std::size_t>(k)], w);
    if (!blank) {
      ++k;
      break;
    }
    ++blanks;
    start = blank + 1;
  }
  if (k == stored_words) blanks += static_cast<int>(std::count(start, end, ' '));
  for (; k < word_slots; ++k) {
    std::string& w = words.word[static_cast<std::size_t>(k)];
    if (!w.empty()) w.clear();
  }
  words.count = blanks + 1;
}

std::string_view first_field(std::string_view text) {
  return trim_blanks(text.substr(0, text.find(' ')));
}

TwoFields scan_fields(std::string_view text) {
  TwoFields f;
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0) {
    f.first = trim_blanks(text);
    if (blank == std::string_view::npos) return f;
  } else {
    f.first = trim_blanks(text.substr(0, blank));
  }
  // The second field starts after exactly one blank past the first field's raw text.
  const std::size_t raw_end = blank == 0 ? text.size() : blank;
  const std::size_t start = raw_end + 1;
  if (start >= text.size()) return f;
  const std::size_t stop = text.find(' ', start);
  f.second = trim_blanks(text.substr(start, (stop == std::string_view::npos ? text.size() : stop) - start));
  return f;
}

}  // namespace tarn::engine
