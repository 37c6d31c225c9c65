// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

void st_loadimage_startpath(Machine& m) { engine::not_built(m, "LOADIMAGE@STARTPATH"); }
void st_showimage(Machine& m) { engine::not_built(m, "SHOWIMAGE"); }

}  // namespace tarn::window
