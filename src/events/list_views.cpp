// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::events {

void st_addlvcolumn(Machine& m) { engine::not_built(m, "ADDLVCOLUMN"); }
void st_addlvitem(Machine& m) { engine::not_built(m, "ADDLVITEM"); }
void st_addlvtext(Machine& m) { engine::not_built(m, "ADDLVTEXT"); }
void st_getlvtext(Machine& m) { engine::not_built(m, "GETLVTEXT"); }
void st_getlvselected(Machine& m) { engine::not_built(m, "GETLVSELECTED"); }
void st_lvcolumnhsize(Machine& m) { engine::not_built(m, "LVCOLUMNHSIZE"); }

}  // namespace tarn::events
