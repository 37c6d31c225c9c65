// GOSUB, RETURN, FOR, NEXT, ENDSUB and WAIT: the statements that move the run
// to another line or end it.
#include "engine/flow.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

bool find_sub(Machine& m) {
  RunState& r = m.run;
  r.error_flag = true;
  const int k = r.text_index.sub_line(m.layer, r.gosub_target);
  // The search covers the lines up to the count the run started with.
  if (k == TextIndex::none || k > r.line_count) return false;
  r.sub_lines[static_cast<std::size_t>(r.gosub_depth)] = k;
  r.error_flag = false;
  return true;
}

// GOSUB name
void st_gosub(Machine& m) {
  RunState& r = m.run;
  if (r.gosub_depth >= max_gosub_depth) return fail(m, "Error(GOSUB):More than 999 nested GOSUB!");
  ++r.gosub_depth;
  const auto d = static_cast<std::size_t>(r.gosub_depth);
  r.return_lines[d] = r.current_line;
  r.gosub_target = m.word(1);
  if (!find_sub(m)) return fail(m, "Error:Subroutine not found!");
  // The run goes on after the SUB line.
  r.current_line = r.sub_lines[d];
}

// RETURN
void st_return(Machine& m) {
  RunState& r = m.run;
  if (r.gosub_depth <= 0) return fail(m, "Error(RETURN):RETURN without GOSUB!");
  r.current_line = r.return_lines[static_cast<std::size_t>(r.gosub_depth)];
  --r.gosub_depth;
}

namespace {

constexpr std::string_view forbidden_starters = "!#$%&/()=?*+,;:\\|<>[]{}~^";

enum class Starter { forbidden, literal, name, other };

Starter starter_of(std::string_view word) {
  if (word.empty()) return Starter::other;
  const char c = word.front();
  if (forbidden_starters.find(c) != std::string_view::npos) return Starter::forbidden;
  if (data::signed_starters.find(c) != std::string_view::npos) return Starter::literal;
  if (data::is_name_starter(c)) return Starter::name;
  return Starter::other;
}

// The next count, or false when it would leave the 32-bit range: a counter
// that wrapped would start again from the far end and the loop never end.
bool next_count(std::int32_t counter, std::int32_t step, std::int32_t& next) {
  const std::int64_t sum = std::int64_t{counter} + step;
  if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) return false;
  next = static_cast<std::int32_t>(sum);
  return true;
}

// The start is rounded (halves to even); a variable start needs the loop
// variable to exist as well.
bool loop_start(Machine& m, std::int32_t& start) {
  const std::string& word = m.word(3);
  switch (starter_of(word)) {
    case Starter::literal:
      start = data::round_to_int(data::number_from_text(word));
      return true;
    case Starter::name: {
      const float* from = data::find_number(m, word);
      const bool has_variable = data::find_number(m, m.word(1)) != nullptr;
      if (!from || !has_variable) {
        fail_named(m, "Error:Variable not found!", m.word(1));
        return false;
      }
      start = data::round_to_int(*from);
      return true;
    }
    default:
      fail(m, "Error:Syntax Error!");
      return false;
  }
}

// The limit is truncated.
bool loop_limit(Machine& m, std::int32_t& limit) {
  const std::string& word = m.word(5);
  switch (starter_of(word)) {
    case Starter::literal:
      limit = data::truncate_to_int(data::number_from_text(word));
      return true;
    case Starter::name: {
      const float* value = data::find_number(m, word);
      if (!value) {
        fail_named(m, "Error:Variable not found!", word);
        return false;
      }
      limit = data::truncate_to_int(*value);
      return true;
    }
    default:
      fail(m, "Error:Syntax Error!");
      return false;
  }
}

}  // namespace

// FOR var = start TO limit [STEP step]
void st_for(Machine& m) {
  RunState& r = m.run;
  if (r.for_depth >= max_for_depth) return fail(m, "Error(FOR):More than 15 nested FOR!");
  std::int32_t start = 0;
  if (!loop_start(m, start)) return;
  if (m.word(4) != "TO") return fail(m, "Error:Syntax Error,missing 'TO'!");
  std::int32_t limit = 0;
  if (!loop_limit(m, limit)) return;
  // The step word is always read as a literal: a name reads as 0.
  const std::int32_t step = m.word(6) == "STEP" ? data::truncate_to_int(data::number_from_text(m.word(7))) : 1;
  // Only equality with the limit ends a loop, so a zero step would never end.
  if (step == 0 && start != limit) return fail(m, "Error(FOR):STEP 0 never reaches the limit!");
  // Counting down from below the limit stays below it until the counter wraps.
  if (step < 0 && start < limit) return fail(m, "Error(FOR):Negative STEP never reaches the limit!");

  const auto d = static_cast<std::size_t>(++r.for_depth);
  r.for_variable[d] = m.word(1);
  r.for_line[d] = r.current_line;
  r.for_counter[d] = start;
  r.for_limit[d] = limit;
  r.for_step[d] = step;
  if (!data::store_number(m, m.word(1), start)) return fail(m, "Error:Variable not found!");
  r.for_value[d] = m.vars.number(m.word(1));
  r.for_generation[d] = m.vars.generation();
}

namespace {

// store_number for the loop variable of depth d: every record of the name
// lives in one entry, so the address kept at FOR is where the value goes.
bool store_loop_variable(Machine& m, std::size_t d, std::string_view name, std::int32_t value) {
  RunState& r = m.run;
  if (!r.for_value[d] || r.for_generation[d] != m.vars.generation()) {
    r.for_value[d] = m.vars.number(name);
    r.for_generation[d] = m.vars.generation();
  }
  m.run.error_flag = r.for_value[d] == nullptr;
  if (r.for_value[d]) *r.for_value[d] = static_cast<float>(value);
  return r.for_value[d] != nullptr;
}

void close_loop(RunState& r, std::size_t d) {
  r.for_counter[d] = 0;
  r.for_limit[d] = 0;
  r.for_step[d] = 0;
  --r.for_depth;
}

}  // namespace

// NEXT var
// The loop ends when the counter equals the limit before the step; a counter
// that passed the limit leaves its loop open. A finished inner loop lets the
// same NEXT advance an enclosing loop of the same name. A step that would
// take the counter out of the 32-bit range ends the loop as well.
void st_next(Machine& m) {
  RunState& r = m.run;
  const std::string_view name = m.words.view(1);
  if (r.for_depth <= 0 || name != r.for_variable[static_cast<std::size_t>(r.for_depth)]) {
    return fail(m, "Error:Variable not found!");
  }
  auto d = static_cast<std::size_t>(r.for_depth);
  if (r.for_counter[d] == r.for_limit[d]) close_loop(r, d);
  if (r.for_depth <= 0) return;
  d = static_cast<std::size_t>(r.for_depth);
  if (name != r.for_variable[d] || r.for_counter[d] > r.for_limit[d]) return;
  if (!next_count(r.for_counter[d], r.for_step[d], r.for_counter[d])) return close_loop(r, d);
  if (!store_loop_variable(m, d, name, r.for_counter[d])) return fail(m, "Error:Variable not found!");
  // The run goes on after the FOR.
  r.current_line = r.for_line[d];
}

// ENDSUB: ends the run; the call and loop tables stay as they are.
void st_endsub(Machine& m) { m.run.run_ended = true; }

// WAIT: the main part is over; startup serves events from the next line on.
void st_wait(Machine& m) {
  m.run.wait_reached = true;
  m.run.start_line = m.run.current_line;
  m.words.clear();
  m.run.run_ended = true;
}

}  // namespace tarn::engine
