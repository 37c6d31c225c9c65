// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::events {

void st_timeron(Machine& m) { engine::not_built(m, "TIMERON"); }
void st_timeroff(Machine& m) { engine::not_built(m, "TIMEROFF"); }

}  // namespace tarn::events
