// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::data {

void st_setnumdim(Machine& m) { engine::not_built(m, "SETNUMDIM"); }
void st_getnumdim(Machine& m) { engine::not_built(m, "GETNUMDIM"); }
void st_setstrdim(Machine& m) { engine::not_built(m, "SETSTRDIM"); }
void st_getstrdim(Machine& m) { engine::not_built(m, "GETSTRDIM"); }

}  // namespace tarn::data
