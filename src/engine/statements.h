// Every statement routine of the keyword table, by subsystem. A statement reads
// the words and the raw statement text of the machine and reports failures
// through engine::fail.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::engine {
void st_stop(Machine& m);
void st_if(Machine& m);
void st_endif(Machine& m);
void st_else(Machine& m);
void st_gosub(Machine& m);
void st_return(Machine& m);
void st_for(Machine& m);
void st_next(Machine& m);
void st_endsub(Machine& m);
void st_wait(Machine& m);
}  // namespace tarn::engine

namespace tarn::data {
void st_defnum(Machine& m);
void st_defint(Machine& m);
void st_defstr(Machine& m);
void st_deflstr(Machine& m);
void st_deffile(Machine& m);
void st_let(Machine& m);
void st_convert(Machine& m);
void st_setdecimals(Machine& m);
void st_setnumdim(Machine& m);
void st_getnumdim(Machine& m);
void st_setstrdim(Machine& m);
void st_getstrdim(Machine& m);
void st_openfile(Machine& m);
void st_writefile(Machine& m);
void st_readfile(Machine& m);
void st_readstring(Machine& m);
void st_closefile(Machine& m);
}  // namespace tarn::data

namespace tarn::window {
void st_win(Machine& m);
void st_setwincaption(Machine& m);
void st_setwinsize(Machine& m);
void st_maincolor(Machine& m);
void st_frontcolor(Machine& m);
void st_backcolor(Machine& m);
void st_fillcolor(Machine& m);
void st_pset(Machine& m);
void st_setpos(Machine& m);
void st_lineto(Machine& m);
void st_line(Machine& m);
void st_rect(Machine& m);
void st_circle(Machine& m);
void st_print(Machine& m);
void st_loadimage_startpath(Machine& m);
void st_showimage(Machine& m);
void st_wcontrol(Machine& m);
void st_setcontrolsize(Machine& m);
void st_controlcolor(Machine& m);
void st_clearcontrol(Machine& m);
void st_settext(Machine& m);
void st_settext_startpath(Machine& m);
void st_getlongtext(Machine& m);
void st_mainfont(Machine& m);
void st_controlfont(Machine& m);
void st_controlnotify(Machine& m);
}  // namespace tarn::window

namespace tarn::events {
void st_timeron(Machine& m);
void st_timeroff(Machine& m);
void st_getlinecount(Machine& m);
void st_getline(Machine& m);
void st_getareasize(Machine& m);
void st_getstate(Machine& m);
void st_addstring(Machine& m);
void st_getstring(Machine& m);
void st_getselected(Machine& m);
void st_getscrollposition(Machine& m);
void st_getthumbposition(Machine& m);
void st_setscrollrange(Machine& m);
void st_addlvcolumn(Machine& m);
void st_addlvitem(Machine& m);
void st_addlvtext(Machine& m);
void st_getlvtext(Machine& m);
void st_getlvselected(Machine& m);
void st_lvcolumnhsize(Machine& m);
void st_createmenu(Machine& m);
void st_createpopupmenu(Machine& m);
void st_addmenuitem(Machine& m);
void st_addmenu(Machine& m);
void st_setmenu(Machine& m);
void st_messagebox(Machine& m);
}  // namespace tarn::events
