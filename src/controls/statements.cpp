/*
 * Ties the script keywords for controls to the functions that run them and hands both tables to
 * the engine as one library. A statement row joins a keyword and its handler with a guard, a
 * pattern of the argument words and a line of help; the assignment table joins a keyword that
 * yields a value to its function. Both tables are constants, reached from outside through
 * library().
 */
#include "controls/statements.h"

#include <array>

#include "engine/registry.h"

namespace tarn::controls {

namespace {

// Handlers such as st_setcontrolsize take m.run.script_window as they find it, so a new row that
// works on the window's controls belongs under this guard too.
constexpr auto G = engine::Guard::window;

// The patterns list the words in the order the handlers read them by number: WCONTROL has style
// sixth and id seventh, and st_wcontrol takes m.word(6) and m.word(7), so a pattern and its
// handler change together. The size is written out: a new row needs 24 raised to 25, or the table
// does not compile.
constexpr std::array<engine::StatementRow, 24> rows{{
    {"WCONTROL", st_wcontrol, G,
     "WCONTROL type:kind x:number y:number width:number height:number style:style id:number",
     "Creates a control of a type and style word with an id from 100 up."},
    {"SETCONTROLSIZE", st_setcontrolsize, G, "SETCONTROLSIZE id:number x:number y:number width:number height:number",
     "Moves and sizes a control."},
    {"CONTROLCOLOR", st_controlcolor, G,
     "CONTROLCOLOR id:number RGB text_red:number text_green:number text_blue:number back_red:number "
     "back_green:number back_blue:number",
     "Sets a control's text and background colours."},
    {"CLEARCONTROL", st_clearcontrol, G, "CLEARCONTROL id:number", "Empties a control's text, items or rows."},
    {"SETTEXT", st_settext, G, "SETTEXT id:number text:text", "Sets a control's text."},
    {"SETTEXT@STARTPATH", st_settext_startpath, G, "SETTEXT@STARTPATH id:number text:text",
     "Sets a control's text to the start directory followed by the text."},
    {"GETLONGTEXT", st_getlongtext, G, "GETLONGTEXT id:number text:lstrvar",
     "Reads a control's whole text into a long string."},
    {"CONTROLFONT", st_controlfont, G, "CONTROLFONT id:number size:number weight:number flag:fontflag face:text",
     "Sets a control's font."},
    {"CONTROLNOTIFY", st_controlnotify, G, "CONTROLNOTIFY id:number tab:number enter:number",
     "Makes Tab or Enter in an edit control notify the window instead of editing."},
    {"ADDSTRING", st_addstring, G, "ADDSTRING id:number item:text", "Adds an item to a list or combo box."},
    {"GETSTRING", st_getstring, G, "GETSTRING id:number index:number text:strvar",
     "Reads an item of a list or combo box."},
    {"GETSELECTED", st_getselected, G, "GETSELECTED id:number index:numvar",
     "Reads the selected item of a list or combo box (-1 for none)."},
    {"GETSCROLLPOSITION", st_getscrollposition, G, "GETSCROLLPOSITION id:number position:numvar",
     "Reads a scroll bar's position."},
    {"GETTHUMBPOSITION", st_getthumbposition, G, "GETTHUMBPOSITION id:number position:numvar",
     "Reads a scroll bar's thumb position while it is dragged."},
    {"SETSCROLLRANGE", st_setscrollrange, G, "SETSCROLLRANGE id:number minimum:number maximum:number",
     "Sets the range of a scroll-bar control, or of the window's own bars (-1 across, -2 down)."},
    {"GETSTATE", st_getstate, G, "GETSTATE id:number state:numvar",
     "Reads whether a check box or radio button is checked."},
    {"GETLINECOUNT", st_getlinecount, G, "GETLINECOUNT id:number count:numvar",
     "Reads the number of lines of an edit control."},
    {"GETLINE", st_getline, G, "GETLINE id:number index:number text:strvar", "Reads one line of an edit control."},
    {"ADDLVCOLUMN", st_addlvcolumn, G, "ADDLVCOLUMN id:number column:number title:strvar",
     "Adds a column to a list view."},
    {"ADDLVITEM", st_addlvitem, G, "ADDLVITEM id:number row:number text:strvar", "Adds a row to a list view."},
    {"ADDLVTEXT", st_addlvtext, G, "ADDLVTEXT id:number row:number column:number text:strvar",
     "Sets the text of a list-view cell."},
    {"GETLVTEXT", st_getlvtext, G, "GETLVTEXT id:number row:number column:number text:strvar",
     "Reads the text of a list-view cell."},
    {"GETLVSELECTED", st_getlvselected, G, "GETLVSELECTED id:number row:numvar",
     "Reads the first selected row of a list view (-1 for none)."},
    {"LVCOLUMNHSIZE", st_lvcolumnhsize, G, "LVCOLUMNHSIZE id:number column:number width:number",
     "Sets the width of a list-view column."},
}};

// GETTEXT stands apart from the rows because it yields a value for LET: its function returns bool,
// where a statement handler returns void.
constexpr std::array<engine::AssignmentForm, 1> forms{{{"GETTEXT", assign_control_text}}};

}  // namespace

const engine::Library& library() {
  // Built on the first call and shared by later ones, so callers do not depend on the order in
  // which files are initialised.
  static const engine::Library lib{rows, forms};
  return lib;
}

}  // namespace tarn::controls
