// The data statements: declarations, assignments and conversions, IF and
// counted loops over variables, arrays and text files.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::data {

void st_if(Machine& m);
void st_for(Machine& m);
void st_next(Machine& m);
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
