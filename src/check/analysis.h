// A script read once without running it: its lines, declarations, labels,
// bindings and every name's uses, and the checker's findings. The language
// server answers every request from one of these.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "check/script_lines.h"
#include "check/syntax.h"
#include "data/variables.h"
#include "engine/registry.h"

namespace tarn::check {

using data::VarKind;

std::string_view kind_name(VarKind k);

struct Declaration {
  std::string name;
  VarKind kind = VarKind::number;
  int line = 0;
  int column = 0;
  int array_count = -1;  // elements name.0 .. name.(count-1); -1 for no array
};

enum class SymbolKind { variable, label, binding };

// A name as written at a place: a declaration, a use, a SUB line or a GOSUB.
struct Occurrence {
  SymbolKind kind = SymbolKind::variable;
  std::string name;  // for an array element, the array's declared name
  int line = 0;
  int column = 0;
  int length = 0;
  bool defines = false;  // a declaration or the SUB line itself
};

struct Label {
  std::string name;
  int line = 0;
  int column = 0;  // of the name
};

struct BindingLine {
  std::string keyword;   // upper case
  std::string argument;  // as written
  int line = 0;
  int end_line = 0;  // the line of its ENDSUB, or of the last line of its body
  bool binds = false;
};

enum class TokenType { keyword, variable, label, string, number, comment, op, binding };

struct SemanticToken {
  int line = 0;
  int column = 0;
  int length = 0;
  TokenType type = TokenType::keyword;
};

struct Analysis {
  // Owns what the lines point into; on the heap, so that moving an analysis
  // (a short text's characters live inside a std::string) keeps them valid.
  std::shared_ptr<const std::string> text;
  std::vector<ScriptLine> lines;
  std::vector<Declaration> declarations;
  std::vector<Occurrence> occurrences;
  std::vector<Label> labels;
  std::vector<BindingLine> bindings;
  std::vector<SemanticToken> tokens;  // in line and column order
  std::vector<Finding> findings;      // in line and column order

  // The newest declaration of a name, or of the array an element belongs to.
  const Declaration* find_variable(std::string_view name) const;
  const Label* find_label(std::string_view name) const;
  // The occurrence at a place, if a name is written there.
  const Occurrence* occurrence_at(int line, int column) const;
};

Analysis analyse(std::string text);

// A statement row's syntax, read once.
const Syntax& syntax_of(const engine::StatementRow& row);

// The keyword a near-miss word most likely meant ("did you mean"), if any.
std::optional<std::string_view> nearest_keyword(std::string_view word);
// The nearest of candidates within two edits, compared in upper case.
std::optional<std::string_view> nearest_word(std::string_view word, const std::vector<std::string_view>& candidates);

}  // namespace tarn::check
