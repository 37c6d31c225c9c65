// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::events {

// The handlers here read no argument words themselves: the machine goes straight to not_built,
// whatever the line's arguments are.
void st_getlinecount(Machine& m) { engine::not_built(m, "GETLINECOUNT"); }
void st_getline(Machine& m) { engine::not_built(m, "GETLINE"); }
void st_getareasize(Machine& m) { engine::not_built(m, "GETAREASIZE"); }
void st_getstate(Machine& m) { engine::not_built(m, "GETSTATE"); }
// The keyword is spelled out in each call, apart from the function's name, so renaming a handler
// leaves the reported word as it was.
void st_addstring(Machine& m) { engine::not_built(m, "ADDSTRING"); }
void st_getstring(Machine& m) { engine::not_built(m, "GETSTRING"); }
void st_getselected(Machine& m) { engine::not_built(m, "GETSELECTED"); }
void st_getscrollposition(Machine& m) { engine::not_built(m, "GETSCROLLPOSITION"); }
void st_getthumbposition(Machine& m) { engine::not_built(m, "GETTHUMBPOSITION"); }
void st_setscrollrange(Machine& m) { engine::not_built(m, "SETSCROLLRANGE"); }

}  // namespace tarn::events
