/*
 * Holds the fixed table of finding codes and turns findings into text for other programs. Lookups
 * go through code_rows() and find_code(), which hand out views and pointers into the table itself.
 * The two writers, gcc_line() and findings_json(), do not consult the table: they print the code,
 * severity and message that each Finding carries. Both take the 0-based places of a Finding and
 * write them 1-based.
 */
#include "check/finding.h"

#include <nlohmann/json.hpp>

namespace tarn::check {

namespace {

using S = Severity;

// Codes are never reused: a retired check keeps its number unused.
constexpr CodeRow codes[] = {
    {"T101", S::error, "a command word that is no statement"},
    {"T102", S::error, "a word compared exactly, written in another case"},
    {"T103", S::error, "a word the statement needs is missing"},
    {"T104", S::warning, "words the statement does not read"},
    {"T105", S::error, "two blanks make an empty word, and the words after it move"},
    {"T106", S::warning, "a tab does not separate words"},
    {"T107", S::error, "END IF written as two words"},
    {"T108", S::error, "a literal word the statement needs is another word"},
    {"T201", S::error, "a block IF without ELSE or ENDIF"},
    {"T202", S::warning, "ELSE or ENDIF without a block IF"},
    {"T203", S::warning, "a block IF inside another: blocks do not nest"},
    {"T204", S::error, "FOR without NEXT"},
    {"T205", S::error, "NEXT for another counter than the innermost FOR"},
    {"T206", S::error, "NEXT without FOR"},
    {"T207", S::error, "GOSUB to a subroutine that does not exist"},
    {"T208", S::warning, "ENDSUB outside an event subroutine"},
    {"T209", S::error, "an event subroutine without ENDSUB runs into the next one"},
    {"T210", S::error, "the main part runs into a subroutine line: WAIT is missing"},
    {"T211", S::error, "a SUB line that GOSUB cannot find"},
    {"T212", S::warning, "a second SUB line of the same name is never used"},
    {"T213", S::warning, "RETURN outside a GOSUB subroutine"},
    {"T214", S::error, "a GOSUB subroutine without RETURN runs into the next one"},
    {"T215", S::warning, "a block IF that cannot skip: its left operand is not a number variable"},
    {"T301", S::error, "a binding line that binds nothing"},
    {"T302", S::warning, "a binding that another of the same event shadows"},
    {"T401", S::error, "a variable used but never declared"},
    {"T402", S::warning, "a variable declared twice"},
    {"T403", S::warning, "a variable declared again with another type"},
    {"T404", S::error, "a variable of the wrong type for the word"},
    {"T405", S::warning, "a name the declaration does not read"},
    {"T406", S::error, "a declared name that begins with a forbidden character"},
    {"T407", S::warning, "a name in capitals, which an expression reads as 0"},
    {"T408", S::error, "a function the expression does not know"},
    {"T501", S::error, "a style word that matches no row"},
    {"T502", S::error, "a control kind that matches no row"},
    {"T503", S::error, "a key name that matches no row"},
    {"T601", S::error, "a window statement before WIN"},
    {"T701", S::warning, "a line longer than the runner reads, which is cut"},
    {"T702", S::error, "a script over the size limit"},
    {"T801", S::error, "a text that never closes its quote"},
    {"T802", S::error, "a number word that is text"},
    {"T803", S::warning, "a number word that gives no number"},
    {"T804", S::warning, "an assignment that assigns nothing"},
    {"T805", S::warning, "an & that joins nothing"},
    {"T806", S::error, "parentheses that do not pair"},
};

}  // namespace

// The span refers to a constant table that lives as long as the program, so a caller may keep it.
std::span<const CodeRow> code_rows() { return codes; }

// Scans the rows in order and compares the whole code exactly, so "t101" does not find T101. An
// unknown code gives a null pointer, which the caller has to test before use.
const CodeRow* find_code(std::string_view code) {
  for (const CodeRow& r : codes) {
    if (r.code == code) return &r;
  }
  return nullptr;
}

// Has just these two words: whatever is not an error prints as "warning", so a third severity
// would need its own case here.
std::string_view severity_name(Severity s) { return s == Severity::error ? "error" : "warning"; }

std::string gcc_line(std::string_view file, const Finding& f) {
  return std::string(file) + ":" + std::to_string(f.line + 1) + ":" + std::to_string(f.column + 1) + ": " +
         std::string(severity_name(f.severity)) + ": " + f.message + " [" + std::string(f.code) + "]";
}

// Flattens the files into one array, in the order of the files and then of their findings; each
// object repeats its file name. Files without findings leave no trace, and no findings at all give
// "[]" and a line break.
std::string findings_json(std::span<const FileFindings> files) {
  nlohmann::json all = nlohmann::json::array();
  for (const FileFindings& file : files) {
    for (const Finding& f : file.findings) {
      // The end_column is exclusive and at least one past the start. Column 4 with length 3 gives
      // column 5 and end_column 8; length 0 counts as 1 and gives end_column 6.
      all.push_back({{"file", file.file},
                     {"line", f.line + 1},
                     {"column", f.column + 1},
                     {"end_column", f.column + 1 + (f.length > 0 ? f.length : 1)},
                     {"severity", severity_name(f.severity)},
                     {"code", f.code},
                     {"message", f.message}});
    }
  }
  // Script text may hold bytes that are no UTF-8; they are replaced, not refused.
  return all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace tarn::check
