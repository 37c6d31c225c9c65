// GOSUB, RETURN, ENDSUB, WAIT, ELSE and ENDIF: the statements that move the
// run to another line, end it, or end a skipped block.
#include "engine/flow.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

namespace {

// The SUB line a GOSUB line found, for the text revision it searched.
struct GosubForm : StatementForm {
  bool found = false;
  std::uint64_t revision = 0;
  int line = TextIndex::none;
  std::uint64_t serial = 0;  // of this form, for gosub_target
};

}  // namespace

bool find_sub(Machine& m) {
  RunState& r = m.run;
  r.error_flag = true;
  GosubForm& f = statement_form<GosubForm>(m.executing_line(), st_gosub);
  const std::uint64_t revision = m.layer.source.source_revision();
  if (!f.found || f.revision != revision) {
    f.line = r.text_index.sub_line(m.layer.source, r.gosub_target);
    f.revision = revision;
    f.found = true;
  }
  const int k = f.line;
  // The search covers the lines up to the count the run started with.
  if (k == TextIndex::none || k > r.line_count) return false;
  r.calls[static_cast<std::size_t>(r.gosub_depth)].sub_line = k;
  r.error_flag = false;
  return true;
}

namespace {

// The GOSUB in general: the target named and searched for.
[[gnu::noinline]] void gosub_looked_up(Machine& m) {
  RunState& r = m.run;
  ++r.gosub_depth;
  Call& call = r.calls[static_cast<std::size_t>(r.gosub_depth)];
  call.return_line = r.current_line;
  // A GOSUB in a loop names the same target every pass: no copy then.
  if (const std::string& target = m.word(1); r.gosub_target != target) r.gosub_target = target;
  GosubForm& f = statement_form<GosubForm>(m.executing_line(), st_gosub);
  if (f.serial == 0) f.serial = ++r.gosub_forms_made;
  r.gosub_target_of = f.serial;
  if (!find_sub(m)) return fail(m, "Error:Subroutine not found!");
  // The run goes on after the SUB line.
  r.current_line = call.sub_line;
}

}  // namespace

// GOSUB name
void st_gosub(Machine& m) {
  RunState& r = m.run;
  if (r.gosub_depth >= max_gosub_depth) return fail(m, "Error(GOSUB):More than 999 nested GOSUB!");
  // A line that found its SUB line in this text and set the target last:
  // what the search would find again.
  if (const GosubForm* f = kept_form<GosubForm>(m.executing_line(), st_gosub);
      f && f->serial == r.gosub_target_of && f->revision == m.layer.source.source_revision() &&
      f->line != TextIndex::none && f->line <= r.line_count) {
    ++r.gosub_depth;
    r.calls[static_cast<std::size_t>(r.gosub_depth)] = {r.current_line, f->line};
    r.error_flag = false;
    r.current_line = f->line;
    return;
  }
  gosub_looked_up(m);
}

// RETURN
void st_return(Machine& m) {
  RunState& r = m.run;
  if (r.gosub_depth <= 0) return fail(m, "Error(RETURN):RETURN without GOSUB!");
  r.current_line = r.calls[static_cast<std::size_t>(r.gosub_depth)].return_line;
  --r.gosub_depth;
}

// ENDIF
void st_endif(Machine& m) { m.run.skip_flag = false; }

// ELSE: ends a skip like ENDIF; it does not start one.
void st_else(Machine& m) { m.run.skip_flag = false; }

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
