#include "check/script_lines.h"

namespace tarn::check {

namespace {

bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s, int& shift) {
  std::size_t b = 0;
  while (b < s.size() && is_blank_or_tab(s[b])) ++b;
  std::size_t e = s.size();
  while (e > b && is_blank_or_tab(s[e - 1])) --e;
  shift = static_cast<int>(b);
  return s.substr(b, e - b);
}

}  // namespace

int ScriptLine::column_of(std::size_t k) const {
  if (k < words.size()) return words[k].column;
  return static_cast<int>(raw.size());
}

std::string_view ScriptLine::rest_from(std::size_t k) const {
  if (k >= words.size()) return {};
  const auto start = static_cast<std::size_t>(words[k].column - indent);
  return start <= cleaned.size() ? cleaned.substr(start) : std::string_view();
}

std::vector<Word> split_fields(std::string_view cleaned, int first_column) {
  std::vector<Word> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = cleaned.find(' ', start);
    const std::size_t end = blank == std::string_view::npos ? cleaned.size() : blank;
    int shift = 0;
    const std::string_view field = trim(cleaned.substr(start, end - start), shift);
    words.push_back({field, first_column + static_cast<int>(start) + shift});
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return words;
}

std::vector<ScriptLine> split_script(std::string_view text) {
  std::vector<ScriptLine> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find_first_of("\r\n", start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    ScriptLine line;
    line.raw = text.substr(start, end - start);
    std::size_t b = 0;
    while (b < line.raw.size() && is_blank_or_tab(line.raw[b])) ++b;
    line.indent = static_cast<int>(b);
    // The cut counts from the line's first character, before the indent goes.
    const std::size_t kept = line.raw.size() < kept_line_characters ? line.raw.size() : kept_line_characters;
    line.cleaned = b < kept ? line.raw.substr(b, kept - b) : std::string_view();
    line.words = split_fields(line.cleaned, line.indent);
    lines.push_back(std::move(line));
    if (last) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    if (start == text.size()) break;  // a final line break starts no line of its own
  }
  return lines;
}

std::size_t runner_characters(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      n += 2;
      ++i;
    } else {
      n += (text[i] == '\r' || text[i] == '\n') ? 2 : 1;
    }
  }
  return n;
}

}  // namespace tarn::check
