// A statement row's syntax notation, read into tokens, and the words of a
// line matched against it: what the checker, signature help and hover share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/script_lines.h"

namespace tarn::check {

enum class ArgKind {
  literal,  // a word that must appear exactly
  number,
  numvar,
  intvar,
  strvar,
  lstrvar,
  filevar,
  var,
  newvar,
  label,
  text,  // the rest of the line
  expr,  // the rest of the line
  condition,  // the rest of the line
  style,
  imagekind,  // the fixed words of one statement's own, like style
  openmode,
  fontflag,
  kind,
  key,
  word,
};

// Kinds that take the rest of the line, whatever its blanks.
bool takes_rest(ArgKind k);

struct SyntaxToken {
  ArgKind kind = ArgKind::word;
  std::string_view name;  // the literal's word, or the argument's name
  std::string_view notation;  // the token as written in the row, for signatures
  std::size_t offset = 0;     // where notation starts in the row's string
  std::vector<SyntaxToken> group;  // an optional group's tokens
  bool optional = false;
  bool repeats = false;
};

struct Syntax {
  std::string_view keyword;
  std::vector<SyntaxToken> tokens;  // after the keyword
};

// Notation: blank-separated tokens, token 0 the keyword; "NAME" literal,
// "name:kind" an argument, "[ ... ]" an optional group, a trailing "..." a
// repeat of the token or group before it.
Syntax parse_syntax(std::string_view notation);

struct WordMatch {
  std::size_t word = 0;  // index in the line's words
  const SyntaxToken* token = nullptr;
};

enum class MatchProblem { missing, wrong_case, wrong_literal, extra };

struct MatchIssue {
  MatchProblem problem;
  std::size_t word = 0;  // the word concerned (for missing: where it would be)
  const SyntaxToken* token = nullptr;
};

struct SyntaxMatch {
  std::vector<WordMatch> words;
  std::vector<MatchIssue> issues;
};

// Matches words first..end of the line against the tokens. Trailing empty
// words (blanks at the end of a line) count as absent.
SyntaxMatch match_syntax(const Syntax& s, const ScriptLine& line, std::size_t first = 1);

// The argument token that word k of a line would fill, or nullptr.
const SyntaxToken* token_for_word(const Syntax& s, const ScriptLine& line, std::size_t k, std::size_t first = 1);

}  // namespace tarn::check
