/*
 * Lists the drawing statements for the engine as a table of keyword, routine, window guard,
 * argument form and help text. No drawing happens here: the rows point at the st_ routines, and
 * library() hands the table out as one object. A form mirrors the words its routine reads, as
 * PRINT's x, y and value are words 1, 2 and 3 in st_print, so both have to change together.
 */
#include "drawing/statements.h"

#include <array>

#include "engine/registry.h"

namespace tarn::drawing {

namespace {

// A routine in a row marked N has to cope with a closed script window itself: st_print, for one,
// tests script_window_open first and fails with its own message.
constexpr auto N = engine::Guard::none;
constexpr auto G = engine::Guard::window;

// The size is fixed, so a fourteenth row does not compile until 13 is raised.
constexpr std::array<engine::StatementRow, 13> rows{{
    {"FRONTCOLOR", st_frontcolor, G, "FRONTCOLOR red:number green:number blue:number",
     "Sets the pen and text colour of later drawing and printing."},
    {"BACKCOLOR", st_backcolor, G, "BACKCOLOR red:number green:number blue:number",
     "Sets the background colour of printed text."},
    {"FILLCOLOR", st_fillcolor, G, "FILLCOLOR x:number y:number RGB red:number green:number blue:number",
     "Fills the region of one colour around a point."},
    {"PSET", st_pset, N, "PSET x:number y:number", "Sets one pixel to the front colour."},
    {"SETPOS", st_setpos, N, "SETPOS x:number y:number", "Moves the current position without drawing."},
    {"LINETO", st_lineto, N, "LINETO x:number y:number", "Draws a line from the current position to a point."},
    {"LINE", st_line, N, "LINE x1:number y1:number x2:number y2:number [RGB red:number green:number blue:number]",
     "Draws a line between two points, in the front colour or the one given."},
    {"RECT", st_rect, N,
     "RECT left:number top:number width:number height:number [RGB pen_red:number pen_green:number pen_blue:number "
     "fill_red:number fill_green:number fill_blue:number]",
     "Draws a rectangle: its outline in the front colour, or outlined and filled in the colours given."},
    {"CIRCLE", st_circle, N, "CIRCLE x:number y:number radius:number", "Draws a circle outline in the front colour."},
    {"PRINT", st_print, N, "PRINT x:number y:number value:word ...",
     "Prints a quoted text or a variable's value with its top left corner at a point."},
    {"MAINFONT", st_mainfont, G, "MAINFONT size:number weight:number flag:fontflag face:text",
     "Sets the font of printed text."},
    {"LOADIMAGE@STARTPATH", st_loadimage_startpath, G, "LOADIMAGE@STARTPATH reference:numvar kind:imagekind name:strvar",
     "Loads a picture or icon from the start directory, or a resource of the program."},
    {"SHOWIMAGE", st_showimage, G,
     "SHOWIMAGE reference:numvar kind:imagekind x:numvar y:numvar [width:numvar height:numvar]",
     "Draws a loaded picture or icon at a point, at its own size or the size given."},
}};

}  // namespace

const engine::Library& library() {
  // Built on the first call and then kept, so every caller gets the same object.
  static const engine::Library lib{rows, {}};
  return lib;
}

}  // namespace tarn::drawing
