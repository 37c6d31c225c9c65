// tarn check: a script's mistakes, found without running it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "check/finding.h"

namespace tarn::tool {

struct CheckOptions {
  std::vector<std::string> scripts;
  bool json = false;
};

// Findings as gcc-style lines (or JSON) on out, unreadable files on err.
// 0 clean (warnings allowed), 1 an error found, 2 a file that cannot be read.
int check_command(const CheckOptions& options, std::ostream& out, std::ostream& err);

// The findings of one script's text, for tarn build and tarn run.
std::vector<check::Finding> check_text(const std::string& text);

// The first error finding at a line (0-based), or of a mistake the runner
// meets at that line, for tarn run's failure line.
const check::Finding* error_at_line(const std::vector<check::Finding>& findings, int line);

}  // namespace tarn::tool
