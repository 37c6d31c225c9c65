// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

void st_win(Machine& m) { engine::not_built(m, "WIN"); }
void st_setwincaption(Machine& m) { engine::not_built(m, "SETWINCAPTION"); }
void st_setwinsize(Machine& m) { engine::not_built(m, "SETWINSIZE"); }
void st_maincolor(Machine& m) { engine::not_built(m, "MAINCOLOR"); }

}  // namespace tarn::window
