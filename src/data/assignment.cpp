// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::data {

void st_let(Machine& m) { engine::not_built(m, "LET"); }
void st_convert(Machine& m) { engine::not_built(m, "CONVERT"); }
void st_setdecimals(Machine& m) { engine::not_built(m, "SETDECIMALS"); }

}  // namespace tarn::data
