// FOR and NEXT: a counted loop over a number variable. The engine keeps the
// table of open loops; these statements read and write the variable.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "data/data_state.h"
#include "data/numbers.h"
#include "data/statements.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"

namespace tarn::data {

using engine::fail;
using engine::fail_named;
using engine::OpenLoop;
using engine::RunState;
using engine::statement_form;
using engine::StatementForm;
using engine::max_for_depth;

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

// Keeps the loop variable's value, or without one a generation that the
// store never has, so that NEXT's quick path needs no test of the value.
void keep_value(OpenLoop& loop, float* value, std::uint64_t generation) {
  loop.value = value;
  loop.generation = value ? generation : ~std::uint64_t{0};
}

// OpenLoop::quick_below for a loop's limit and step.
std::int32_t quick_below(std::int32_t limit, std::int32_t step) {
  if (step <= 0) return std::numeric_limits<std::int32_t>::min();
  return std::min(limit, std::numeric_limits<std::int32_t>::max() - step + 1);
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

// What a FOR line's text decides, and the places of its names once all
// were found, valid while the store keeps its generation.
struct ForForm : StatementForm {
  bool read = false;
  bool has_to = false;
  Starter start_starter = Starter::other;
  Starter limit_starter = Starter::other;
  std::int32_t start_literal = 0;
  std::int32_t limit_literal = 0;
  std::int32_t step = 1;
  std::uint64_t generation = 0;
  float* variable = nullptr;  // null: no places kept
  const float* start = nullptr;
  const float* limit = nullptr;
};

void read_form(Machine& m, ForForm& f) {
  f.start_starter = starter_of(m.word(3));
  if (f.start_starter == Starter::literal) f.start_literal = data::round_to_int(data::number_from_text(m.word(3)));
  f.has_to = m.word(4) == "TO";
  f.limit_starter = starter_of(m.word(5));
  if (f.limit_starter == Starter::literal) f.limit_literal = data::truncate_to_int(data::number_from_text(m.word(5)));
  // The step word is always read as a literal: a name reads as 0.
  f.step = m.word(6) == "STEP" ? data::truncate_to_int(data::number_from_text(m.word(7))) : 1;
  f.read = true;
}

// Start and limit through the kept places: what loop_start and loop_limit
// give when every name is found.
bool kept_range(Machine& m, const ForForm& f, std::int32_t& start, std::int32_t& limit) {
  if (!f.variable || f.generation != data::vars(m).generation()) return false;
  start = f.start_starter == Starter::literal ? f.start_literal : data::round_to_int(*f.start);
  limit = f.limit_starter == Starter::literal ? f.limit_literal : data::truncate_to_int(*f.limit);
  return true;
}

// After a FOR that found its names: keep their places.
void keep_places(Machine& m, ForForm& f) {
  f.variable = data::vars(m).number(m.word(1));
  if (f.start_starter == Starter::name) f.start = data::vars(m).number(m.word(3));
  if (f.limit_starter == Starter::name) f.limit = data::vars(m).number(m.word(5));
  const bool found = (f.start_starter != Starter::name || f.start) && (f.limit_starter != Starter::name || f.limit);
  if (!found) f.variable = nullptr;
  f.generation = data::vars(m).generation();
}

// The range of a FOR line looked up by name, with its failures reported.
bool looked_up_range(Machine& m, std::int32_t& start, std::int32_t& limit) {
  if (!loop_start(m, start)) return false;
  if (m.word(4) != "TO") {
    fail(m, "Error:Syntax Error,missing 'TO'!");
    return false;
  }
  return loop_limit(m, limit);
}

}  // namespace

// FOR var = start TO limit [STEP step]
void st_for(Machine& m) {
  RunState& r = m.run;
  if (r.for_depth >= max_for_depth) return fail(m, "Error(FOR):More than 15 nested FOR!");
  ForForm& f = statement_form<ForForm>(m.executing_line(), st_for);
  if (!f.read) read_form(m, f);
  std::int32_t start = 0;
  std::int32_t limit = 0;
  const bool kept = f.has_to && kept_range(m, f, start, limit);
  if (!kept && !looked_up_range(m, start, limit)) return;
  const std::int32_t step = f.step;
  // Only equality with the limit ends a loop, so a zero step would never end.
  if (step == 0 && start != limit) return fail(m, "Error(FOR):STEP 0 never reaches the limit!");
  // Counting down from below the limit stays below it until the counter wraps.
  if (step < 0 && start < limit) return fail(m, "Error(FOR):Negative STEP never reaches the limit!");

  OpenLoop& loop = r.loops[static_cast<std::size_t>(++r.for_depth)];
  loop.variable = m.word(1);
  loop.serial = ++r.loops_opened;
  loop.line = r.current_line;
  loop.counter = start;
  loop.limit = limit;
  loop.step = step;
  loop.quick_below = quick_below(limit, step);
  if (kept) {
    *f.variable = static_cast<float>(start);
    r.error_flag = false;  // the store found its variable
  } else {
    if (!data::store_number(m, m.word(1), start)) return fail(m, "Error:Variable not found!");
    keep_places(m, f);
  }
  keep_value(loop, f.variable ? f.variable : data::vars(m).number(m.word(1)), data::vars(m).generation());
}

namespace {

// store_number for the loop variable: every record of the name lives in one
// entry, so the address kept at FOR is where the value goes.
bool store_loop_variable(Machine& m, OpenLoop& loop, std::string_view name, std::int32_t value) {
  if (!loop.value || loop.generation != data::vars(m).generation()) {
    keep_value(loop, data::vars(m).number(name), data::vars(m).generation());
  }
  m.run.error_flag = loop.value == nullptr;
  if (loop.value) *loop.value = static_cast<float>(value);
  return loop.value != nullptr;
}

void close_loop(RunState& r, OpenLoop& loop) {
  loop.counter = 0;
  loop.limit = 0;
  loop.step = 0;
  loop.quick_below = std::numeric_limits<std::int32_t>::min();
  --r.for_depth;
}

// The open loop a NEXT line matched last, by its serial: the loop's
// variable stays the same while it is open, and so does the line's name.
struct NextForm : StatementForm {
  std::uint64_t matched = 0;
};

// Whether the loop's variable is the name, compared once per opening.
inline bool names_loop(NextForm& f, const OpenLoop& loop, std::string_view name) {
  if (loop.serial == f.matched && f.matched != 0) return true;
  if (name != loop.variable) return false;
  f.matched = loop.serial;
  return true;
}

// The general NEXT, for a line that has not matched its loop yet, a loop
// that ends, or a variable to look up again.
[[gnu::noinline]] void next_looked_up(Machine& m) {
  RunState& r = m.run;
  if (r.for_depth <= 0) return fail(m, "Error:Variable not found!");
  NextForm& f = statement_form<NextForm>(m.executing_line(), st_next);
  const std::string_view name = m.words.view(1);
  OpenLoop* loop = &r.loops[static_cast<std::size_t>(r.for_depth)];
  if (!names_loop(f, *loop, name)) return fail(m, "Error:Variable not found!");
  if (loop->counter == loop->limit) {
    close_loop(r, *loop);
    if (r.for_depth <= 0) return;
    loop = &r.loops[static_cast<std::size_t>(r.for_depth)];
    if (name != loop->variable) return;
  }
  if (loop->counter > loop->limit) return;
  if (!next_count(loop->counter, loop->step, loop->counter)) return close_loop(r, *loop);
  if (!store_loop_variable(m, *loop, name, loop->counter)) return fail(m, "Error:Variable not found!");
  // The run goes on after the FOR.
  r.current_line = loop->line;
}

}  // namespace

// NEXT var
// The loop ends when the counter equals the limit before the step; a counter
// that passed the limit leaves its loop open. A finished inner loop lets the
// same NEXT advance an enclosing loop of the same name. A step that would
// take the counter out of the 32-bit range ends the loop as well.
void st_next(Machine& m) {
  RunState& r = m.run;
  // The pass of a loop that goes on, on a line that matched it before.
  if (const NextForm* f = engine::kept_form<NextForm>(m.executing_line(), st_next); f && r.for_depth > 0) {
    OpenLoop& loop = r.loops[static_cast<std::size_t>(r.for_depth)];
    if (loop.serial == f->matched && loop.counter < loop.quick_below && loop.generation == data::vars(m).generation()) {
      const std::int32_t next = loop.counter + loop.step;
      loop.counter = next;
      *loop.value = static_cast<float>(next);
      r.error_flag = false;  // the store found its variable
      r.current_line = loop.line;
      return;
    }
  }
  next_looked_up(m);
}

}  // namespace tarn::data
