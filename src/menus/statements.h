// The menu statements: menu bars, drop-down menus and their items.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::menus {

void st_createmenu(Machine& m);
void st_createpopupmenu(Machine& m);
void st_addmenuitem(Machine& m);
void st_addmenu(Machine& m);
void st_setmenu(Machine& m);

}  // namespace tarn::menus
