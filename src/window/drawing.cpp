// Statements not built yet: each fails plainly, naming itself.
#include "engine/dispatch.h"
#include "engine/statements.h"

namespace tarn::window {

// No handler here looks at its argument words, so PSET fails alike with two coordinates or none.
// The keyword passed along is all that tells the handlers apart, so a copied line must get its
// own.
void st_frontcolor(Machine& m) { engine::not_built(m, "FRONTCOLOR"); }
void st_backcolor(Machine& m) { engine::not_built(m, "BACKCOLOR"); }
void st_fillcolor(Machine& m) { engine::not_built(m, "FILLCOLOR"); }
void st_pset(Machine& m) { engine::not_built(m, "PSET"); }
void st_setpos(Machine& m) { engine::not_built(m, "SETPOS"); }
void st_lineto(Machine& m) { engine::not_built(m, "LINETO"); }
void st_line(Machine& m) { engine::not_built(m, "LINE"); }
void st_rect(Machine& m) { engine::not_built(m, "RECT"); }
void st_circle(Machine& m) { engine::not_built(m, "CIRCLE"); }

}  // namespace tarn::window
