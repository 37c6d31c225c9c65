/*
 * Turns script text into words and keeps a slot for each line, so that a line run again need not
 * be split again. Cleaning drops the line end and leading blanks, PreparedLine::split records
 * where each word lies in its own copy of the text, and make copies a single word out into a
 * string. The field scanners at the end read the first fields without a full split.
 */
#include "engine/line_source.h"

#include <algorithm>
#include <cstring>

namespace tarn::engine {

const std::string StatementWords::empty_;
PreparedLine StatementWords::nothing_;

// Untouched entries share unfetched_, so growing an empty table to index 4 gives five pointers but
// one new Slot. Slots are held by pointer, which keeps a returned reference valid when the table
// grows again.
LineTable::Slot& LineTable::grow(std::size_t i) {
  if (i >= table_.size()) table_.resize(i + 1, &unfetched_);
  if (table_[i] == &unfetched_) {
    slots_.push_back(std::make_unique<Slot>());
    table_[i] = slots_.back().get();
  }
  return *table_[i];
}

namespace {
bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && is_blank_or_tab(text[b])) ++b;
  while (e > b && is_blank_or_tab(text[e - 1])) --e;
  return text.substr(b, e - b);
}

void clean_line(std::string_view delivered, std::string& out) {
  // The last two characters go unchecked, so the CR LF must still be on the line; a shorter text
  // is kept whole.
  if (delivered.size() >= 2) delivered.remove_suffix(2);
  std::size_t b = 0;
  while (b < delivered.size() && is_blank_or_tab(delivered[b])) ++b;
  out.assign(delivered.substr(b));
}

void clean_in_place(std::string& line) {
  if (line.size() >= 2) line.resize(line.size() - 2);
  std::size_t b = 0;
  while (b < line.size() && is_blank_or_tab(line[b])) ++b;
  if (b) line.erase(0, b);
}

bool equals_upper(std::string_view word, std::string_view upper_text) {
  if (word.size() != upper_text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (upper_ascii(word[i]) != upper_text[i]) return false;
  }
  return true;
}

void PreparedLine::make(std::size_t i) const {
  const Span sp = spans[i];
  word_text_[i].assign(text.data() + sp.start, sp.length);
  made_ |= 1u << i;
}

void StatementWords::split(std::string_view text) {
  own_.split(text);
  take(own_);
}

// Runs once per text of a line: one pass over the text, recording where each
// word lies, cut to its field. A field holds no blank, so only tabs are
// trimmed, except when a blank in the first column makes the whole line word 0.
void PreparedLine::split(std::string_view cleaned) {
  text.assign(cleaned.data(), cleaned.size());
  spans = {};
  made_ = 0;
  // Has to be cleared: choose_routine leaves run alone for an empty line or a comment, and the
  // previous text's routine would run instead.
  run = nullptr;
  guarded = nullptr;
  then_part.reset();
  form_owner = nullptr;
  form.reset();
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto span_of = [begin](const char* b, const char* e) {
    const auto length = static_cast<std::size_t>(e - b);
    return Span{static_cast<std::uint32_t>(b - begin),
                static_cast<std::uint32_t>(length < word_field ? length : word_field)};
  };
  std::size_t k = 0;
  int blanks = 0;
  if (begin != end && *begin == ' ') {
    const std::string_view whole = trim_blanks(text);
    spans[k++] = span_of(whole.data(), whole.data() + whole.size());
    blanks = static_cast<int>(std::count(begin, end, ' '));
  } else {
    const char* p = begin;
    for (;;) {
      const char* b = p;
      while (p != end && *p != ' ') ++p;
      const char* e = p;
      while (b != e && *b == '\t') ++b;
      while (e != b && e[-1] == '\t') --e;
      // Two blanks in a row give an empty word: A, blank, blank, B becomes three words with the
      // middle one empty.
      spans[k++] = span_of(b, e);
      if (p == end) break;
      ++blanks;
      ++p;
      // The spans are full here, so the remaining blanks are only counted. The count can therefore
      // exceed stored_words and is no bound for indexing spans.
      if (k == stored_words) {
        blanks += static_cast<int>(std::count(p, end, ' '));
        break;
      }
    }
  }
  count = blanks + 1;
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
  // For "SUB X Y" the second field starts at 4 and stops at 5, giving X. After a leading blank,
  // start lies past the end and the second field stays empty.
  const std::size_t start = raw_end + 1;
  if (start >= text.size()) return f;
  const std::size_t stop = text.find(' ', start);
  f.second = trim_blanks(text.substr(start, (stop == std::string_view::npos ? text.size() : stop) - start));
  return f;
}

}  // namespace tarn::engine
