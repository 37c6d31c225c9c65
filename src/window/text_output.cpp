// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

void st_print(Machine& m) { engine::not_built(m, "PRINT"); }

}  // namespace tarn::window
