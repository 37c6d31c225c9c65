// What the checker reports: a stable code, a severity, a place and a message.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::check {

enum class Severity { error, warning };

struct Finding {
  std::string_view code;
  Severity severity = Severity::error;
  int line = 0;    // 0-based
  int column = 0;  // 0-based, in characters of the line
  int length = 0;  // characters the finding covers (at least 1 when shown)
  std::string message;
  // The line at which the runner fails for this mistake when that is another
  // line (a missing ENDSUB fails at the next binding line); -1 for none.
  int fails_at = -1;
};

// One row per code: the table the guide's list of codes is checked against.
struct CodeRow {
  std::string_view code;
  Severity severity;
  std::string_view title;
};

std::span<const CodeRow> code_rows();
const CodeRow* find_code(std::string_view code);

std::string_view severity_name(Severity s);

// FILE:LINE:COLUMN: error: MESSAGE [CODE], with 1-based line and column, as
// compilers write theirs.
std::string gcc_line(std::string_view file, const Finding& f);

// Findings of several files as a JSON array of objects with the keys file,
// line, column, end_column (1-based), severity, code and message.
struct FileFindings {
  std::string file;
  std::vector<Finding> findings;
};
std::string findings_json(std::span<const FileFindings> files);

}  // namespace tarn::check
