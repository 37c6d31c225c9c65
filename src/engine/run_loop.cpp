#include "engine/run_loop.h"

#include <array>

#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

namespace {

// The routine a line's command word selects: the comment's, which does
// nothing, for an empty line or a comment, so that every line has one; the
// assignment for a word that is no keyword.
void choose_routine(PreparedLine& p) {
  const std::string_view command = p.view(0);
  if (const StatementRow* row = find_statement(command)) {
    p.run = row->run;
    p.needs_window = row->guard == Guard::window;
    return;
  }
  const bool nothing = p.text.empty() || command.starts_with('\'') || command.starts_with('/');
  p.run = nothing ? st_comment : assignment_statement();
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
  std::string& delivered = m.lines.fetch_buffer();
  m.layer.source.source_line(index, delivered);
  prepare_text(s.line, cleaned_view(delivered));
  s.revision = revision;
}

void dispatch(Machine& m, PreparedLine& p) {
  m.lines.executing = &p;
  m.words.take(p);
  if (p.needs_window && !m.run.script_window_open) [[unlikely]] {
    fail(m, "Error:Window is not open!");
    return;
  }
  p.run(m);
}

// Whether the line's statement asked for more than the next line: a
// redispatch, an end of the run, or a failure. One test a line.
inline bool line_ended_unusually(const RunState& r) {
  return r.redispatch | r.run_ended | r.error_flag | r.failure_reported;
}

// The rest of a line that did not simply go on: the statements after THEN
// of true single-line IFs, on the same line. True when the run returns.
[[gnu::noinline]] bool finish_line(Machine& m, LineTable::Slot& s) {
  RunState& r = m.run;
  while (r.redispatch && !r.error_flag && !r.failure_reported) {
    r.redispatch = false;
    dispatch(m, *s.active);
  }
  r.redispatch = false;
  if (r.run_ended || r.error_flag || r.failure_reported) {
    r.run_ended = false;
    return true;
  }
  return false;
}

// Out of the hot loop: the skip of a false block, straight on to the next
// ELSE or ENDIF line, which ends the skip and runs. False when there is none.
[[gnu::noinline]] bool skip_block(Machine& m) {
  RunState& r = m.run;
  const int next = r.text_index.next_block_end(m.layer.source, r.current_line);
  if (next == TextIndex::none || next > r.line_count) {
    r.current_line = r.line_count + 1;
    return false;
  }
  r.current_line = next;
  r.skip_flag = false;
  return true;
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
  platform::SourceEditor& source = m.layer.source;
  r.line_count = source.source_line_count();
  r.current_line = r.start_line;
  while (r.current_line <= r.line_count) {
    // Nothing of a skipped line runs.
    if (r.skip_flag && !skip_block(m)) break;
    // One predictable branch a line for both ways of stopping a runaway script.
    if ((r.line_budget == 0) | r.stop_request.load(std::memory_order_relaxed)) {
      stop_from_outside(r);
      break;
    }
    --r.line_budget;
    // A line is fetched and split again only when the text changed.
    LineTable::Slot& s = m.lines.slot_at(r.current_line);
    const std::uint64_t revision = source.source_revision();
    if (s.revision != revision) [[unlikely]] refetch(m, s, r.current_line, revision);
    // A true single-line IF points the slot at its statement after THEN and
    // asks for that to be dispatched on the same line.
    s.active = &s.line;
    dispatch(m, s.line);
    if (line_ended_unusually(r) && finish_line(m, s)) return;
    ++r.current_line;
  }
  m.words.clear();
}

}  // namespace tarn::engine
