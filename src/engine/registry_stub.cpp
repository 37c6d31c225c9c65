// STUB until the statement registry lands on main.
#include "engine/registry.h"

#include <string>
#include <vector>

#include "engine/dispatch.h"

namespace tarn::engine {
namespace {
// The text half of a statement row. k is the join key: it must equal a keyword's text in
// keyword_table() character for character, case included, because the two are compared with a
// plain ==.
struct S { std::string_view k, syntax, summary; };
constexpr S syn[] = {
  {"WIN", "WIN x:number y:number width:number height:number style:style [caption:text]", "Opens the script window."},
  {"TIMERON", "TIMERON [interval:number]", "Starts the script timer."},
  {"TIMEROFF", "TIMEROFF", "Stops the script timer."},
  {"MAINCOLOR", "MAINCOLOR red:number green:number blue:number", "Sets the window colour."},
  {"SETWINCAPTION", "SETWINCAPTION caption:strvar", "Sets the window caption."},
  {"SETWINSIZE", "SETWINSIZE x:number y:number width:number height:number", "Moves and sizes the window."},
  {"SETCONTROLSIZE", "SETCONTROLSIZE id:number x:number y:number width:number height:number", "Moves and sizes a control."},
  {"FRONTCOLOR", "FRONTCOLOR red:number green:number blue:number", "Sets the pen and text colour."},
  {"BACKCOLOR", "BACKCOLOR red:number green:number blue:number", "Sets the text background colour."},
  {"FILLCOLOR", "FILLCOLOR x:number y:number RGB red:number green:number blue:number", "Flood-fills at a point."},
  {"GETLINECOUNT", "GETLINECOUNT id:number count:numvar", "Reads an edit control's line count."},
  {"GETLINE", "GETLINE id:number index:number line:strvar", "Reads a line of an edit control."},
  {"LOADIMAGE@STARTPATH", "LOADIMAGE@STARTPATH image:numvar kind:style file:strvar", "Loads a picture or icon."},
  {"SHOWIMAGE", "SHOWIMAGE image:numvar kind:style x:numvar y:numvar [width:numvar height:numvar]", "Draws a loaded image."},
  {"GETAREASIZE", "GETAREASIZE left:numvar top:numvar width:numvar height:numvar", "Reads the client area."},
  {"GETSTATE", "GETSTATE id:number state:numvar", "Reads a check state."},
  {"IF", "IF condition:condition", "Runs a line or a block when the condition holds."},
  {"ENDIF", "ENDIF", "Ends an IF block."},
  {"ELSE", "ELSE", "Starts the other part of an IF block."},
  {"GOSUB", "GOSUB name:label", "Calls a subroutine."},
  {"RETURN", "RETURN", "Returns from a subroutine."},
  {"FOR", "FOR counter:numvar = start:number TO limit:number [STEP step:number]", "Starts a counted loop."},
  {"NEXT", "NEXT counter:numvar", "Ends a counted loop."},
  {"'", "'", "A comment."},
  {"SETDECIMALS", "SETDECIMALS digits:number", "Sets the fraction digits of numbers shown."},
  {"PRINT", "PRINT x:number y:number text:text", "Prints text on the window."},
  {"DEFNUM", "DEFNUM name:newvar ...", "Declares number variables."},
  {"DEFINT", "DEFINT name:newvar ...", "Declares integer variables."},
  {"DEFSTR", "DEFSTR name:newvar ...", "Declares string variables."},
  {"DEFLSTR", "DEFLSTR name:newvar ...", "Declares long-string variables."},
  {"DEFFILE", "DEFFILE name:newvar ...", "Declares file variables."},
  {"OPENFILE", "OPENFILE file:filevar mode:style name:strvar", "Opens a file."},
  {"WRITEFILE", "WRITEFILE file:filevar text:strvar", "Writes a line to a file."},
  {"READFILE", "READFILE file:filevar text:lstrvar", "Reads a whole file."},
  {"READSTRING", "READSTRING file:filevar text:strvar", "Reads a line of a file."},
  {"CLOSEFILE", "CLOSEFILE file:filevar", "Closes a file."},
  {"LET", "LET target:var = value:expr", "Assigns a value."},
  {"CONVERT", "CONVERT conversion:expr", "Converts between number and text."},
  {"SETNUMDIM", "SETNUMDIM element:expr", "Sets a number array element."},
  {"GETNUMDIM", "GETNUMDIM element:expr", "Reads a number array element."},
  {"SETSTRDIM", "SETSTRDIM element:expr", "Sets a string array element."},
  {"GETSTRDIM", "GETSTRDIM element:expr", "Reads a string array element."},
  {"PSET", "PSET x:number y:number", "Sets a pixel."},
  {"SETPOS", "SETPOS x:number y:number", "Sets the current position."},
  {"LINETO", "LINETO x:number y:number", "Draws a line to a point."},
  {"LINE", "LINE x1:number y1:number x2:number y2:number [RGB red:number green:number blue:number]", "Draws a line."},
  {"RECT", "RECT left:number top:number width:number height:number [RGB pen_red:number pen_green:number pen_blue:number fill_red:number fill_green:number fill_blue:number]", "Draws a rectangle."},
  {"CIRCLE", "CIRCLE x:number y:number radius:number", "Draws a circle."},
  {"WCONTROL", "WCONTROL type:kind x:number y:number width:number height:number style:style id:number", "Creates a control."},
  {"CREATEMENU", "CREATEMENU menu:intvar", "Creates a menu bar."},
  {"CREATEPOPUPMENU", "CREATEPOPUPMENU menu:intvar", "Creates a drop-down menu."},
  {"ADDMENUITEM", "ADDMENUITEM menu:intvar id:number text:word", "Adds a menu item."},
  {"ADDMENU", "ADDMENU menu:intvar position:number popup:intvar caption:word", "Inserts a drop-down menu."},
  {"SETMENU", "SETMENU menu:intvar", "Gives the window its menu bar."},
  {"ADDLVCOLUMN", "ADDLVCOLUMN id:number column:number title:strvar", "Adds a list-view column."},
  {"ADDLVITEM", "ADDLVITEM id:number row:number text:strvar", "Adds a list-view row."},
  {"ADDLVTEXT", "ADDLVTEXT id:number row:number column:number text:strvar", "Sets a list-view cell."},
  {"GETLVTEXT", "GETLVTEXT id:number row:number column:number text:strvar", "Reads a list-view cell."},
  {"GETLVSELECTED", "GETLVSELECTED id:number row:numvar", "Reads the selected list-view row."},
  {"LVCOLUMNHSIZE", "LVCOLUMNHSIZE id:number column:number width:number", "Sets a column width."},
  {"CLEARCONTROL", "CLEARCONTROL id:number", "Empties a control's text."},
  {"CONTROLCOLOR", "CONTROLCOLOR id:number RGB text_red:number text_green:number text_blue:number back_red:number back_green:number back_blue:number", "Sets a control's colours."},
  {"SETTEXT", "SETTEXT id:number text:text", "Sets a control's text."},
  {"GETLONGTEXT", "GETLONGTEXT id:number text:lstrvar", "Reads a control's text."},
  {"SETTEXT@STARTPATH", "SETTEXT@STARTPATH id:number text:text", "Sets a control's text after the start directory."},
  {"MAINFONT", "MAINFONT size:number weight:number flag:style face:text", "Sets the window's font."},
  {"CONTROLFONT", "CONTROLFONT id:number size:number weight:number flag:style face:text", "Sets a control's font."},
  {"CONTROLNOTIFY", "CONTROLNOTIFY id:number tab:number enter:number", "Asks for Tab and Enter notifications."},
  {"ADDSTRING", "ADDSTRING id:number text:text", "Adds a list item."},
  {"GETSTRING", "GETSTRING id:number index:number text:strvar", "Reads a list item."},
  {"GETSELECTED", "GETSELECTED id:number index:numvar", "Reads the selected index."},
  {"GETSCROLLPOSITION", "GETSCROLLPOSITION id:number position:numvar", "Reads a scroll position."},
  {"GETTHUMBPOSITION", "GETTHUMBPOSITION id:number position:numvar", "Reads a thumb position."},
  {"SETSCROLLRANGE", "SETSCROLLRANGE id:number min:number max:number", "Sets a scroll range."},
  {"MESSAGEBOX", "MESSAGEBOX title:text", "Shows a message box."},
  {"STOP", "STOP", "Ends the program."},
  {"ENDSUB", "ENDSUB", "Ends an event subroutine."},
  {"WAIT", "WAIT", "Ends the main part and waits for events."},
};
}
// Joins the keyword table, which supplies the routine and the window flag, with the syntax and
// summary held in syn. The join runs on the first call, and later calls return a view of the same
// rows.
std::span<const StatementRow> statement_rows() {
  // Being local to the function, the vector is filled at the first call rather than during static
  // initialisation, and the language lets just one thread fill it while others wait. It is const
  // afterwards, so its elements keep their addresses.
  static const std::vector<StatementRow> rows = [] {
    std::vector<StatementRow> r;
    // The keyword table is the outer loop, which gives the rows its order.
    for (const Keyword& k : keyword_table()) {
      // A keyword without an entry in syn adds nothing here, so it is absent from the rows.
      // needs_window becomes Guard::window, and for such a row the run loop's choose_routine puts
      // run_guarded in front of the routine.
      for (const S& s : syn) if (s.k == k.text) r.push_back({k.text, k.run, k.needs_window ? Guard::window : Guard::none, s.syntax, s.summary});
    }
    return r;
  }();
  // The span refers to the static vector, so callers may keep it, or pointers to its rows, until
  // the program exits.
  return rows;
}
// Works in two steps: find_keyword recognises the word, then the row with that keyword's text is
// looked up. A nullptr makes choose_routine fall back to the comment routine for an empty line or
// one starting with ' or /, and to the assignment otherwise.
const StatementRow* find_statement(std::string_view w) {
  const Keyword* k = find_keyword(w);
  // A word that is no keyword, such as the target of an assignment written without LET, leaves
  // here without a search of the rows.
  if (!k) return nullptr;
  // Compares with the keyword's own text and not with w, so the spelling find_keyword accepted
  // does not matter here. r has to be a reference, since its address is returned and a copy would
  // be gone by then. The scan is linear, but the run loop keeps the chosen routine in the prepared
  // line and asks again only when a text is prepared anew.
  for (const StatementRow& r : statement_rows()) if (r.keyword == k->text) return &r;
  // Reached for a keyword that has no entry in syn. The caller cannot tell this from an unknown
  // word, so a keyword added to the table needs its entry in syn as well to be dispatched to its
  // own routine.
  return nullptr;
}
}  // namespace tarn::engine
