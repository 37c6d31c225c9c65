// The checker: one pass for the names a script declares and defines, one for
// its statements, blocks and subroutines. It follows the runner's own rules
// for reading lines, words and bindings, so that what it reports is what the
// runner would do.
#include "check/analysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "check/statement_check.h"
#include "check/word_sets.h"
#include "data/numbers.h"
#include "engine/line_source.h"
#include "host/startup.h"

namespace tarn::check {

std::string_view kind_name(VarKind k) {
  switch (k) {
    case VarKind::number: return "number";
    case VarKind::string: return "string";
    case VarKind::file: return "file";
    case VarKind::long_string: return "long string";
    case VarKind::integer: return "integer";
  }
  return "variable";
}

const Declaration* Analysis::find_variable(std::string_view name) const {
  const Declaration* found = nullptr;
  for (const Declaration& d : declarations) {
    if (d.name == name && d.array_count < 0) found = &d;
  }
  if (found) return found;
  // An element: the array's name, ".", and an index or an index variable.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const std::string_view base = name.substr(0, dot);
  for (const Declaration& d : declarations) {
    if (d.name == base && d.array_count >= 0) found = &d;
  }
  if (found) return found;
  // Elements chosen at run time (x.i) may also be names declared one by one.
  for (const Declaration& d : declarations) {
    if (d.array_count < 0 && d.name.size() > dot && std::string_view(d.name).substr(0, dot + 1) == name.substr(0, dot + 1) &&
        dot + 1 < name.size() && !(name[dot + 1] >= '0' && name[dot + 1] <= '9')) {
      found = &d;
    }
  }
  return found;
}

const Label* Analysis::find_label(std::string_view name) const {
  for (const Label& l : labels) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

const Occurrence* Analysis::occurrence_at(int line, int column) const {
  for (const Occurrence& o : occurrences) {
    if (o.line == line && column >= o.column && column <= o.column + o.length) return &o;
  }
  return nullptr;
}

const Syntax& syntax_of(const engine::StatementRow& row) {
  static std::map<std::string_view, Syntax> cache;
  auto it = cache.find(row.keyword);
  if (it == cache.end()) it = cache.emplace(row.keyword, parse_syntax(row.syntax)).first;
  return it->second;
}

namespace {

// What a declaration statement reads (the runner's table of the five).
struct DeclarationRule {
  std::string_view keyword;
  VarKind kind;
  std::size_t last_word;   // names are read from words 1 to this
  bool first_char_check;   // the first name may not begin with a sign
  std::size_t last_array;  // words up to this expand x[n]; 0 for none
};

constexpr DeclarationRule declaration_rules[] = {
    {"DEFNUM", VarKind::number, 15, true, 15},
    {"DEFINT", VarKind::integer, 7, true, 0},
    {"DEFSTR", VarKind::string, 15, false, 7},
    {"DEFLSTR", VarKind::long_string, 7, false, 0},
    {"DEFFILE", VarKind::file, 3, true, 0},
};

constexpr std::string_view forbidden_first = "!#$%&/()=?*+,;:\\|<>{}~^";

const DeclarationRule* declaration_rule(std::string_view keyword) {
  for (const DeclarationRule& r : declaration_rules) {
    if (r.keyword == keyword) return &r;
  }
  return nullptr;
}

}  // namespace

// The declarations of the whole text, in its order; variables are global, so
// a name declared anywhere is known everywhere.
void collect_declarations(Analysis& a, Reporter& r) {
  std::unordered_map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    const ScriptLine& line = a.lines[i];
    const engine::StatementRow* row = engine::find_statement(line.word(0));
    if (!row) continue;
    const DeclarationRule* rule = declaration_rule(row->keyword);
    if (!rule) continue;
    const int li = static_cast<int>(i);
    const std::string_view first = line.word(1);
    if (first.empty() || first == " ") {
      r.report("T103", li, line.column_of(0), static_cast<int>(line.word(0).size()),
               engine::upper_text(row->keyword) + " declares nothing: write the names after it");
      continue;
    }
    if (rule->first_char_check && forbidden_first.find(first.front()) != std::string_view::npos) {
      r.report("T406", li, line.column_of(1), static_cast<int>(first.size()),
               std::string("'").append(first).append("' begins with '") + first.front() + "', which " +
                   std::string(row->keyword) + " refuses (Syntax Error)");
      continue;
    }
    for (std::size_t k = 1; k < line.words.size(); ++k) {
      const Word& w = line.words[k];
      if (w.text.empty()) continue;
      if (k > rule->last_word) {
        r.report("T405", li, w.column, static_cast<int>(w.text.size()),
                 std::string(row->keyword) + " reads only its first " + std::to_string(rule->last_word) +
                     " words: '" + std::string(w.text) + "' is not declared; declare it on another line");
        break;
      }
      Declaration d;
      d.kind = rule->kind;
      d.line = li;
      d.column = w.column;
      std::string_view name = w.text;
      const std::size_t open = name.find('[');
      if (k <= rule->last_array && name.ends_with(']') && open != std::string_view::npos) {
        const std::size_t close = name.find(']', open);
        const double count = data::number_from_text(std::string(name.substr(open + 1, close - open - 1)));
        d.array_count = std::max(0, data::round_to_int(static_cast<float>(count - 1)) + 1);
        name = name.substr(0, open);
      }
      d.name = std::string(name);
      const std::string key = d.name + (d.array_count >= 0 ? "[]" : "");
      if (auto it = seen.find(key); it != seen.end()) {
        const Declaration& before = a.declarations[it->second];
        if (before.kind == d.kind) {
          r.report("T402", li, w.column, static_cast<int>(name.size()),
                   "'" + d.name + "' is declared again (first at line " + std::to_string(before.line + 1) + ")");
        } else {
          r.report("T403", li, w.column, static_cast<int>(name.size()),
                   "'" + d.name + "' was declared a " + std::string(kind_name(before.kind)) + " at line " +
                       std::to_string(before.line + 1) + "; from here it is a " + std::string(kind_name(d.kind)));
        }
      }
      seen[key] = a.declarations.size();
      a.occurrences.push_back({SymbolKind::variable, d.name, li, w.column, static_cast<int>(name.size()), true});
      a.tokens.push_back({li, w.column, static_cast<int>(name.size()), TokenType::variable});
      a.declarations.push_back(std::move(d));
    }
  }
}

// The two fields GOSUB's search and the binding scan read: the text before
// the first blank (the whole line when it begins with a blank or has none),
// and the text after exactly one blank up to the next; both trimmed.
ScanFields scan_fields(std::string_view raw) {
  ScanFields f;
  const std::size_t blank = raw.find(' ');
  if (blank == std::string_view::npos || blank == 0) {
    f.first = engine::trim_blanks(raw);
    f.first_column = static_cast<int>(raw.find(f.first.empty() ? ' ' : f.first.front()));
    return f;
  }
  f.first = engine::trim_blanks(raw.substr(0, blank));
  f.first_column = static_cast<int>(raw.find(f.first));
  f.has_second = true;
  const std::size_t start = blank + 1;
  const std::size_t end = raw.find(' ', start);
  const std::string_view second = raw.substr(start, end == std::string_view::npos ? raw.size() - start : end - start);
  f.second = engine::trim_blanks(second);
  f.second_column = static_cast<int>(start + (f.second.empty() ? 0 : second.find(f.second)));
  return f;
}

// SUB lines as GOSUB finds them: "SUB" in capitals at the start of the line
// (a tab before it is allowed), the name after one blank. The first wins.
void collect_labels(Analysis& a, Reporter& r) {
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    const ScriptLine& line = a.lines[i];
    const int li = static_cast<int>(i);
    const ScanFields f = scan_fields(line.raw);
    if (f.first == "SUB" && f.has_second && !f.second.empty()) {
      if (const Label* before = a.find_label(f.second)) {
        r.report("T212", li, f.second_column, static_cast<int>(f.second.size()),
                 "a subroutine '" + std::string(f.second) + "' is already at line " + std::to_string(before->line + 1) +
                     "; GOSUB always finds that one");
      } else {
        a.labels.push_back({std::string(f.second), li, f.second_column});
      }
      a.occurrences.push_back({SymbolKind::label, std::string(f.second), li, f.second_column,
                               static_cast<int>(f.second.size()), true});
      a.tokens.push_back({li, f.first_column, 3, TokenType::keyword});
      a.tokens.push_back({li, f.second_column, static_cast<int>(f.second.size()), TokenType::label});
    }
  }
}

Analysis analyse(std::string text) {
  Analysis a;
  // The runner's text ends at a zero byte, as its source editor's does.
  if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  a.text = std::make_shared<const std::string>(std::move(text));
  a.lines = split_script(*a.text);
  Reporter r{a};
  if (const std::size_t n = runner_characters(*a.text); n > host::max_script_characters) {
    r.report("T702", 0, 0, 1,
             "the script has " + std::to_string(n) + " characters (line ends counted as CR LF); the runner takes at most " +
                 std::to_string(host::max_script_characters));
  }
  collect_declarations(a, r);
  collect_labels(a, r);
  check_lines(a, r);
  const auto by_place = [](const auto& x, const auto& y) {
    return x.line != y.line ? x.line < y.line : x.column < y.column;
  };
  std::stable_sort(a.findings.begin(), a.findings.end(), by_place);
  std::stable_sort(a.tokens.begin(), a.tokens.end(), by_place);
  return a;
}

}  // namespace tarn::check
