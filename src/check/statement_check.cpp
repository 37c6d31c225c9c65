// The line-by-line pass: each statement's words against its row's syntax,
// the blocks, loops and subroutines the lines make, and the binding lines.
#include "check/statement_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "check/word_sets.h"
#include "data/expression.h"
#include "data/numbers.h"
#include "engine/line_source.h"

namespace tarn::check {

namespace {

// Built by appending: GCC 12 at -O3 warns falsely about "'" + std::string.
std::string q(std::string_view s) {
  std::string quoted = "'";
  quoted += s;
  quoted += '\'';
  return quoted;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_name_start(char c) { return is_letter(c) || c == '@'; }
bool is_literal_start(char c) { return is_digit(c) || c == '.' || c == '-'; }
int len(std::string_view s) { return static_cast<int>(s.size()); }

enum class Want { number, numvar, intvar, strvar, lstrvar, filevar, any };

// Words the statement reads as a literal only, where a variable's name
// silently counts 0: the notation's number cannot say so.
struct LiteralOnly {
  std::string_view keyword;
  std::size_t word;
};

constexpr LiteralOnly literal_only[] = {
    {"SETDECIMALS", 1}, {"TIMERON", 1},     {"MAINFONT", 1},  {"MAINFONT", 2},  {"CONTROLFONT", 2},
    {"CONTROLFONT", 3}, {"CLEARCONTROL", 1}, {"ADDMENUITEM", 2}, {"ADDMENU", 2},
};

bool is_literal_only(std::string_view keyword, std::size_t word) {
  return std::any_of(std::begin(literal_only), std::end(literal_only),
                     [&](const LiteralOnly& x) { return x.keyword == keyword && x.word == word; });
}

bool fits(Want w, VarKind k) {
  switch (w) {
    case Want::number: return k == VarKind::number || k == VarKind::integer;
    case Want::numvar: return k == VarKind::number;
    case Want::intvar: return k == VarKind::integer;
    case Want::strvar: return k == VarKind::string || k == VarKind::long_string;
    case Want::lstrvar: return k == VarKind::long_string;
    case Want::filevar: return k == VarKind::file;
    case Want::any: return true;
  }
  return true;
}

std::string_view wanted_name(Want w) {
  switch (w) {
    case Want::number: return "a number";
    case Want::numvar: return "a number variable";
    case Want::intvar: return "an integer variable (DEFINT)";
    case Want::strvar: return "a string variable";
    case Want::lstrvar: return "a long-string variable (DEFLSTR)";
    case Want::filevar: return "a file variable (DEFFILE)";
    case Want::any: return "a variable";
  }
  return "a variable";
}

std::optional<Want> want_of(ArgKind k) {
  switch (k) {
    case ArgKind::number: return Want::number;
    case ArgKind::numvar: return Want::numvar;
    case ArgKind::intvar: return Want::intvar;
    case ArgKind::strvar: return Want::strvar;
    case ArgKind::lstrvar: return Want::lstrvar;
    case ArgKind::filevar: return Want::filevar;
    case ArgKind::var: return Want::any;
    default: return std::nullopt;
  }
}

struct OpenIf {
  int line = 0;
  int column = 0;
  bool has_else = false;
};

struct OpenFor {
  std::string counter;
  int line = 0;
  int column = 0;
};

enum class Region { main, event, gosub };

class LineChecker {
 public:
  LineChecker(Analysis& a, Reporter& r) : a_(a), r_(r) {}

  void run() {
    prescan();
    for (std::size_t i = 0; i < a_.lines.size(); ++i) line(static_cast<int>(i));
    end_region(-1);
    shadowed_bindings();
  }

 private:
  void prescan() {
    for (std::size_t i = 0; i < a_.lines.size(); ++i) {
      const ScriptLine& l = a_.lines[i];
      const std::string u0 = engine::upper_text(l.word(0));
      const bool then_win = u0 == "IF" && engine::upper_text(l.word(4)) == "THEN" && engine::upper_text(l.word(5)) == "WIN";
      if ((u0 == "WIN" || then_win) && first_win_ < 0) first_win_ = static_cast<int>(i);
      if (u0 == "WAIT" && first_wait_ < 0) first_wait_ = static_cast<int>(i);
    }
  }

  void token(int line, int column, int length, TokenType t) {
    if (length > 0) a_.tokens.push_back({line, column, length, t});
  }

  // ----- regions: the main part, event subroutines, GOSUB subroutines

  void header(int i, Region kind) {
    end_region(i);
    region_ = kind;
    header_line_ = i;
    header_binds_ = true;
    header_closed_ = false;
  }

  void end_region(int next) {
    const std::string where = next >= 0 ? "line " + std::to_string(next + 1) : "the end of the script";
    if (open_if_ && !open_if_->has_else) {
      r_.report("T201", open_if_->line, open_if_->column, 2,
                "this block IF has no ENDIF before " + where +
                    ": when its condition fails, every line up to the next ELSE or ENDIF is skipped");
    }
    for (const OpenFor& f : loops_) {
      r_.report("T204", f.line, f.column, 3,
                "FOR " + f.counter + " has no NEXT " + f.counter + " before " + where + ": the loop body runs once");
    }
    open_if_.reset();
    loops_.clear();
    const std::string next_text = next >= 0 ? std::string(a_.lines[static_cast<std::size_t>(next)].cleaned) : "";
    if (next >= 0 && region_ == Region::event && !header_closed_ && header_binds_) {
      r_.report("T209", header_line_, a_.lines[static_cast<std::size_t>(header_line_)].column_of(0),
                len(a_.lines[static_cast<std::size_t>(header_line_)].word(0)),
                "this event subroutine has no ENDSUB: its run goes on into " + where + " (" + q(next_text) +
                    ") and fails there; end it with ENDSUB")
          .fails_at = next;
    }
    if (next >= 0 && region_ == Region::gosub && !header_closed_) {
      r_.report("T214", header_line_, a_.lines[static_cast<std::size_t>(header_line_)].column_of(0), 3,
                "this subroutine has no RETURN: its run goes on into " + where + " (" + q(next_text) +
                    ") and fails there; end it with RETURN")
          .fails_at = next;
    }
    if (next >= 0 && region_ == Region::main && !main_ended_ && !main_reported_) {
      main_reported_ = true;
      const ScriptLine& l = a_.lines[static_cast<std::size_t>(next)];
      r_.report("T210", next, l.column_of(0), len(l.word(0)),
                "the main part runs into " + q(next_text) +
                    ", which is no statement, and fails here (Wrong number of parametars): end the main part with WAIT");
    }
    if (region_ == Region::event && !a_.bindings.empty() && a_.bindings.back().line == header_line_) {
      a_.bindings.back().end_line = next >= 0 ? next - 1 : static_cast<int>(a_.lines.size()) - 1;
    }
  }

  // ----- one line

  void line(int i) {
    const ScriptLine& l = a_.lines[static_cast<std::size_t>(i)];
    const std::string_view w0 = l.word(0);
    empty_reported_ = false;
    a_line_indent_ = l.indent;
    const bool comment = w0.starts_with('\'') || w0.starts_with('/');
    if (l.raw.size() > kept_line_characters && !comment) {
      r_.report("T701", i, static_cast<int>(kept_line_characters), len(l.raw) - static_cast<int>(kept_line_characters),
                "the line has " + std::to_string(l.raw.size()) + " characters; the runner reads only the first " +
                    std::to_string(kept_line_characters) + " (254 with its line break) and drops the rest");
    }
    if (l.cleaned.empty()) return;
    if (comment) {
      token(i, l.indent, len(l.cleaned), TokenType::comment);
      return;
    }
    const std::string u0 = engine::upper_text(w0);
    const ScanFields f = scan_fields(l.raw);
    if (f.first == "SUB" && f.has_second && !f.second.empty()) return header(i, Region::gosub);
    if (u0 == "SUB") {
      header(i, Region::gosub);
      const std::string why = w0 != "SUB" ? "write SUB in capitals: GOSUB looks for 'SUB' exactly"
                                          : "start the line in the first column: GOSUB does not find a SUB line that begins with a blank";
      r_.report("T211", i, l.column_of(0), len(w0), "GOSUB cannot find this subroutine: " + why);
      return;
    }
    for (std::string_view b : binding_keywords()) {
      if (u0 == b) {
        header(i, Region::event);
        return binding(i, l, b);
      }
    }
    if (const engine::StatementRow* row = engine::find_statement(w0)) return statement(i, l, 0, *row);
    unknown(i, l, 0);
  }

  // ----- binding lines

  void binding(int i, const ScriptLine& l, std::string_view keyword) {
    token(i, l.column_of(0), len(l.word(0)), TokenType::binding);
    BindingLine b{std::string(keyword), std::string(l.word(1)), i, i, false};
    const ScanFields f = scan_fields(l.raw);
    const auto fail = [&](std::string message) {
      r_.report("T301", i, l.column_of(0), len(l.word(0)), std::move(message));
    };
    const bool first_wins = keyword != "SUBID" && keyword != "SUBMENUID" && keyword != "SUBKEYDOWN";
    std::string event(keyword);
    if (!l.raw.empty() && l.raw.front() == ' ') {
      fail("a binding line must start in the first column: with blanks before " + std::string(keyword) + " it binds nothing");
    } else if (first_wins && f.first != keyword) {
      fail("write " + std::string(keyword) + " in capitals: this binding keyword is compared exactly, and " + q(f.first) +
           " binds nothing");
    } else if (!first_wins && (!f.has_second || f.second.empty())) {
      const bool two_blanks = l.words.size() > 2 && l.word(1).empty() && !l.word(2).empty();
      fail(two_blanks ? "write one blank between " + std::string(keyword) + " and " + q(l.word(2)) +
                            ": after two blanks the binding reads an empty word and binds nothing"
                      : std::string(keyword) + " needs its " + (keyword == "SUBKEYDOWN" ? "key name" : "id") +
                            ": it binds nothing");
    } else if (keyword == "SUBKEYDOWN") {
      const std::string name = engine::upper_text(f.second);
      const std::vector<std::string_view> keys = key_words();
      if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
        const auto near = nearest_word("<" + name + ">", keys);
        const std::string bracketed = "<" + name + ">";
        const bool needs_brackets = std::find(keys.begin(), keys.end(), bracketed) != keys.end();
        r_.report("T503", i, f.second_column, len(f.second),
                  q(f.second) + " is no key name" +
                      (needs_brackets ? ": write " + bracketed
                       : near         ? " (did you mean " + std::string(*near) + "?)"
                                      : "") +
                      "; this line binds nothing");
      } else {
        b.binds = true;
        event += " " + name;
      }
      token(i, f.second_column, len(f.second), TokenType::string);
    } else if (!first_wins) {
      const int low = keyword == "SUBID" ? 100 : 1;
      const int high = keyword == "SUBID" ? 999 : 99;
      const double v = data::number_from_text(std::string(f.second));
      if (v != std::floor(v) || v < low || v > high) {
        fail(std::string(keyword) + " binds " + (keyword == "SUBID" ? "control" : "menu") + " ids " + std::to_string(low) +
             " to " + std::to_string(high) + ": " + q(f.second) + " binds nothing");
      } else {
        b.binds = true;
        event += " " + std::to_string(static_cast<int>(v));
      }
      token(i, f.second_column, len(f.second), TokenType::number);
    } else {
      b.binds = true;
    }
    if (b.binds && first_wait_ < 0) {
      b.binds = false;
      fail("the script has no WAIT: bindings are read when the main part reaches WAIT, so this one binds nothing");
    } else if (b.binds && !first_wins && keyword != "SUBKEYDOWN" && i <= first_wait_) {
      b.binds = false;
      fail(std::string(keyword) + " lines are read only after WAIT (line " + std::to_string(first_wait_ + 1) +
           "): this one binds nothing; move it below WAIT");
    }
    if (b.binds) bound_[event].push_back(i);
    header_binds_ = b.binds;
    a_.occurrences.push_back({SymbolKind::binding, event, i, l.column_of(0), len(l.cleaned), true});
    a_.bindings.push_back(std::move(b));
  }

  void shadowed_bindings() {
    for (const auto& [event, lines] : bound_) {
      if (lines.size() < 2) continue;
      const bool first_wins = !event.starts_with("SUBID ") && !event.starts_with("SUBMENUID ") &&
                              !event.starts_with("SUBKEYDOWN ");
      const int winner = first_wins ? lines.front() : lines.back();
      for (int line : lines) {
        if (line == winner) continue;
        const ScriptLine& l = a_.lines[static_cast<std::size_t>(line)];
        r_.report("T302", line, l.column_of(0), len(l.cleaned),
                  q(event) + " is bound again at line " + std::to_string(winner + 1) + ", and that " +
                      (first_wins ? "earlier" : "later") + " line wins: this subroutine never runs");
      }
    }
  }

  // ----- statements

  bool before_window(int i) const {
    if (first_win_ < 0) return true;
    return region_ == Region::main && i < first_win_;
  }

  void statement(int i, const ScriptLine& l, std::size_t first, const engine::StatementRow& row) {
    const std::string_view kw = row.keyword;
    token(i, l.column_of(first), len(l.word(first)), kw == "'" ? TokenType::comment : TokenType::keyword);
    if (kw == "'") return;
    if (row.guard == engine::Guard::window && before_window(i)) {
      r_.report("T601", i, l.column_of(first), len(l.word(first)),
                std::string(kw) + " needs the script window, and no WIN has run before this line (Window is not open)");
    }
    if (kw == "LET") return assignment(i, l, first, true);
    if (kw == "IF") return condition(i, l, first);
    if (kw == "CONVERT") return convert(i, l, first);
    if (kw == "SETNUMDIM" || kw == "SETSTRDIM" || kw == "GETNUMDIM" || kw == "GETSTRDIM") return dim(i, l, first, kw);
    const bool declaration = kw.starts_with("DEF");
    const Syntax& s = syntax_of(row);
    const SyntaxMatch m = match_syntax(s, l, first + 1);
    if (!declaration) syntax_issues(i, l, row, s, m);
    bool printed = false;
    for (const WordMatch& w : m.words) {
      if (kw == "PRINT" && w.word == first + 3) {
        if (!printed) text_argument(i, l, w.word, row);
        printed = true;
        continue;
      }
      if (kw == "PRINT" && w.word > first + 3) continue;
      if (w.token->kind == ArgKind::literal) {
        token(i, l.column_of(w.word), len(l.word(w.word)), TokenType::keyword);
        continue;
      }
      if (!declaration) argument(i, l, w.word, *w.token, row, first);
    }
    flow(i, l, first, kw);
  }

  void syntax_issues(int i, const ScriptLine& l, const engine::StatementRow& row, const Syntax& s, const SyntaxMatch& m) {
    bool missing_reported = false;
    for (const MatchIssue& issue : m.issues) {
      const int col = l.column_of(issue.word);
      const std::string_view w = l.word(issue.word);
      switch (issue.problem) {
        case MatchProblem::missing:
          if (missing_reported) break;
          missing_reported = true;
          r_.report("T103", i, col > 0 ? col - 1 : 0, 1,
                    std::string(row.keyword) + " needs " +
                        (issue.token->kind == ArgKind::literal ? std::string(issue.token->name)
                                                               : q(issue.token->name)) +
                        " here: " + std::string(row.syntax));
          break;
        case MatchProblem::wrong_case:
          r_.report("T102", i, col, len(w),
                    "write " + std::string(issue.token->name) + " in capitals: " + std::string(row.keyword) +
                        " compares it exactly and does not take " + q(w));
          break;
        case MatchProblem::wrong_literal:
          r_.report("T108", i, col, len(w),
                    std::string(row.keyword) + " needs " + std::string(issue.token->name) + " here, not " + q(w) + ": " +
                        std::string(row.syntax));
          break;
        case MatchProblem::extra:
          r_.report("T104", i, col, len(l.rest_from(issue.word)),
                    std::string(row.keyword) + " does not read " + q(l.rest_from(issue.word)) + ": " +
                        std::string(row.syntax));
          return;
      }
    }
    (void)s;
  }

  // A number word: a literal, a name, or neither.
  void number_word(int i, const ScriptLine& l, std::size_t k, Want want, std::string_view keyword) {
    const std::string_view w = l.word(k);
    const int col = l.column_of(k);
    if (w.empty()) return;
    if (is_literal_start(w.front())) {
      if (want != Want::number) {
        r_.report("T404", i, col, len(w), std::string(keyword) + " needs " + std::string(wanted_name(want)) +
                                              " here, not the number " + q(w));
      } else {
        token(i, col, len(w), TokenType::number);
      }
      return;
    }
    if (w.front() == '"') {
      r_.report("T802", i, col, len(w),
                std::string(keyword) + " reads a number here, and the text " + w.data()[0] + std::string(w.substr(1)) +
                    " gives none: write the number without quotes");
      return;
    }
    if (!is_name_start(w.front())) {
      r_.report("T803", i, col, len(w), q(w) + " gives no number: a number word begins with a digit, or with a letter for a variable");
      return;
    }
    use_variable(i, col, w, want, keyword);
  }

  void use_variable(int i, int col, std::string_view name, Want want, std::string_view keyword) {
    const Declaration* d = a_.find_variable(name);
    const std::size_t dot = name.find('.');
    const bool element = d && d->array_count >= 0 && dot != std::string_view::npos;
    const std::string_view shown = element ? name.substr(0, dot) : name;
    if (!d) {
      std::vector<std::string_view> names;
      for (const Declaration& x : a_.declarations) names.push_back(x.name);
      const auto near = nearest_word(name, names);
      r_.report("T401", i, col, len(name),
                q(name) + " is not declared" +
                    (near ? " (did you mean " + std::string(*near) + "?)"
                          : ": declare it first, for example " + std::string(name.ends_with('$') ? "DEFSTR " : "DEFNUM ") +
                                std::string(name)));
      return;
    }
    a_.occurrences.push_back({SymbolKind::variable, d->name, i, col, len(shown), false});
    token(i, col, len(shown), TokenType::variable);
    if (!fits(want, d->kind)) {
      const std::string what = want == Want::number ? " reads a number here" : " needs " + std::string(wanted_name(want)) + " here";
      r_.report("T404", i, col, len(name),
                q(name) + " is a " + std::string(kind_name(d->kind)) + " variable, and " + std::string(keyword) + what +
                    (want == Want::number ? " (a " + std::string(kind_name(d->kind)) + " counts 0)" : ""));
    }
    if (element) {
      const std::string_view index = name.substr(dot + 1);
      if (!index.empty() && is_name_start(index.front())) use_variable(i, col + len(shown) + 1, index, Want::numvar, keyword);
    }
  }

  void argument(int i, const ScriptLine& l, std::size_t k, const SyntaxToken& t, const engine::StatementRow& row,
                std::size_t first) {
    const std::string_view w = l.word(k);
    const int col = l.column_of(k);
    if (w.empty() && !takes_rest(t.kind)) {
      if (!empty_reported_) {
        empty_reported_ = true;
        r_.report("T105", i, col, 1,
                  "two blanks make an empty word here, which " + std::string(row.keyword) + " reads as " + q(t.name) +
                      "; the words after it move one place: write one blank");
      }
      return;
    }
    if (!takes_rest(t.kind) && w.find('\t') != std::string_view::npos) {
      std::string shown(w);
      std::replace(shown.begin(), shown.end(), '\t', ' ');
      r_.report("T106", i, col, len(w),
                "a tab does not separate words: '" + shown + "' (with a tab) is one word to " + std::string(row.keyword) +
                    "; write a blank");
      return;
    }
    if (!w.empty() && is_name_start(w.front()) && is_literal_only(row.keyword, k - first)) {
      r_.report("T803", i, col, len(w),
                std::string(row.keyword) + " reads " + q(t.name) + " as a literal only: the name " + q(w) +
                    " counts 0; write the number");
      return;
    }
    if (const std::optional<Want> want = want_of(t.kind)) {
      if (t.kind == ArgKind::number) return number_word(i, l, k, *want, row.keyword);
      if (!w.empty() && !is_name_start(w.front())) {
        r_.report("T404", i, col, len(w),
                  std::string(row.keyword) + " needs " + std::string(wanted_name(*want)) + " here, not " + q(w));
        return;
      }
      return use_variable(i, col, w, *want, row.keyword);
    }
    switch (t.kind) {
      case ArgKind::text: return text_argument(i, l, k, row);
      case ArgKind::expr: return expression(i, l.rest_from(k), col, l.cleaned);
      case ArgKind::label: return label_use(i, l, k);
      case ArgKind::style:
      case ArgKind::imagekind:
      case ArgKind::openmode:
      case ArgKind::fontflag: return style_word(i, l, k, row, first);
      case ArgKind::kind: return kind_word(i, l, k);
      case ArgKind::key: {
        const std::vector<std::string_view> keys = key_words();
        if (std::find(keys.begin(), keys.end(), engine::upper_text(w)) == keys.end()) {
          r_.report("T503", i, col, len(w), q(w) + " is no key name");
        }
        return;
      }
      default: return;
    }
  }

  void style_word(int i, const ScriptLine& l, std::size_t k, const engine::StatementRow& row, std::size_t first) {
    const std::string_view type = row.keyword == "WCONTROL" ? l.word(first + 1) : std::string_view();
    if (row.keyword == "WCONTROL") {
      const std::vector<std::string_view> kinds = control_kind_words();
      if (std::find(kinds.begin(), kinds.end(), engine::upper_text(type)) == kinds.end()) return;  // the kind word is named
    }
    const std::vector<std::string_view> words = style_words(row.keyword, type);
    const std::string_view w = l.word(k);
    if (words.empty() || std::find(words.begin(), words.end(), w) != words.end()) {
      token(i, l.column_of(k), len(w), TokenType::keyword);
      return;
    }
    std::optional<std::string_view> fix;
    for (std::string_view s : words) {
      if (engine::upper_text(s) == engine::upper_text(w)) fix = s;
    }
    const bool same_but_case = fix.has_value();
    if (!fix) fix = nearest_word(w, words);
    std::string list;
    for (std::string_view s : words) list += (list.empty() ? "" : ", ") + std::string(s);
    const std::string effect = row.keyword == "WIN"        ? "the window gets a system menu and no caption bar"
                               : row.keyword == "WCONTROL" ? "no control is made, and nothing says so"
                                                           : "the statement does nothing";
    r_.report("T501", i, l.column_of(k), len(w),
              q(w) + " is no style word of " + std::string(row.keyword) +
                  (type.empty() ? "" : " " + engine::upper_text(type)) + ": " + effect +
                  (fix ? (same_but_case ? "; style words are compared exactly: write " : "; did you mean ") + std::string(*fix) +
                             (same_but_case ? "" : "?")
                       : "; one of " + list));
  }

  void kind_word(int i, const ScriptLine& l, std::size_t k) {
    const std::string_view w = l.word(k);
    const std::vector<std::string_view> kinds = control_kind_words();
    if (std::find(kinds.begin(), kinds.end(), engine::upper_text(w)) != kinds.end()) {
      token(i, l.column_of(k), len(w), TokenType::keyword);
      return;
    }
    const auto near = nearest_word(w, kinds);
    r_.report("T502", i, l.column_of(k), len(w),
              q(w) + " is no control kind (Invalid Control!)" + (near ? "; did you mean " + std::string(*near) + "?" : ""));
  }

  void label_use(int i, const ScriptLine& l, std::size_t k) {
    const std::string_view name = l.word(k);
    const int col = l.column_of(k);
    if (name.empty()) return;
    if (a_.find_label(name)) {
      a_.occurrences.push_back({SymbolKind::label, std::string(name), i, col, len(name), false});
      token(i, col, len(name), TokenType::label);
      return;
    }
    std::vector<std::string_view> names;
    for (const Label& x : a_.labels) names.push_back(x.name);
    const auto near = nearest_word(name, names);
    r_.report("T207", i, col, len(name),
              "no subroutine " + q(name) + ": there is no line 'SUB " + std::string(name) + "'" +
                  (near ? " (did you mean " + std::string(*near) + "?)" : "") + " (Subroutine not found)");
  }

  // Quoted text joined with " & ", or variable names, the rest of the line.
  void text_argument(int i, const ScriptLine& l, std::size_t k, const engine::StatementRow& row) {
    // Menu texts and captions are one word taken as written, quotes and all.
    if (row.keyword == "ADDMENUITEM" || row.keyword == "ADDMENU") return;
    const std::string_view rest = l.rest_from(k);
    const int col = l.column_of(k);
    if (rest.empty()) return;
    const bool wants_string = row.keyword != "PRINT";
    if (rest.front() != '"' && (row.keyword == "MAINFONT" || row.keyword == "CONTROLFONT")) {
      r_.report("T108", i, col, len(l.word(k)),
                std::string(row.keyword) + " takes the face name in double quotes: write \"" + std::string(rest) +
                    "\"; this one changes nothing");
      return;
    }
    if (rest.front() != '"') {
      // Names, joined with "&"; CRLF is a word of its own.
      for (std::size_t j = k; j < l.words.size(); ++j) {
        const std::string_view w = l.word(j);
        if (w.empty() || w == "&" || w == "CRLF") continue;
        if (w.front() == '"') break;
        if (!is_name_start(w.front())) {
          if (row.keyword == "PRINT" && is_literal_start(w.front())) {
            token(i, l.column_of(j), len(w), TokenType::number);
            continue;
          }
          break;
        }
        use_variable(i, l.column_of(j), w, wants_string ? Want::strvar : Want::any, row.keyword);
        if (l.word(j + 1) != "&") break;
      }
      return;
    }
    std::size_t at = 0;
    for (;;) {
      const std::size_t close = rest.find('"', at + 1);
      if (close == std::string_view::npos) {
        token(i, col + static_cast<int>(at), len(rest) - static_cast<int>(at), TokenType::string);
        r_.report("T801", i, col + static_cast<int>(at), 1,
                  "this text never closes its quote: add \" at its end (Invalid String)");
        return;
      }
      token(i, col + static_cast<int>(at), static_cast<int>(close - at + 1), TokenType::string);
      const std::string_view after = rest.substr(close + 1);
      if (after.starts_with(" & \"")) {
        at = close + 4;
        continue;
      }
      if (after.starts_with(" & ") && after.size() > 3) {
        const std::string_view tail = after.substr(3);
        const std::size_t lead = std::min(tail.find_first_not_of(' '), tail.size());
        const std::string_view next = tail.substr(lead);
        const std::string_view name = next.substr(0, next.find(' '));
        const int ncol = col + static_cast<int>(close + 4 + lead);
        if (name == "CRLF") {
          token(i, ncol, 4, TokenType::keyword);
        } else if (!name.empty() && is_name_start(name.front())) {
          use_variable(i, ncol, name, Want::strvar, row.keyword);
        }
        return;
      }
      const std::string_view trimmed = engine::trim_blanks(after);
      if (trimmed.starts_with('&')) {
        r_.report("T805", i, col + static_cast<int>(close + 1 + after.find('&')), 1,
                  "this & joins nothing: it joins only with one blank on each side, as in \"a\" & \"b\"");
      }
      return;
    }
  }

  void expression(int i, std::string_view expr, int col, std::string_view line_text) {
    if (!data::parentheses_balanced(expr)) {
      r_.report("T806", i, col, len(expr), "the parentheses of " + q(expr) + " do not pair (Incorrect use of parentheses)");
      return;
    }
    data::CompiledExpression c;
    c.compile(expr, line_text);
    std::size_t from = 0;
    using Op = data::CompiledExpression::Op;
    for (const data::CompiledExpression::Named& n : c.names()) {
      if (n.text.empty()) continue;
      std::size_t at = expr.find(n.text, from);
      if (at == std::string_view::npos) at = expr.find(n.text);
      if (at != std::string_view::npos) from = at + n.text.size();
      const int ncol = col + static_cast<int>(at == std::string_view::npos ? 0 : at);
      switch (n.op) {
        case Op::variable: use_variable(i, ncol, n.text, Want::numvar, "an expression"); break;
        case Op::unknown_identifier:
          r_.report("T401", i, ncol, len(n.text), q(n.text) + " is not declared (Unknown variable)");
          break;
        case Op::unknown_function: {
          const auto near = nearest_word(n.text, function_names());
          r_.report("T408", i, ncol, len(n.text),
                    q(n.text) + " is no function" + (near ? " (did you mean " + std::string(*near) + "?)" : ""));
          break;
        }
        case Op::string_length: {
          const std::size_t p = line_text.find(n.text);
          const int lcol = p == std::string_view::npos ? ncol : a_line_indent_ + static_cast<int>(p);
          use_variable(i, lcol, n.text, Want::strvar, "STRLEN");
          break;
        }
        default: break;
      }
    }
    capitals(i, expr, col);
  }

  // Names without a small letter are not looked up: an expression reads them as 0.
  void capitals(int i, std::string_view expr, int col) {
    std::size_t p = 0;
    while (p < expr.size()) {
      if (!is_letter(expr[p])) {
        const bool number = is_digit(expr[p]) || expr[p] == '.';
        ++p;
        while (number && p < expr.size() && (is_letter(expr[p]) || is_digit(expr[p]) || expr[p] == '.')) ++p;
        continue;
      }
      std::size_t e = p;
      bool lower = false;
      while (e < expr.size() && (is_letter(expr[e]) || is_digit(expr[e]) || expr[e] == '_' || expr[e] == '$' ||
                                 expr[e] == '.' || expr[e] == '@')) {
        lower = lower || (expr[e] >= 'a' && expr[e] <= 'z');
        ++e;
      }
      const std::string_view name = expr.substr(p, e - p);
      std::size_t after = e;
      while (after < expr.size() && expr[after] == ' ') ++after;
      const bool call = after < expr.size() && expr[after] == '(';
      if (!lower && !call) {
        r_.report("T407", i, col + static_cast<int>(p), len(name),
                  q(name) + " has no small letter, and an expression reads such a name as 0; write variable names with a small letter");
      }
      p = e;
    }
  }

  // ----- LET and the assignment without a keyword

  void assignment(int i, const ScriptLine& l, std::size_t first, bool with_let) {
    std::string_view text = l.rest_from(first);
    int base = l.column_of(first);
    if (with_let) {
      const std::size_t skip = std::min<std::size_t>(3, text.size());
      text.remove_prefix(skip);
      base += static_cast<int>(skip);
      while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
        ++base;
      }
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      r_.report("T103", i, l.column_of(first), len(l.word(first)), "LET needs '=': LET name = value");
      return;
    }
    const std::string_view target = engine::trim_blanks(text.substr(0, eq));
    if (target.empty()) {
      r_.report("T103", i, base, 1, "nothing is written before '=': name the variable that is assigned");
      return;
    }
    const int tcol = base + static_cast<int>(text.find(target));
    const Declaration* d = a_.find_variable(target);
    if (!d) {
      use_variable(i, tcol, target, Want::any, "the assignment");
      return;
    }
    use_variable(i, tcol, target, Want::any, "the assignment");
    std::string_view expr = text.substr(eq + 1);
    int ecol = base + static_cast<int>(eq + 1);
    while (!expr.empty() && (expr.front() == ' ' || expr.front() == '\t')) {
      expr.remove_prefix(1);
      ++ecol;
    }
    switch (d->kind) {
      case VarKind::number:
        if (expr.find('"') != std::string_view::npos) {
          r_.report("T802", i, ecol, len(expr),
                    q(target) + " is a number variable, and the text " + std::string(expr) +
                        " assigns it 0: write the number without quotes, or declare " + q(target) + " with DEFSTR");
          return;
        }
        return expression(i, expr, ecol, l.cleaned);
      case VarKind::string: return string_form(i, l, first, with_let, text, expr, target);
      default:
        r_.report("T804", i, tcol, len(target),
                  "nothing is assigned to the " + std::string(kind_name(d->kind)) + " variable " + q(target) +
                      ": an assignment writes number and string variables");
    }
  }

  // The string forms choose by word position, written LET t$ = ...
  void string_form(int i, const ScriptLine& l, std::size_t first, bool with_let, std::string_view text,
                   std::string_view expr, std::string_view target) {
    const auto has = [&](char c) { return text.find(c) != std::string_view::npos; };
    if (has('"') && !has('(') && !has('+')) {
      const std::size_t open = l.cleaned.find('"');
      const std::size_t close = l.cleaned.find('"', open + 1);
      const int ocol = l.indent + static_cast<int>(open);
      if (close == std::string_view::npos) {
        token(i, ocol, len(l.cleaned) - static_cast<int>(open), TokenType::string);
        r_.report("T801", i, ocol, 1, "this text never closes its quote: add \" at its end (Invalid String)");
      } else {
        token(i, ocol, static_cast<int>(close - open + 1), TokenType::string);
      }
      return;
    }
    const auto w = [&](std::size_t n) { return l.word(first + n); };
    const auto wc = [&](std::size_t n) { return l.column_of(first + n); };
    const std::string_view w3 = w(3), w4 = w(4), w5 = w(5);
    const auto string_operand = [&](std::size_t n) {
      const std::string_view s = w(n);
      if (s.empty()) {
        r_.report("T103", i, wc(n) > 0 ? wc(n) - 1 : 0, 1, "a string variable is missing here");
      } else {
        use_variable(i, wc(n), s, Want::strvar, "this string form");
      }
    };
    const auto count_operand = [&](std::size_t n) {
      if (w(n).empty()) {
        r_.report("T103", i, wc(n) > 0 ? wc(n) - 1 : 0, 1, "a count is missing here");
        return;
      }
      number_word(i, l, first + n, Want::number, engine::upper_text(w3));
    };
    if (w5 == "CRLF") {
      token(i, wc(5), 4, TokenType::keyword);
      if (w3.find('(') == std::string_view::npos && w4 == "+") return string_operand(3);
      r_.report("T804", i, wc(3), len(w3), "this line assigns nothing: the line-break form is LET t$ = a$ + CRLF");
      return;
    }
    bool chosen = false;
    const bool chr = w3.starts_with("CHR$");
    if (chr && w4 != "+") {
      chosen = true;
      const std::size_t open = w3.find('(');
      const std::size_t close = w3.find(')');
      if (open != std::string_view::npos && close != std::string_view::npos && close > open + 1) {
        const std::string_view n = w3.substr(open + 1, close - open - 1);
        if (is_name_start(n.front())) use_variable(i, wc(3) + static_cast<int>(open + 1), n, Want::numvar, "CHR$");
      }
    } else if (!chr && w4 == "+") {
      chosen = true;
      string_operand(3);
      string_operand(5);
    }
    const std::string form = engine::upper_text(w3);
    if (form == "GETTEXT") {
      if (w4.empty()) {
        r_.report("T103", i, wc(3), len(w3), "GETTEXT needs the control id");
        return;
      }
      return number_word(i, l, first + 4, Want::number, "GETTEXT");
    }
    if (form == "LEFT$" || form == "RIGHT$" || form == "MID$") {
      string_operand(4);
      count_operand(5);
      if (form == "MID$") count_operand(6);
      return;
    }
    if (chosen) return;
    if (w(2) == "=" && !w3.empty() && is_name_start(w3.front()) && w3.find_first_of("\"(") == std::string_view::npos &&
        engine::trim_blanks(expr) == w3) {
      return string_operand(3);
    }
    std::string why;
    if (!with_let) {
      why = "without LET a string assignment takes only a quoted text: write LET " + std::string(target) + " = " +
            std::string(expr);
    } else if (engine::upper_text(w3).starts_with("CHR$")) {
      why = "write CHR$ in capitals";
    } else {
      why = "no string form fits (\"text\", a$ + b$, a$ + CRLF, CHR$(n), GETTEXT id, LEFT$, RIGHT$, MID$)";
    }
    r_.report("T804", i, l.column_of(first), len(l.cleaned) - (l.column_of(first) - l.indent),
              "this line assigns nothing to " + q(target) + ": " + why);
  }

  // ----- CONVERT, and the array statements

  void convert(int i, const ScriptLine& l, std::size_t first) {
    const std::string_view line = l.rest_from(first);
    const int base = l.column_of(first);
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      r_.report("T103", i, base, len(l.word(first)), "CONVERT needs '=': CONVERT n = VAL(s$) or CONVERT s$ = STR$(n)");
      return;
    }
    const std::size_t open = line.find('(', eq);
    const std::size_t close = line.find(')', open == std::string_view::npos ? eq : open);
    const std::string_view before = line.substr(0, eq);
    const std::string_view target = engine::trim_blanks(before.size() > 7 ? before.substr(7) : std::string_view());
    const std::string_view function =
        engine::trim_blanks(line.substr(eq + 1, open == std::string_view::npos ? std::string_view::npos : open - eq - 1));
    const int tcol = base + static_cast<int>(line.find(target, 7));
    if (target.empty()) return;
    if (open == std::string_view::npos || close == std::string_view::npos) {
      r_.report("T103", i, base, len(l.word(first)), "CONVERT needs its source in parentheses: VAL(s$) or STR$(n)");
      return;
    }
    const std::string_view source = engine::trim_blanks(line.substr(open + 1, close - open - 1));
    const int scol = base + static_cast<int>(line.find(source, open));
    const bool val = function == "VAL";
    const bool str = function == "STR$";
    if (!val && !str) {
      const std::string u = engine::upper_text(function);
      r_.report(u == "VAL" || u == "STR$" ? "T102" : "T108", i, base + static_cast<int>(line.find(function, eq)),
                len(function),
                u == "VAL" || u == "STR$" ? "write " + u + " in capitals: CONVERT compares it exactly and converts nothing"
                                          : "CONVERT converts with VAL or STR$, not " + q(function));
    }
    use_variable(i, tcol, target, val ? Want::number : str ? Want::strvar : Want::any, "CONVERT");
    use_variable(i, scol, source, val ? Want::strvar : str ? Want::number : Want::any, "CONVERT");
  }

  void dim(int i, const ScriptLine& l, std::size_t first, std::string_view kw) {
    const bool set = kw.starts_with("SET");
    const bool num = kw.find("NUM") != std::string_view::npos;
    const std::size_t element = first + (set ? 1 : 3);
    const std::size_t value = first + (set ? 3 : 1);
    if (l.word(first + 2) != "=") {
      r_.report("T108", i, l.column_of(first + 2), len(l.word(first + 2)),
                std::string(kw) + " needs '=' as its second word: " + std::string(kw) +
                    (set ? " array.index = value" : " target = array.index"));
      return;
    }
    const std::string_view e = l.word(element);
    if (e.find('.') == std::string_view::npos) {
      r_.report("T108", i, l.column_of(element), len(e), q(e) + " is no array element: write array.index, as x.i");
    } else {
      const std::string_view array = e.substr(0, e.find('.'));
      const Declaration* d = a_.find_variable(e);
      if (!d) {
        r_.report("T401", i, l.column_of(element), len(array), "no array " + q(array) + " is declared: declare it as " +
                                                                    std::string(array) + "[n]");
      } else {
        use_variable(i, l.column_of(element), e, num ? Want::numvar : Want::strvar, kw);
      }
    }
    if (!l.word(value).empty()) use_variable(i, l.column_of(value), l.word(value), num ? Want::numvar : Want::strvar, kw);
  }

  // ----- IF

  void condition(int i, const ScriptLine& l, std::size_t first) {
    const std::string_view left = l.word(first + 1), op = l.word(first + 2), right = l.word(first + 3);
    const bool single = engine::upper_text(l.word(first + 4)) == "THEN";
    if (single) token(i, l.column_of(first + 4), 4, TokenType::keyword);
    if (!single && (left.empty() || op.empty() || right.empty())) {
      r_.report("T103", i, l.column_of(first), 2, "a block IF needs a variable, an operator and a value: IF n = 0 (IF without parameters)");
    }
    const Declaration* d = left.empty() ? nullptr : a_.find_variable(left);
    if (!left.empty()) use_variable(i, l.column_of(first + 1), left, Want::any, "IF");
    if (d) {
      const bool number = d->kind == VarKind::number;
      const bool text = d->kind == VarKind::string && single;
      if (!number && !text) {
        r_.report("T215", i, l.column_of(first + 1), len(left),
                  q(left) + " is a " + std::string(kind_name(d->kind)) + " variable, and " +
                      (single ? "IF compares numbers and strings only: the condition never holds"
                              : "a block IF compares number variables only: it never skips"));
      } else if (!op.empty()) {
        const std::vector<std::string_view> ops =
            number ? std::vector<std::string_view>{"=", "<>", "<", ">"} : std::vector<std::string_view>{"=", "<>", "NOT"};
        if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
          r_.report("T108", i, l.column_of(first + 2), len(op),
                    q(op) + " is no operator here: IF compares with " + (number ? "=, <>, < or >" : "=, <> or NOT"));
        }
        token(i, l.column_of(first + 2), len(op), TokenType::op);
        if (!right.empty()) comparison_right(i, l, first + 3, *d);
      }
    }
    if (!single) {
      if (open_if_) {
        r_.report("T203", i, l.column_of(first), 2,
                  "a block IF inside the one at line " + std::to_string(open_if_->line + 1) +
                      ": blocks do not nest, and the first ENDIF ends the skipping of both");
      } else {
        open_if_ = OpenIf{i, l.column_of(first), false};
      }
      return;
    }
    std::size_t s = first + 5;
    while (s < l.words.size() && l.word(s).empty()) ++s;
    if (s >= l.words.size()) return;
    if (const engine::StatementRow* row = engine::find_statement(l.word(s))) return statement(i, l, s, *row);
    unknown(i, l, s);
  }

  void comparison_right(int i, const ScriptLine& l, std::size_t k, const Declaration& left) {
    const std::string_view w = l.word(k);
    const int col = l.column_of(k);
    if (left.kind == VarKind::string) {
      if (w.front() == '"') {
        r_.report("T404", i, col, len(w), "IF compares a string variable with another string variable, not with a quoted text: put the text in a variable");
        return;
      }
      return use_variable(i, col, w, Want::strvar, "IF");
    }
    if (is_literal_start(w.front())) return token(i, col, len(w), TokenType::number);
    if (w.front() == '"') {
      r_.report("T802", i, col, len(w), "IF compares the number variable " + q(left.name) + " with a number, not with a text");
      return;
    }
    if (is_name_start(w.front())) use_variable(i, col, w, Want::numvar, "IF");
  }

  // ----- loops, subroutines, blocks

  void flow(int i, const ScriptLine& l, std::size_t first, std::string_view kw) {
    const int col = l.column_of(first);
    if (kw == "WAIT" || kw == "STOP") {
      if (region_ == Region::main) main_ended_ = true;
    } else if (kw == "ENDSUB") {
      if (region_ == Region::event) {
        header_closed_ = true;
      } else if (region_ == Region::main) {
        main_ended_ = true;
        r_.report("T208", i, col, 6,
                  "ENDSUB outside an event subroutine: here it ends the main part, and the bindings are read only at WAIT");
      } else {
        header_closed_ = true;
        r_.report("T208", i, col, 6,
                  "ENDSUB in a GOSUB subroutine ends the whole run, not the call: end it with RETURN");
      }
    } else if (kw == "RETURN") {
      if (region_ == Region::gosub) {
        header_closed_ = true;
      } else {
        r_.report("T213", i, col, 6, "RETURN outside a GOSUB subroutine: no call is open to return to");
      }
    } else if (kw == "FOR") {
      for_statement(i, l, first);
    } else if (kw == "NEXT") {
      next_statement(i, l, first);
    } else if (kw == "ELSE" || kw == "ENDIF") {
      if (!open_if_) {
        r_.report("T202", i, col, len(l.word(first)), std::string(kw) + " without a block IF before it");
      } else if (kw == "ELSE") {
        open_if_->has_else = true;
      } else {
        open_if_.reset();
      }
    }
  }

  void for_statement(int i, const ScriptLine& l, std::size_t first) {
    loops_.push_back({std::string(l.word(first + 1)), i, l.column_of(first)});
    if (l.word(first + 6) != "STEP") return;
    const std::string_view step = l.word(first + 7);
    const int col = l.column_of(first + 7);
    if (!step.empty() && is_name_start(step.front())) {
      r_.report("T803", i, col, len(step),
                "FOR reads its step as a literal: the name " + q(step) + " gives a step of 0, and the loop never ends");
    } else if (data::truncate_to_int(static_cast<float>(data::number_from_text(std::string(step)))) == 0) {
      r_.report("T803", i, col, std::max(1, len(step)), "a step of 0 never reaches the limit: the loop never ends");
    }
  }

  void next_statement(int i, const ScriptLine& l, std::size_t first) {
    const std::string_view v = l.word(first + 1);
    const int col = l.column_of(first);
    if (loops_.empty()) {
      r_.report("T206", i, col, 4, "NEXT " + std::string(v) + " without a FOR " + std::string(v) + " before it (Variable not found)");
      return;
    }
    if (loops_.back().counter == v) {
      loops_.pop_back();
      return;
    }
    const OpenFor inner = loops_.back();
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const OpenFor& f) { return f.counter == v; });
    if (it != loops_.end()) {
      r_.report("T205", i, col, 4,
                "NEXT " + std::string(v) + " comes before NEXT " + inner.counter + " of the inner loop (FOR at line " +
                    std::to_string(inner.line + 1) + "): close the inner loop first (Variable not found)");
      loops_.erase(it, loops_.end());
    } else {
      r_.report("T205", i, col, 4,
                "NEXT " + std::string(v) + ", but the open loop counts " + q(inner.counter) + " (FOR at line " +
                    std::to_string(inner.line + 1) + "): write NEXT " + inner.counter + " (Variable not found)");
    }
  }

  // ----- a command word that is no statement

  void unknown(int i, const ScriptLine& l, std::size_t first) {
    const std::string_view w = l.word(first);
    const int col = l.column_of(first);
    if (engine::upper_text(w) == "END" && engine::upper_text(l.word(first + 1)) == "IF") {
      r_.report("T107", i, col, l.column_of(first + 1) + 2 - col,
                "write ENDIF as one word: 'END IF' is no statement, and the block stays open");
      if (open_if_) open_if_.reset();
      return;
    }
    const std::string_view rest = l.rest_from(first);
    const std::size_t eq = rest.find('=');
    if (eq != std::string_view::npos) {
      const std::string_view target = engine::trim_blanks(rest.substr(0, eq));
      if (!target.empty() && target.find_first_of(" \"") == std::string_view::npos) return assignment(i, l, first, false);
    }
    const std::size_t tab = w.find('\t');
    const std::string_view command = tab == std::string_view::npos ? w : w.substr(0, tab);
    const auto near = engine::find_statement(command) ? std::optional<std::string_view>(command) : nearest_keyword(command);
    std::string hint;
    if (tab != std::string_view::npos) {
      hint = ": a tab does not separate words, write a blank after " + std::string(command);
    } else if (near) {
      hint = " (did you mean " + engine::upper_text(*near) + "?)";
    }
    r_.report("T101", i, col, len(w),
              q(w) + " is no statement" + hint +
                  "; the runner takes the line as an assignment and fails (Wrong number of parametars)");
  }

  Analysis& a_;
  Reporter& r_;
  int first_win_ = -1;
  int first_wait_ = -1;
  int a_line_indent_ = 0;
  Region region_ = Region::main;
  int header_line_ = -1;
  bool header_closed_ = false;
  bool header_binds_ = true;
  bool main_ended_ = false;
  bool main_reported_ = false;
  bool empty_reported_ = false;
  std::optional<OpenIf> open_if_;
  std::vector<OpenFor> loops_;
  std::map<std::string, std::vector<int>> bound_;
};

}  // namespace

void check_lines(Analysis& a, Reporter& r) { LineChecker(a, r).run(); }

}  // namespace tarn::check
