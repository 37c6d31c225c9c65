#include "engine/run_loop.h"

#include <array>

#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

namespace {

// The routine in front of a statement that needs the script's window.
void run_guarded(Machine& m) {
  if (!m.run.script_window_open) return fail(m, "Error:Window is not open!");
  m.executing_line().guarded(m);
}

// The routine a line's command word selects: the comment's, which does
// nothing, for an empty line or a comment, so that every line has one; the
// assignment for a word that is no keyword.
void choose_routine(PreparedLine& p) {
  const std::string_view command = p.view(0);
  if (const StatementRow* row = find_statement(command)) {
    p.run = row->guard == Guard::window ? run_guarded : row->run;
    p.guarded = row->run;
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

// fetch_line and split_words, for a line whose text may have changed or was
// never fetched.
[[gnu::noinline]] LineTable::Slot& refetch(Machine& m, int index, std::uint64_t revision) {
  LineTable::Slot& s = m.lines.slot_at(index);
  std::string& delivered = m.lines.fetch_buffer();
  m.layer.source.source_line(index, delivered);
  prepare_text(s.line, cleaned_view(delivered));
  s.active = &s.line;
  s.revision = revision;
  return s;
}

void dispatch(Machine& m, PreparedLine& p) {
  m.words.take(p);
  p.run(m);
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
  PreparedLine& from = m.executing_line();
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

namespace {

// Out of the hot loop, when the lines granted have all run: settles them
// with the budget, tests both stops, and grants the next few lines. False
// when the run stops.
[[gnu::noinline]] bool grant_lines(RunState& r) {
  r.line_budget -= r.lines_granted;
  r.lines_granted = 0;
  if (r.line_budget == 0 || r.stop_request.load(std::memory_order_relaxed)) {
    stop_from_outside(r);
    return false;
  }
  r.lines_granted = r.line_budget < stop_poll_lines ? r.line_budget : stop_poll_lines;
  r.granted_left = r.lines_granted;
  return true;
}

// Gives back the lines granted that did not run, however the run ends, so
// that the budget is exact between runs and a nested run starts afresh.
struct GrantSettler {
  RunState& r;
  explicit GrantSettler(RunState& run) : r(run) {}
  GrantSettler(const GrantSettler&) = delete;
  GrantSettler& operator=(const GrantSettler&) = delete;
  ~GrantSettler() {
    r.line_budget -= r.lines_granted - r.granted_left;
    r.lines_granted = 0;
    r.granted_left = 0;
  }
};

// Keeps where the skip from the slot's line ended, for this text.
void note_skip_end(Machine& m, LineTable::Slot& s) {
  const std::uint64_t revision = m.layer.source.source_revision();
  const int end = m.run.current_line;
  LineTable::Slot* e = &m.lines.indexed_slot(end);
  if (e->revision != revision) e = &refetch(m, end, revision);
  s.skip_revision = revision;
  s.skip_end = end;
  s.skip_end_passes = e->line.run == st_endif || e->line.run == st_else;
}

// The skip of a false block IF that skipped to the same end before: the
// end line, or past it, counted as run, when it only ends the skip and a
// line of the budget is left for it.
inline void skip_as_before(RunState& r, const LineTable::Slot& s) {
  r.skip_flag = false;
  r.current_line = s.skip_end;
  if (s.skip_end_passes && r.granted_left != 0) {
    --r.granted_left;
    ++r.current_line;
  }
}

// Out of the hot loop: a line that set a flag. The statements after THEN
// of a true single-line IF, the end of the run, or the skip of a false block
// from the next line on. True when the run returns; false otherwise, with
// current_line the next line to run (past the text when the skip found no end).
[[gnu::noinline]] bool end_line_unusually(Machine& m, LineTable::Slot& s) {
  RunState& r = m.run;
  // The statement after THEN lasts as the slot's text only for this line.
  struct Restore {
    LineTable::Slot& s;
    ~Restore() { s.active = &s.line; }
  } restore{s};
  // A false block IF and nothing else: no statement to finish.
  if (r.only_skip()) {
    ++r.current_line;
    if (r.current_line <= r.line_count && skip_block(m)) note_skip_end(m, s);
    return false;
  }
  if (finish_line(m, s)) return true;
  ++r.current_line;
  if (r.skip_flag && r.current_line <= r.line_count) skip_block(m);
  return false;
}

}  // namespace

void run_script(Machine& m) {
  RunState& r = m.run;
  platform::SourceEditor& source = m.layer.source;
  const GrantSettler settle(r);
  r.line_count = source.source_line_count();
  m.lines.index_up_to(r.line_count);
  r.current_line = r.start_line;
  // Nothing of a skipped line runs.
  if (r.skip_flag && r.current_line <= r.line_count) skip_block(m);
  // Unsigned, so that the slot's index is in the table.
  while (static_cast<std::uint32_t>(r.current_line) <= static_cast<std::uint32_t>(r.line_count)) {
    // One decrement a line for both ways of stopping a runaway script.
    if (r.granted_left == 0 && !grant_lines(r)) break;
    --r.granted_left;
    // A line is fetched and split again only when the text changed.
    const std::uint64_t revision = source.source_revision();
    LineTable::Slot* kept = &m.lines.indexed_slot(r.current_line);
    if (kept->revision != revision) [[unlikely]] kept = &refetch(m, r.current_line, revision);
    LineTable::Slot& s = *kept;
    // A true single-line IF points the slot at its statement after THEN and
    // asks for that to be dispatched on the same line.
    dispatch(m, s.line);
    if (r.any_line_end()) [[unlikely]] {
      if (r.only_skip() && s.skip_revision == source.source_revision()) {
        skip_as_before(r, s);
        continue;
      }
      if (end_line_unusually(m, s)) return;
      continue;
    }
    ++r.current_line;
  }
  m.words.clear();
}

}  // namespace tarn::engine
