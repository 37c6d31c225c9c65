/*
 * Cuts a control's text into lines and answers line counts and line texts from that cut. Both
 * queries work on the text passed in and keep nothing between calls, so they agree as long as they
 * get the same text and kind.
 */
#include "platform/headless/controls/edit_lines.h"

#include <vector>

namespace tarn::platform::headless {

namespace {

// Both views point into the caller's text or a literal, so a Line must not outlive that text.
struct Line {
  std::string_view text;
  std::string_view end;  // the break after it
};

// The length of the break at i, 0 when there is none.
std::size_t break_at(std::string_view text, std::size_t i, bool rich) {
  // The pair is tested first, or a rich edit would count CR LF as two breaks.
  if (text.compare(i, 2, "\r\n") == 0) return 2;
  if (text[i] == '\n') return 1;
  return rich && text[i] == '\r' ? 1 : 0;
}

std::vector<Line> split(std::string_view text, bool rich) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = break_at(text, i, rich);
    if (n == 0) {
      ++i;
      continue;
    }
    lines.push_back({text.substr(start, i - start), text.substr(i, n)});
    i += n;
    start = i;
  }
  // The rest goes in even when empty: "a\r\n" gives two lines, "" gives one.
  lines.push_back({text.substr(start), rich ? "\r\n" : ""});
  return lines;
}

}  // namespace

int edit_line_count(std::string_view text, EditKind kind) {
  if (!kind.multi_line) return 1;
  return static_cast<int>(split(text, kind.rich).size());
}

std::string edit_line(std::string_view text, EditKind kind, int index, int max_length) {
  if (index < 0) index = 0;
  if (!kind.multi_line && !kind.rich) return std::string(text.substr(0, static_cast<std::size_t>(max_length)));
  const std::vector<Line> lines = split(kind.multi_line ? text : text.substr(0, text.find_first_of("\r\n")), kind.rich);
  if (index >= static_cast<int>(lines.size())) return {};
  std::string line(lines[index].text);
  // The break counts towards max_length: "ab" with a limit of 3 comes back as "ab\r".
  if (kind.rich) line += lines[index].end;
  if (line.size() > static_cast<std::size_t>(max_length)) line.resize(static_cast<std::size_t>(max_length));
  return line;
}

}  // namespace tarn::platform::headless
