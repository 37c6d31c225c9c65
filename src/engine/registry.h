// STUB until the statement registry lands on main: the API the checker codes against.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/line_source.h"

namespace tarn::engine {
enum class Guard : std::uint8_t { none, window };
struct StatementRow {
  std::string_view keyword;
  Statement run;
  Guard guard;
  std::string_view syntax;
  std::string_view summary;
};
std::span<const StatementRow> statement_rows();
const StatementRow* find_statement(std::string_view command_word);
}  // namespace tarn::engine
