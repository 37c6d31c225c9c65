#include "engine/run_loop.h"

#include <array>

#include "engine/errors.h"
#include "engine/machine.h"

namespace tarn::engine {

namespace {

// The routine a line's command word selects; none for an empty line or a
// comment, the assignment for a word that is no keyword.
void choose_routine(PreparedLine& p) {
  const std::string_view command = p.view(0);
  if (const StatementRow* row = find_statement(command)) {
    p.run = row->run;
    p.needs_window = row->guard == Guard::window;
    return;
  }
  if (p.text.empty() || command.starts_with('\'') || command.starts_with('/')) return;
  p.run = assignment_statement();
}

void prepare_text(PreparedLine& p, std::string_view cleaned) {
  p.split(cleaned);
  choose_routine(p);
}

// The delivered line without its CR LF and leading blanks and tabs.
std::string_view cleaned_view(std::string_view delivered) {
  if (delivered.size() >= 2) delivered.remove_suffix(2);
  std::size_t b = 0;
  while (b < delivered.size() && (delivered[b] == ' ' || delivered[b] == '\t')) ++b;
  return delivered.substr(b);
}

// fetch_line and split_words, for a slot whose text may have changed.
[[gnu::noinline]] void refetch(Machine& m, LineTable::Slot& s, int index, std::uint64_t revision) {
  s.active = &s.line;
  std::string& delivered = m.lines.fetch_buffer();
  m.layer.source.source_line(index, delivered);
  prepare_text(s.line, cleaned_view(delivered));
  s.revision = revision;
  s.fetched = true;
}

void dispatch(Machine& m, PreparedLine& p) {
  m.lines.executing = &p;
  m.words.take(p);
  if (!p.run) return;
  if (p.needs_window && !m.run.script_window_open) {
    fail(m, "Error:Window is not open!");
    return;
  }
  p.run(m);
}

}  // namespace

void rewrite_statement(Machine& m, std::string_view text) {
  LineTable::Slot& s = m.lines.slot_at(m.run.current_line);
  PreparedLine& from = *s.active;
  if (!from.then_part) from.then_part = std::make_unique<PreparedLine>();
  if (from.then_part->text != text || !from.then_part->run) prepare_text(*from.then_part, text);
  s.active = from.then_part.get();
  m.run.redispatch = true;
}

// Out of the hot loop: the run ends as if the program were closed.
[[gnu::noinline]] void stop_from_outside(RunState& r) {
  r.stopped_by = r.line_budget == 0 ? StopCause::line_budget : StopCause::stop_request;
  r.keep_running = false;
}

void run_script(Machine& m) {
  RunState& r = m.run;
  r.line_count = m.layer.source.source_line_count();
  r.current_line = r.start_line;
  while (r.current_line <= r.line_count) {
    if (r.skip_flag) {
      // Nothing of a skipped line runs, so the run moves straight on to the
      // next ELSE or ENDIF line, which ends the skip and runs.
      const int next = r.text_index.next_block_end(m.layer.source, r.current_line);
      if (next == TextIndex::none || next > r.line_count) {
        r.current_line = r.line_count + 1;
        break;
      }
      r.current_line = next;
      r.skip_flag = false;
    }
    // One predictable branch a line for both ways of stopping a runaway script.
    if ((r.line_budget == 0) | r.stop_request.load(std::memory_order_relaxed)) {
      stop_from_outside(r);
      break;
    }
    --r.line_budget;
    // A line is fetched and split again only when the text changed.
    LineTable::Slot& s = m.lines.slot_at(r.current_line);
    const std::uint64_t revision = m.layer.source.source_revision();
    if (!s.fetched || s.revision != revision) refetch(m, s, r.current_line, revision);
    s.active = &s.line;
    // A true single-line IF points the slot at its statement after THEN and
    // asks for that to be dispatched on the same line.
    PreparedLine* p = &s.line;
    for (;;) {
      r.redispatch = false;
      dispatch(m, *p);
      if (!r.redispatch || r.error_flag || r.failure_reported) break;
      p = s.active;
    }
    if (r.run_ended || r.error_flag || r.failure_reported) {
      r.run_ended = false;
      return;
    }
    ++r.current_line;
  }
  m.words.clear();
}

}  // namespace tarn::engine
