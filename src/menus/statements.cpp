/*
 * Binds the script's menu keywords to their handlers in one constant table and hands it to the
 * engine as a library, with a guard, a usage line and a help sentence in each row.
 */
#include "menus/statements.h"

#include <array>

#include "engine/registry.h"

namespace tarn::menus {

namespace {

constexpr auto G = engine::Guard::window;

// The array size must follow the rows: one row too many does not compile, one too few leaves an
// empty row at the end.
constexpr std::array<engine::StatementRow, 5> rows{{
    {"CREATEMENU", st_createmenu, G, "CREATEMENU menu:intvar", "Makes an empty menu bar; its handle goes into the integer."},
    {"CREATEPOPUPMENU", st_createpopupmenu, G, "CREATEPOPUPMENU menu:intvar",
     "Makes an empty drop-down menu; its handle goes into the integer."},
    {"ADDMENUITEM", st_addmenuitem, G, "ADDMENUITEM menu:intvar id:number text:text",
     "Adds a command item with an id (1 to 99 can be bound) to a menu."},
    {"ADDMENU", st_addmenu, G, "ADDMENU menu:intvar position:number popup:intvar [caption:text]",
     "Puts a drop-down menu into a menu bar or another drop-down menu."},
    {"SETMENU", st_setmenu, G, "SETMENU menu:intvar", "Gives the script window its menu bar."},
}};

}  // namespace

const engine::Library& library() {
  static const engine::Library lib{rows, {}};
  return lib;
}

}  // namespace tarn::menus
