#include "check_command.h"

#include <ostream>

#include "check/analysis.h"
#include "read_file.h"
#include "run_command.h"

namespace tarn::tool {

std::vector<check::Finding> check_text(const std::string& text) { return check::analyse(text).findings; }

const check::Finding* error_at_line(const std::vector<check::Finding>& findings, int line) {
  for (const check::Finding& f : findings) {
    if (f.line == line && f.severity == check::Severity::error) return &f;
  }
  // A mistake made elsewhere that the runner meets only here.
  for (const check::Finding& f : findings) {
    if (f.fails_at == line && f.severity == check::Severity::error) return &f;
  }
  return nullptr;
}

int check_command(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<check::FileFindings> all;
  bool unreadable = false;
  bool errors = false;
  for (const std::string& path : options.scripts) {
    std::string text;
    std::string why;
    // The bytes as they are: a script the runner would refuse is still
    // checked, and its size is a finding of its own.
    if (!read_whole(path, script_check_file, text, why)) {
      err << "tarn: " << printable(path) << ": " << why << "\n";
      unreadable = true;
      continue;
    }
    check::FileFindings f{path, check_text(text)};
    for (const check::Finding& x : f.findings) errors = errors || x.severity == check::Severity::error;
    if (!options.json) {
      for (const check::Finding& x : f.findings) out << printable(check::gcc_line(path, x)) << "\n";
    }
    all.push_back(std::move(f));
  }
  if (options.json) out << check::findings_json(all);
  if (unreadable) return exit_usage;
  return errors ? exit_failure : exit_ok;
}

}  // namespace tarn::tool
