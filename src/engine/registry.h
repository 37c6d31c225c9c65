// The statement registry: every subsystem exports a library, its table of
// statements (keyword, routine, guard, syntax, summary), the assignment forms
// it serves and the part of the machine it keeps; the registry merges them,
// and the run loop, the checker and the reference read the merged rows.
#pragma once

#include <cstdint>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/line_source.h"

namespace tarn {
struct Machine;
}

namespace tarn::engine {

// The window guard: a guarded statement fails with "Error:Window is not
// open!" while the script window is not open, and its routine does not run.
enum class Guard : std::uint8_t { none, window };

// One keyword. The syntax is the words as written after the keyword: an
// all-caps word without ':' must appear exactly (RGB, TO, STEP, =), and
// name:kind is one argument word, of one of these kinds:
//   number   a literal or the name of a number variable
//   numvar, intvar, strvar, lstrvar, filevar
//            the name of a variable of that type (no literal); strvar also
//            takes a long string where the statement reads one
//   var      the name of a declared variable of any type
//   newvar   a name being declared
//   label    a subroutine name (the line SUB name)
//   text     quoted texts or string variables joined with &, to the end
//   expr     an arithmetic expression or string form, to the end
//   style    a style word of the statement's own table (WIN, WCONTROL)
//   kind     a control type word (WCONTROL)
//   imagekind, openmode, fontflag
//            <BITMAP>|<ICON>; <WRITE>|<READ>; 0|<ITALIC>|<UNDERLINE>
//   literal  a number written out (a name there counts 0)
//   word     any word
// [ ... ] is optional and a trailing ... repeats what precedes it.
struct StatementRow {
  std::string_view keyword;  // upper case
  Statement run;
  Guard guard;
  std::string_view syntax;
  std::string_view summary;
};

// A right-hand side of the string assignment that another subsystem serves,
// chosen by word 3 upper-cased ("LET t$ = GETTEXT 100"). False once the
// form reported a failure.
struct AssignmentForm {
  std::string_view word;
  bool (*run)(Machine&);
};

// What a subsystem keeps between statements; each derives its own. A part
// lives inside the machine, in a room of its slot, so that reaching it is an
// offset from the machine and no load of a pointer: the variable store is
// reached at almost every line.
struct Part {
  virtual ~Part() = default;
};

// The room of one slot and its alignment; each subsystem asserts that its
// part fits. The alignment is a number, not alignof(std::max_align_t): with
// mingw that differs between translation units by the headers they include,
// and so would the machine's layout.
constexpr std::size_t part_room = 6144;
constexpr std::size_t part_alignment = 16;

template <class T>
constexpr bool fits_part_room = sizeof(T) <= part_room && alignof(T) <= part_alignment;

// The parts of the machine, one slot per subsystem that keeps one.
enum class PartSlot : std::size_t { data, window, events, host };
constexpr std::size_t part_slots = 4;

struct Library {
  std::span<const StatementRow> statements;
  std::span<const AssignmentForm> assignment_forms;
  // Makes the subsystem's part at where (a room of its slot), when it keeps one.
  Part* (*make_part)(void* where) = nullptr;
  PartSlot slot = PartSlot::data;
};

// Every keyword, the libraries' tables one after another.
std::span<const StatementRow> statement_rows();

// The row whose keyword equals the upper-cased command word, or nullptr.
const StatementRow* find_statement(std::string_view command_word);

// The routine of a line whose command word is no keyword: the assignment.
Statement assignment_statement();

// The assignment form of an upper-cased word, or nullptr.
const AssignmentForm* find_assignment_form(std::string_view upper_word);

// Makes the parts of a new machine in their rooms; made[slot] is the part
// made in a slot, or nullptr.
void make_parts(std::span<std::byte, part_slots * part_room> rooms, std::span<Part*, part_slots> made);

}  // namespace tarn::engine
