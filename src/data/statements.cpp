/*
 * Registers the data statements with the engine. A constant table ties each keyword to its
 * handler, guard, syntax line and help text, and library() hands that table over together with
 * make_state, which builds the DataState part in storage supplied by its caller. The handlers are
 * only referred to here, so adding a statement takes a declared handler and a row.
 */
#include "data/statements.h"

#include <array>
#include <new>

#include "data/data_state.h"
#include "engine/registry.h"

namespace tarn::data {

namespace {

constexpr auto N = engine::Guard::none;

// The size is part of the type: a row beyond 20 does not compile, while a missing one would leave
// an empty row at the end, so change the number along with the rows. In the syntax lines square
// brackets mark optional parts and "..." marks repetition, as in DEFNUM, which takes several
// names.
constexpr std::array<engine::StatementRow, 20> rows{{
    {"IF", st_if, N, "IF left:var op:word right:word [THEN statement:word ...]",
     "Compares two variables, or a variable and a literal; without THEN a false IF skips to the next ELSE or ENDIF."},
    {"FOR", st_for, N, "FOR counter:numvar = start:number TO limit:number [STEP step:number]",
     "Starts a counted loop that NEXT closes."},
    {"NEXT", st_next, N, "NEXT counter:numvar", "Steps the counter of the open FOR loop and goes back while it has not reached the limit."},
    {"SETDECIMALS", st_setdecimals, N, "SETDECIMALS digits:literal", "Sets the fraction digits of numbers turned into text (2 at start, at most 40)."},
    {"DEFNUM", st_defnum, N, "DEFNUM name:newvar ...", "Declares number variables (and number arrays, name.count)."},
    {"DEFINT", st_defint, N, "DEFINT name:newvar ...", "Declares integer variables, which hold menu handles."},
    {"DEFSTR", st_defstr, N, "DEFSTR name:newvar ...", "Declares string variables of up to 254 characters (and string arrays)."},
    {"DEFLSTR", st_deflstr, N, "DEFLSTR name:newvar ...", "Declares long-string variables of up to 32,765 characters."},
    {"DEFFILE", st_deffile, N, "DEFFILE name:newvar ...", "Declares file variables."},
    {"OPENFILE", st_openfile, N, "OPENFILE file:filevar mode:openmode name:strvar",
     "Opens the file named by name$ for <WRITE> or <READ>."},
    {"WRITEFILE", st_writefile, N, "WRITEFILE file:filevar text:strvar", "Writes the string and a line end to the file."},
    {"READFILE", st_readfile, N, "READFILE file:filevar text:lstrvar", "Reads the whole rest of the file into a long string."},
    {"READSTRING", st_readstring, N, "READSTRING file:filevar text:strvar", "Reads the next line of the file into a string."},
    {"CLOSEFILE", st_closefile, N, "CLOSEFILE file:filevar", "Closes the file."},
    {"LET", st_let, N, "LET target:var = value:expr",
     "Assigns an expression to a number, or a text or string form to a string; LET may be left out."},
    {"CONVERT", st_convert, N, "CONVERT target:var = form:expr", "Converts between text and number: VAL(s$) or STR$(n)."},
    {"SETNUMDIM", st_setnumdim, N, "SETNUMDIM element:word = value:numvar", "Sets one element of a number array."},
    {"GETNUMDIM", st_getnumdim, N, "GETNUMDIM target:numvar = element:word", "Reads one element of a number array."},
    {"SETSTRDIM", st_setstrdim, N, "SETSTRDIM element:word = text:strvar", "Sets one element of a string array."},
    {"GETSTRDIM", st_getstrdim, N, "GETSTRDIM target:strvar = element:word", "Reads one element of a string array."},
}};

// make_state constructs into room of a fixed size, so a DataState that outgrows it has to stop the
// build here instead of overwriting what lies behind it.
static_assert(engine::fits_part_room<DataState>);
// Placement new allocates nothing: the storage stays the caller's, and the object must be ended by
// a destructor call, not by delete.
engine::Part* make_state(void* where) { return new (where) DataState; }

}  // namespace

// The static is built on the first call and every later call returns the same object, so the
// reference may be kept. The rows have static storage too and outlive any use of it.
const engine::Library& library() {
  static const engine::Library lib{rows, {}, make_state, engine::PartSlot::data};
  return lib;
}

}  // namespace tarn::data
