// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

void st_settext(Machine& m) { engine::not_built(m, "SETTEXT"); }
void st_settext_startpath(Machine& m) { engine::not_built(m, "SETTEXT@STARTPATH"); }
void st_getlongtext(Machine& m) { engine::not_built(m, "GETLONGTEXT"); }
void st_controlfont(Machine& m) { engine::not_built(m, "CONTROLFONT"); }
void st_controlnotify(Machine& m) { engine::not_built(m, "CONTROLNOTIFY"); }

}  // namespace tarn::window
