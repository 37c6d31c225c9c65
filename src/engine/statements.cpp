/*
 * Describes the engine's own statements in one constant table: each row ties a keyword to its
 * handler, a guard, its syntax and a help text, and library() hands the table out. The comment
 * handler is empty, so such a line changes nothing.
 */
#include "engine/statements.h"

#include <array>

#include "engine/registry.h"

namespace tarn::engine {

// ' comment
void st_comment(Machine&) {}

namespace {

constexpr auto N = Guard::none;

// The size is written out, so a ninth row does not compile until it is raised.
constexpr std::array<StatementRow, 8> rows{{
    {"'", st_comment, N, "' comment:word ...", "A comment: the line does nothing."},
    {"ELSE", st_else, N, "ELSE", "Ends the skip of a false block IF; the lines after it run."},
    {"ENDIF", st_endif, N, "ENDIF", "Ends a block IF."},
    {"GOSUB", st_gosub, N, "GOSUB name:label", "Runs the subroutine after the line SUB name until its RETURN."},
    {"RETURN", st_return, N, "RETURN", "Goes back to the line after the last GOSUB."},
    {"ENDSUB", st_endsub, N, "ENDSUB", "Ends the subroutine of an event binding."},
    {"WAIT", st_wait, N, "WAIT", "Ends the main part: from here the program waits for events."},
    {"STOP", st_stop, N, "STOP", "Ends the program with the message \"Message:Program STOP!\"."},
}};

}  // namespace

// Built on the first call; later calls return the same object.
const Library& library() {
  static const Library lib{rows, {}};
  return lib;
}

}  // namespace tarn::engine
