// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::data {

void st_openfile(Machine& m) { engine::not_built(m, "OPENFILE"); }
void st_writefile(Machine& m) { engine::not_built(m, "WRITEFILE"); }
void st_readfile(Machine& m) { engine::not_built(m, "READFILE"); }
void st_readstring(Machine& m) { engine::not_built(m, "READSTRING"); }
void st_closefile(Machine& m) { engine::not_built(m, "CLOSEFILE"); }

}  // namespace tarn::data
