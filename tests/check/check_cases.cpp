/*
 * Holds the static checker against what the runner did: a script that ran without failure must get
 * no error from the analysis. The observer installed here passes each shared table row to
 * check_clean_case, which drops failed rows, analyses the rest and fails the test for an error
 * that the list of expected findings does not name.
 */
#include "check/check_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "check/analysis.h"
#include "shared/shared_harness.h"

namespace tarn::test {

namespace {

// One row and code pair, compared exactly. A row that earns two codes needs two entries, as
// line_other_fifth_word has for T102 and T103.
struct Expected {
  std::string_view row;
  std::string_view code;
};

// Rows that run a mistake on purpose and end without a failure, with the
// finding that names it.
constexpr Expected expected_findings[] = {
    {"addstring_quoted_text_without_closing_quote", "T801"},
    {"bare_gosub_finds_a_bare_sub_line", "T103"},
    {"bare_gosub_finds_a_bare_sub_line", "T211"},
    {"controlfont_unquoted_face_is_silent", "T108"},
    {"endif_needs_its_own_first_field", "T101"},
    {"false_block_without_end_skips_to_the_end", "T201"},
    {"getscrollposition_missing_control_is_silent", "T401"},
    {"getselected_missing_control_leaves_the_variable", "T401"},
    {"getstring_missing_control_is_silent", "T401"},
    {"inner_endif_ends_the_skip", "T401"},
    {"inner_loop_of_the_same_name_advances_the_outer", "T204"},
    {"line_other_fifth_word", "T102"},
    {"line_other_fifth_word", "T103"},
    {"lower_case_function_converts_nothing", "T102"},
    {"mainfont_unquoted_face_changes_nothing", "T108"},
    {"number_variable_leaves_the_text", "T404"},
    {"other_classes_and_missing_controls_do_nothing", "T401"},
    {"print_forms", "T401"},
    {"print_other_kinds_print_nothing", "T401"},
    {"setdecimals_empty_changes_nothing", "T103"},
    {"settext_number_variable_is_silent", "T404"},
    {"skipped_lines_do_nothing", "T101"},  // in a block that is skipped
    {"undeclared_last_name_is_no_failure", "T401"},
    {"undeclared_name_gives_zero", "T401"},
    {"wcontrol_lower_case_style_is_silent", "T501"},
    {"wcontrol_undeclared_dimension_is_0", "T401"},
};

// Both parts must match in one entry, so print_forms is excused for T401 but still fails for T404.
bool expected(std::string_view row, std::string_view code) {
  return std::any_of(std::begin(expected_findings), std::end(expected_findings),
                     [&](const Expected& e) { return e.row == row && e.code == code; });
}

// Set before any test runs: every row of the shared tables comes here too.
const bool observing = [] {
  // No prelude is passed, so lines count from the row's own first line.
  case_observer = [](const ScriptCase& c) { check_clean_case(c.name, c.script, c.boxes, c.exit); };
  return true;
}();

}  // namespace

void check_clean_case(std::string_view name, const std::string& script, const std::vector<std::string>& boxes,
                      int exit, const std::string& prelude) {
  const bool failed = exit != 0 || std::any_of(boxes.begin(), boxes.end(), [](const std::string& b) {
                        return b.starts_with("[Error]") || b.starts_with("[Control ID Error]");
                      });
  if (failed) return;
  const int skipped = static_cast<int>(std::count(prelude.begin(), prelude.end(), '\n'));
  const check::Analysis a = check::analyse(prelude + script);
  for (const check::Finding& f : a.findings) {
    // Warnings pass here; only errors contradict a clean run.
    if (f.severity != check::Severity::error || f.line < skipped || expected(name, f.code)) continue;
    ADD_FAILURE() << "row '" << name << "' runs clean, but the checker says\n  "
                  << check::gcc_line("row", {f.code, f.severity, f.line - skipped, f.column, f.length, f.message})
                  << "\nscript:\n"
                  << script;
  }
}

}  // namespace tarn::test
