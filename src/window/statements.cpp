/*
 * Ties the window keywords to their handlers, and hands the engine one Library with those rows and
 * the function that builds the window record.
 */
#include "window/statements.h"

#include <array>
#include <new>

#include "engine/registry.h"
#include "window/script_window.h"

namespace tarn::window {

namespace {

constexpr auto N = engine::Guard::none;
constexpr auto G = engine::Guard::window;

constexpr std::array<engine::StatementRow, 5> rows{{
    {"WIN", st_win, N, "WIN x:number y:number width:number height:number style:style [caption:text]",
     "Opens the script window (closing an earlier one) with a style word and a caption."},
    {"SETWINCAPTION", st_setwincaption, G, "SETWINCAPTION caption:strvar", "Sets the window's caption."},
    {"SETWINSIZE", st_setwinsize, N, "SETWINSIZE x:number y:number width:number height:number",
     "Moves and sizes the script window."},
    {"MAINCOLOR", st_maincolor, G, "MAINCOLOR red:number green:number blue:number",
     "Paints the whole window in a colour, which also becomes the text background."},
    {"GETAREASIZE", st_getareasize, G, "GETAREASIZE left:numvar top:numvar width:numvar height:numvar",
     "Reads the window's client area."},
}};

// make_state builds the record in memory its caller provides, so a ScriptWindow that outgrows that
// room must stop the build here.
static_assert(engine::fits_part_room<ScriptWindow>);
engine::Part* make_state(void* where) { return new (where) ScriptWindow; }

}  // namespace

const engine::Library& library() {
  // Built on the first call and shared by later ones. The slot must be the one script_window()
  // reads the record from.
  static const engine::Library lib{rows, {}, make_state, engine::PartSlot::window};
  return lib;
}

}  // namespace tarn::window
