// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::engine {

void st_if(Machine& m) { engine::not_built(m, "IF"); }
void st_endif(Machine& m) { engine::not_built(m, "ENDIF"); }
void st_else(Machine& m) { engine::not_built(m, "ELSE"); }

}  // namespace tarn::engine
