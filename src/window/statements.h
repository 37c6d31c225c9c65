// The script window's statements: WIN and the window as a whole.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::window {

void st_win(Machine& m);
void st_setwincaption(Machine& m);
void st_setwinsize(Machine& m);
void st_maincolor(Machine& m);
void st_getareasize(Machine& m);

}  // namespace tarn::window
