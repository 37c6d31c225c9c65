// The static checker: each mistake named at its line with its code, and the
// scripts a user is shown (examples, the docs) clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "check/analysis.h"
#include "check/word_sets.h"
#include "engine/line_source.h"
#include "tarn_process.h"

namespace fs = std::filesystem;

namespace {

using tarn::check::analyse;
using tarn::check::Finding;

// A script and one finding it must produce. Further findings are allowed, so a case need not be
// free of other mistakes. An empty names accepts whatever the message says, because a search for
// an empty string succeeds at position 0.
struct Mistake {
  const char* name;
  std::string script;
  std::string code;
  int line;  // 1-based line the finding must be at
  std::string names = "";  // a word the message must hold
};

// GoogleTest finds this function through the namespace of Mistake, so the two must stay together.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.name; }

// A window and the end of the main part around the lines of a case.
std::string in_window(const std::string& lines) { return "WIN 0 0 200 100 WS_CAPTION \"t\"\n" + lines + "WAIT\n"; }

const Mistake mistakes[] = {
    {"block_if_without_endif", "DEFNUM n\nIF n = 0\nMESSAGEBOX \"a\" & \"b\"\n", "T201", 2},
    {"end_if_in_two_words", "DEFNUM n\nIF n = 0\nn = 1\nEND IF\n", "T107", 4, "ENDIF"},
    {"else_without_if", "ELSE\n", "T202", 1},
    {"endif_without_if", "DEFNUM n\nn = 1\nENDIF\n", "T202", 3},
    {"nested_block_if", "DEFNUM n\nIF n = 0\nIF n = 1\nENDIF\nENDIF\n", "T203", 3},
    {"subtimer_in_lower_case", in_window("TIMERON\n") + "subtimer\nENDSUB\n", "T301", 4, "SUBTIMER"},
    {"subid_with_two_blanks", in_window("") + "SUBID  100\nENDSUB\n", "T301", 3, "one blank"},
    {"subid_indented", in_window("") + "  SUBID 100\nENDSUB\n", "T301", 3, "first column"},
    {"subid_out_of_range", in_window("") + "SUBID 99\nENDSUB\n", "T301", 3, "100 to 999"},
    {"subid_before_wait", "WIN 0 0 200 100 WS_CAPTION \"t\"\nSUBID 100\nENDSUB\nWAIT\n", "T301", 2, "after WAIT"},
    {"submenuid_fraction", in_window("") + "SUBMENUID 2.5\nENDSUB\n", "T301", 3},
    {"subkeydown_without_brackets", in_window("") + "SUBKEYDOWN F5\nENDSUB\n", "T503", 3, "<F5>"},
    {"subkeydown_unknown_key", in_window("") + "SUBKEYDOWN <F13>\nENDSUB\n", "T503", 3, "<F13>"},
    {"binding_shadowed_by_a_later_one", in_window("") + "SUBID 100\nENDSUB\nSUBID 100\nENDSUB\n", "T302", 3},
    {"timer_shadowed_by_an_earlier_one", in_window("") + "SUBTIMER\nENDSUB\nSUBTIMER\nENDSUB\n", "T302", 5},
    {"number_assigned_a_text", "DEFNUM n\nn = \"12\"\n", "T802", 2, "'n'"},
    {"string_where_a_number_goes", "DEFSTR w$\nWIN 0 0 w$ 200 WS_CAPTION \"t\"\n", "T404", 2, "w$"},
    {"typo_of_a_keyword", "MESAGEBOX \"a\" & \"b\"\n", "T101", 1, "MESSAGEBOX"},
    {"typo_of_a_declaration", "DEFNUN m\n", "T101", 1, "DEFNUM"},
    {"gosub_to_a_missing_label", "GOSUB shwo_n\nWAIT\nSUB show_n\nRETURN\n", "T207", 1, "show_n"},
    {"sub_line_in_lower_case", "GOSUB a\nWAIT\nsub a\nRETURN\n", "T211", 3, "capitals"},
    {"missing_endsub_reported_at_its_binding", in_window("") + "SUBID 100\nn = 1\nSUBID 101\nENDSUB\n", "T209", 3},
    {"gosub_sub_without_return", "GOSUB a\nWAIT\nSUB a\nSUB b\nRETURN\n", "T214", 3},
    {"main_part_runs_into_a_sub", "GOSUB a\nSUB a\nRETURN\n", "T210", 2, "WAIT"},
    {"endsub_in_the_main_part", "ENDSUB\n", "T208", 1},
    {"return_outside_a_sub", "RETURN\n", "T213", 1},
    {"for_without_next", "DEFNUM i\nFOR i = 1 TO 3\n", "T204", 2},
    {"next_for_another_counter", "DEFNUM i j\nFOR i = 1 TO 3\nNEXT j\n", "T205", 3, "NEXT i"},
    {"next_before_the_inner_next", "DEFNUM i j\nFOR i = 1 TO 3\nFOR j = 1 TO 2\nNEXT i\nNEXT j\n", "T205", 4},
    {"next_without_for", "DEFNUM i\nNEXT i\n", "T206", 2},
    {"to_in_small_letters", "DEFNUM i\nFOR i = 1 to 3\nNEXT i\n", "T102", 2, "TO"},
    {"step_given_by_a_name", "DEFNUM i s\nFOR i = 1 TO 3 STEP s\nNEXT i\n", "T803", 2, "never ends"},
    {"undeclared_variable", "x = 5\n", "T401", 1, "'x'"},
    {"undeclared_in_an_expression", "DEFNUM x\nx = y + 1\n", "T401", 2, "'y'"},
    {"declared_twice", "DEFNUM a\nDEFNUM a\n", "T402", 2, "line 1"},
    {"declared_with_the_other_type", "DEFNUM v\nDEFSTR v\n", "T403", 2, "number"},
    {"declaration_beyond_its_words", "DEFINT a b c d e f g h\n", "T405", 1, "'h'"},
    {"declaration_with_a_sign", "DEFNUM $x\n", "T406", 1},
    {"capitals_in_an_expression", "DEFNUM x X\nx = X + 1\n", "T407", 2, "'X'"},
    {"unknown_function", "DEFNUM x\nx = SQRT(4)\n", "T408", 2, "SQR"},
    {"unknown_window_style", "WIN 0 0 200 100 WS_CAPTON \"t\"\n", "T501", 1, "WS_CAPTION"},
    {"style_word_in_lower_case", in_window("wControl Wbutton 40 120 50 20 sys_type 100\n"), "T501", 2, "SYS_TYPE"},
    {"unknown_control_kind", in_window("wControl Wbuton 40 120 50 20 SYS_TYPE 100\n"), "T502", 2, "WBUTTON"},
    {"window_statement_before_win", "SETTEXT 100 \"a\"\nWIN 0 0 200 100 WS_CAPTION \"t\"\n", "T601", 1, "WIN"},
    {"window_statement_without_any_win", "TIMERON\n", "T601", 1},
    {"long_line_is_cut", "DEFNUM n\nn = 1 + " + std::string(260, '1') + "\n", "T701", 2, "252"},
    {"script_over_the_limit", std::string(20000, '\n') + "DEFNUM n\n" + std::string(14000, '\n'), "T702", 1},
    {"text_never_closes", in_window("wControl Wbutton 40 120 50 20 SYS_TYPE 100\nSETTEXT 100 \"abc\n"), "T801", 3},
    {"ampersand_without_blanks", "MESSAGEBOX \"a\"&\"b\"\n", "T805", 1},
    {"number_word_in_quotes", "PSET \"10\" 20\n", "T802", 1},
    {"word_that_gives_no_number", "PSET #10 20\n", "T803", 1},
    {"two_blanks_in_a_statement", "RECT  10 20 30 40\n", "T105", 1},
    {"missing_words", "PSET 10\n", "T103", 1, "y"},
    {"extra_words", "PSET 10 20 30\n", "T104", 1},
    {"rgb_in_small_letters", "LINE 1 2 3 4 rgb 1 2 3\n", "T102", 1, "RGB"},
    {"string_form_without_let", "DEFSTR s$ a$ b$\ns$ = a$ + b$\n", "T804", 2, "LET"},
    {"string_if_with_a_quoted_text", "DEFSTR s$\nIF s$ = \"a\" THEN STOP\n", "T404", 2},
    {"invalid_if_operator", "DEFNUM n\nIF n => 1 THEN STOP\n", "T108", 2, "'=>'"},
    {"statement_after_then_is_checked", "DEFNUM n\nIF n = 1 THEN MESAGEBOX \"a\" & \"b\"\n", "T101", 2, "MESSAGEBOX"},
    {"convert_with_a_small_function", "DEFNUM n\nDEFSTR s$\nCONVERT n = val(s$)\n", "T102", 3, "VAL"},
    {"literal_only_word_given_a_name", in_window("DEFNUM d\nSETDECIMALS d\n"), "T803", 3, "counts 0"},
    {"print_of_an_undeclared_variable", in_window("PRINT 10 10 total\n"), "T401", 2, "'total'"},
    {"unpaired_parentheses", "DEFNUM n\nn = (1 + 2\n", "T806", 2},
};

// Carries no state; it gives TEST_P its parameter type and the name that the instantiation below
// refers to.
class CheckMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(CheckMistakes, NamedAtItsLine) {
  const Mistake& m = GetParam();
  const tarn::check::Analysis a = analyse(m.script);
  // A finding counts lines from 0 and the table from 1, hence the + 1. Code and line must match in
  // the same finding; the same code on another line does not count. If several match, the checks
  // below look at the first.
  const auto found = std::find_if(a.findings.begin(), a.findings.end(),
                                  [&](const Finding& f) { return f.code == m.code && f.line + 1 == m.line; });
  // Gathered before the assertion, so that a failure shows what the checker did find, which is
  // usually the quickest way to see whether the line or the code is off.
  std::string all;
  for (const Finding& f : a.findings) all += tarn::check::gcc_line("case", f) + "\n";
  // This has to be an ASSERT: it leaves the test when nothing was found, and the lines below
  // dereference found.
  ASSERT_NE(found, a.findings.end()) << "no " << m.code << " at line " << m.line << "; found:\n" << all;
  EXPECT_NE(found->message.find(m.names), std::string::npos) << found->message;
  // The expected severity comes from the code table, so the cases need no column for it, and a
  // finding whose severity differs from its code's row fails.
  EXPECT_EQ(found->severity, tarn::check::find_code(m.code)->severity);
}

// Names each test after its case, as in Table/CheckMistakes.NamedAtItsLine/else_without_if, so
// that one case can be picked with a filter and keeps its name when rows are inserted before it.
INSTANTIATE_TEST_SUITE_P(Table, CheckMistakes, ::testing::ValuesIn(mistakes),
                         [](const auto& row) { return std::string(row.param.name); });

// What a user is shown first must give no false alarm: not even a warning.
TEST(CheckClean, ExamplesGiveNothing) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TARN_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".rvo") continue;
    // Binary mode keeps the line ends as they are in the file, so the checker sees the same bytes
    // on every platform.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const tarn::check::Analysis a = analyse(s.str());
    for (const Finding& f : a.findings) ADD_FAILURE() << tarn::check::gcc_line(entry.path().string(), f);
    ++checked;
  }
  // Without this the test would pass when the directory holds no scripts, since the loop would
  // check nothing. At least four examples are required.
  EXPECT_GT(checked, 3);
}

// Every code in the table is one a finding can have, with a title; codes
// are unique, so that a code names one mistake for good.
TEST(CheckCodes, AreUniqueAndTitled) {
  std::vector<std::string_view> codes;
  for (const tarn::check::CodeRow& r : tarn::check::code_rows()) {
    EXPECT_FALSE(r.title.empty()) << r.code;
    codes.push_back(r.code);
  }
  // adjacent_find compares neighbours only, so equal codes must first be sorted next to each
  // other.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

// Runs the command itself and pins its exit status: 0 when there are no errors, 1 when a file has
// one, 2 when the call cannot be carried out. Scripts that call the command can depend on these
// numbers.
TEST(CheckCommand, StatusAndFormats) {
  const fs::path dir = tarn::test::test_directory("tarn-check-");
  // Each stream below is a temporary that closes at the end of its statement, so the files are
  // complete before the command reads them.
  fs::create_directories(dir);
  { std::ofstream(dir / "bad.rvo") << "MESAGEBOX \"a\" & \"b\"\n"; }
  { std::ofstream(dir / "warn.rvo") << "DEFNUM a\nDEFNUM a\n"; }
  { std::ofstream(dir / "good.rvo") << "MESSAGEBOX \"a\" & \"b\"\n"; }
  // The quotes keep a path with a blank in it together as one argument.
  const std::string bad = std::string("'") + (dir / "bad.rvo").string() + "'";
  const std::string warn = std::string("'") + (dir / "warn.rvo").string() + "'";
  const std::string good = std::string("'") + (dir / "good.rvo").string() + "'";

  tarn::test::Outcome o = tarn::test::run_tarn("check " + good);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.output, "");

  o = tarn::test::run_tarn("check " + warn);
  EXPECT_EQ(o.status, 0) << "warnings alone do not fail";
  EXPECT_NE(o.output.find("warn.rvo:2:8: warning: 'a' is declared again (first at line 1) [T402]"), std::string::npos)
      << o.output;

  // One file with an error decides the status, even when a clean one comes before it.
  o = tarn::test::run_tarn("check " + good + " " + bad);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("bad.rvo:1:1: error: 'MESAGEBOX' is no statement (did you mean MESSAGEBOX?)"), std::string::npos)
      << o.output;

  // The matches below include the blank after each colon, so the spacing of the JSON output is
  // part of what is tested. The line is 1 here too, although the finding itself holds 0.
  o = tarn::test::run_tarn("check --format json " + bad);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("\"code\": \"T101\""), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("\"line\": 1"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("\"severity\": \"error\""), std::string::npos) << o.output;

  // Three calls that must give 2: no file named, an unknown format, and a file that does not
  // exist. The last must not look like a script with mistakes, which gives 1.
  EXPECT_EQ(tarn::test::run_tarn("check").status, 2);
  EXPECT_EQ(tarn::test::run_tarn("check --format xml " + good).status, 2);
  EXPECT_EQ(tarn::test::run_tarn(std::string("check '") + (dir / "missing.rvo").string() + "'").status, 2);
  // Reached even after a failed EXPECT, which does not end the test, so the directory does not
  // stay behind.
  fs::remove_all(dir);
}

// The editor's grammar names every statement and binding keyword the
// registry has, so that a keyword added to a table is highlighted too.
TEST(EditorGrammar, NamesEveryKeyword) {
  std::ifstream in(fs::path(TARN_SOURCE_DIR) / "editors" / "vscode" / "syntaxes" / "tarn.tmLanguage.json");
  // An absent or malformed grammar makes parse throw, and GoogleTest reports that as a failure of
  // this test.
  const nlohmann::json grammar = nlohmann::json::parse(in);
  // These paths follow the grammar's own layout: the statement rule keeps its keywords in a begin
  // pattern, the binding rule in a match pattern. Renaming a rule there means changing it here.
  const std::string statements = grammar["repository"]["statement"]["begin"];
  const std::string bindings = grammar["repository"]["binding"]["match"];
  // The keywords have no character a pattern would escape.
  const auto named = [](const std::string& pattern, const std::string& word) {
    // The word must stand between the marks of an alternation: in the middle, first or last. A
    // plain search for LINE would also succeed on a pattern that names LINETO alone.
    return pattern.find("|" + word + "|") != std::string::npos || pattern.find("(" + word + "|") != std::string::npos ||
           pattern.find("|" + word + ")") != std::string::npos;
  };
  // EXPECT lets the loop go on, so one run lists all the keywords the pattern lacks.
  for (const tarn::engine::StatementRow& row : tarn::engine::statement_rows()) {
    if (row.keyword == "'") continue;  // a comment, highlighted as one
    EXPECT_TRUE(named(statements, std::string(row.keyword))) << row.keyword;
  }
  for (std::string_view b : tarn::check::binding_keywords()) EXPECT_TRUE(named(bindings, std::string(b))) << b;
}

// The guide's table of codes: a row for every code, with its severity, and
// each example gets its code.
TEST(CheckCodes, TheGuideShowsEachWithAnExample) {
  std::ifstream in(fs::path(TARN_SOURCE_DIR) / "docs" / "guide.md");
  std::map<std::string, std::pair<std::string, std::string>> rows;  // code: severity, example cell
  for (std::string line; std::getline(in, line);) {
    // Keeps the table rows whose first cell starts with T, as the codes do; other lines of the
    // guide are passed over.
    if (!line.starts_with("| T")) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes the code cells[0]; otherwise an empty cell would come first.
    // A row "| T101 | error | title | example |" gives the code, severity, title and example as
    // cells 0 to 3. The cut is made at every bar, so an example cannot contain one.
    std::stringstream cut(line.substr(1));
    for (std::string c; std::getline(cut, c, '|');) cells.push_back(std::string(tarn::engine::trim_blanks(c)));
    // A row with fewer than four cells is not stored, so its code is then reported as having no
    // row.
    if (cells.size() >= 4) rows[cells[0]] = {cells[1], cells[3]};
  }
  for (const tarn::check::CodeRow& code : tarn::check::code_rows()) {
    const auto row = rows.find(std::string(code.code));
    // An ASSERT, because row is dereferenced next; the test stops at the first code without a row.
    ASSERT_NE(row, rows.end()) << code.code << " has no row in the guide";
    EXPECT_EQ(row->second.first, tarn::check::severity_name(code.severity)) << code.code;
    // `line` ⏎ `line` ...: the script of the example.
    const std::string& cell = row->second.second;
    std::string script;
    // Collects the text between pairs of backticks, one script line for each pair, and drops what
    // stands between the pairs. With two one-letter pairs separated by a blank, open is 0 and
    // close 2; the search then resumes at 3 and finds the next opening at 4.
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
      const std::size_t close = cell.find('`', open + 1);
      // A backtick without a partner ends the search; the lines collected so far are kept.
      if (close == std::string::npos) break;
      script += cell.substr(open + 1, close - open - 1) + "\n";
      open = close + 1;
    }
    if (script.empty()) continue;  // told in words: a line or a script too long to show
    const tarn::check::Analysis a = analyse(script);
    // The code may be on any line and among other findings, so a short example need not be a
    // complete script.
    EXPECT_TRUE(std::any_of(a.findings.begin(), a.findings.end(), [&](const Finding& f) { return f.code == code.code; }))
        << code.code << " is not found in its example:\n" << script;
  }
}

}  // namespace
