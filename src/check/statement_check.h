// The checker's passes over a script's lines, shared by analyse().
#pragma once

#include <string>
#include <string_view>

#include "check/analysis.h"

namespace tarn::check {

// Adds findings with the severity of their code.
struct Reporter {
  Analysis& a;
  Finding& report(std::string_view code, int line, int column, int length, std::string message) const {
    const CodeRow* row = find_code(code);
    return a.findings.emplace_back(Finding{row ? row->code : code, row ? row->severity : Severity::error, line, column,
                                           length > 0 ? length : 1, std::move(message), -1});
  }
};

struct ScanFields {
  std::string_view first;
  std::string_view second;
  int first_column = 0;
  int second_column = 0;
  bool has_second = false;
};

ScanFields scan_fields(std::string_view raw);

void collect_declarations(Analysis& a, Reporter& r);
void collect_labels(Analysis& a, Reporter& r);
// Statements, blocks, loops, subroutines and bindings, line by line.
void check_lines(Analysis& a, Reporter& r);

}  // namespace tarn::check
