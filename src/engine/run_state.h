// The execution state shared by every run of the program.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/text_index.h"
#include "platform/layer_types.h"

namespace tarn::engine {

// Room of the call and loop tables: depths 1..max are usable.
constexpr int max_gosub_depth = 999;
constexpr int max_for_depth = 15;

// Why a run was ended from outside the script.
enum class StopCause : std::uint8_t { none, line_budget, stop_request };

constexpr std::uint64_t unlimited_lines = std::numeric_limits<std::uint64_t>::max();
// Lines a run goes on at most before it sees a stop request: few enough that
// even lines of slow window statements stop within a fraction of a second.
constexpr std::uint64_t stop_poll_lines = 64;

// A GOSUB call: the line of the GOSUB and of the SUB line it found.
struct Call {
  std::int32_t return_line = 0;
  std::int32_t sub_line = 0;
};

// A FOR loop that has not ended.
struct OpenLoop {
  std::string variable;
  std::int32_t line = 0;  // of the FOR
  std::int32_t counter = 0;
  std::int32_t limit = 0;
  std::int32_t step = 0;
  // NEXT steps on without testing the 32-bit range while the counter is
  // below this: the limit, or less where the step would leave the range.
  // For a step that is not positive, the least value: NEXT takes its
  // general way.
  std::int32_t quick_below = std::numeric_limits<std::int32_t>::min();
  // The loop variable's value in the store, kept at FOR so that NEXT needs
  // no lookup; valid while the store's generation is the one noted, which
  // is never the store's while there is no value.
  float* value = nullptr;
  std::uint64_t generation = 0;
  // Which opening of a loop this is (0: none), so that a NEXT line that
  // matched the variable's name once knows it matches while the loop is open.
  std::uint64_t serial = 0;
};

// The flags by which a statement ends its line otherwise than by going on
// to the next: kept in one word, so that the run loop tests them all with
// one load after each line.
struct LineEndFlags {
  // Set by a failing statement, and the found/not-found result of lookups.
  bool error_flag = false;
  // Set by report_error: once a message was shown the statement's run ends,
  // whatever later lookups in the same statement do to error_flag.
  bool failure_reported = false;
  // Set by a false block IF: lines up to its ELSE or ENDIF do not run.
  bool skip_flag = false;
  // Set by ENDSUB and WAIT: the run returns after the statement.
  bool run_ended = false;
  // Set by a true single-line IF: the rewritten statement text runs next.
  bool redispatch = false;
  // Always false: they fill the word.
  bool spare_[3] = {};

  // Whether any flag is set.
  bool any_line_end() const {
    std::uint64_t word = 0;
    std::memcpy(&word, this, sizeof word);
    return word != 0;
  }

  // Whether the skip of a false block is all that is set, with one load.
  bool only_skip() const {
    constexpr std::uint64_t skip_alone = std::bit_cast<std::uint64_t>(LineEndFlags{false, false, true});
    std::uint64_t word = 0;
    std::memcpy(&word, this, sizeof word);
    return word == skip_alone;
  }
};
static_assert(sizeof(LineEndFlags) == sizeof(std::uint64_t));

struct RunState : LineEndFlags {
  std::int32_t current_line = 0;
  std::int32_t line_count = 0;
  std::int32_t start_line = 0;
  bool wait_reached = false;
  // The last failure shown, for tools that name it beside the message box.
  struct Failure {
    std::int32_t line = 0;  // 1-based, as shown
    std::string text;
  } last_failure;
  bool script_window_open = false;
  bool keep_running = false;
  std::string error_text;

  // Subroutine calls: entry d is the call at depth d (entry 0 unused).
  std::int32_t gosub_depth = 0;
  std::array<Call, max_gosub_depth + 1> calls{};
  std::string gosub_target;
  // Which GOSUB line's form set gosub_target last (0: none), so that a line
  // run again need not compare its name; forms are numbered from 1.
  std::uint64_t gosub_target_of = 0;
  std::uint64_t gosub_forms_made = 0;

  // Open loops: entry d is the loop at depth d (entry 0 unused).
  std::int32_t for_depth = 0;
  std::array<OpenLoop, max_for_depth + 1> loops{};
  std::uint64_t loops_opened = 0;  // the serial of the last loop opened

  // Ends a runaway script from outside: a budget of executed lines (one less
  // per line; at 0 the next line does not run) and a request that a signal
  // handler or another thread may set. Either ends the run before its next
  // line, clears keep_running so the event loop ends too, and is named in
  // stopped_by; current_line is then the line that did not run.
  std::uint64_t line_budget = unlimited_lines;
  std::atomic<bool> stop_request{false};
  // The run loop tests both stops only every few lines: it is granted up to
  // stop_poll_lines lines of the budget at a time, and counts them down with
  // one decrement a line. line_budget is exact whenever no run is going on.
  std::uint64_t lines_granted = 0;
  std::uint64_t granted_left = 0;
  StopCause stopped_by = StopCause::none;

  // The SUB lines and the ELSE/ENDIF lines of the current text.
  TextIndex text_index;

  // The script window, which a reported failure closes.
  platform::WindowHandle script_window = platform::no_window;

  // A run from the top of a text: the position in it, the open loops, the
  // call target and the error flag start again. The call depth, WaitReached,
  // SkipFlag, the window flags, a reported failure and the stops stay.
  void reset_for_new_run() {
    current_line = 0;
    start_line = 0;
    line_count = 0;
    error_flag = false;
    gosub_target.clear();
    gosub_target_of = 0;
    for_depth = 0;
    loops.fill(OpenLoop{});
  }
};

static_assert(std::atomic<bool>::is_always_lock_free, "the stop request is set from a signal handler");

// Async-signal-safe: asks the running script to stop before its next line.
inline void request_stop(RunState& r) noexcept { r.stop_request.store(true, std::memory_order_relaxed); }
inline bool stop_requested(const RunState& r) noexcept { return r.stop_request.load(std::memory_order_relaxed); }

}  // namespace tarn::engine
