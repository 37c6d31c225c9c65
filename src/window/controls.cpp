// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

void st_wcontrol(Machine& m) { engine::not_built(m, "WCONTROL"); }
void st_setcontrolsize(Machine& m) { engine::not_built(m, "SETCONTROLSIZE"); }
void st_controlcolor(Machine& m) { engine::not_built(m, "CONTROLCOLOR"); }
void st_clearcontrol(Machine& m) { engine::not_built(m, "CLEARCONTROL"); }

}  // namespace tarn::window
