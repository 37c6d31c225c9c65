// A script's lines and words as the runner reads them, with where each word
// lies in the file, so that a finding can point at it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn::check {

// The characters of a line the runner reads: its line source delivers at most
// 254 characters with the line break, and the break's two are then removed.
constexpr std::size_t kept_line_characters = 252;

struct Word {
  std::string_view text;  // trimmed of blanks and tabs, as the splitter stores it
  int column = 0;         // 0-based column in the line as written
};

struct ScriptLine {
  std::string_view raw;      // the line as written, without its line break
  std::string_view cleaned;  // leading blanks and tabs removed, cut as the runner cuts it
  int indent = 0;            // the column at which cleaned starts
  // Every blank-separated field, not only the sixteen the runner stores;
  // two blanks give an empty word, as they do for the runner.
  std::vector<Word> words;

  std::string_view word(std::size_t k) const { return k < words.size() ? words[k].text : std::string_view(); }
  // The column of word k, or the end of the line for a word it does not have.
  int column_of(std::size_t k) const;
  // The text of the line from word k to its end, as statements that read the
  // rest of a line take it.
  std::string_view rest_from(std::size_t k) const;
};

// Lines end in LF, CR LF or a lone CR, as they do for the runner. The views
// point into text, which must outlive the result.
std::vector<ScriptLine> split_script(std::string_view text);

// The fields of a cleaned text by the splitter's rule: only the blank separates.
std::vector<Word> split_fields(std::string_view cleaned, int first_column);

// The characters the runner counts for a script: line ends as CR LF.
std::size_t runner_characters(std::string_view text);

}  // namespace tarn::check
