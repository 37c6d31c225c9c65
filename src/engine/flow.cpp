#include "engine/dispatch.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

void st_gosub(Machine& m) { not_built(m, "GOSUB"); }
void st_return(Machine& m) { not_built(m, "RETURN"); }
void st_for(Machine& m) { not_built(m, "FOR"); }
void st_next(Machine& m) { not_built(m, "NEXT"); }

// ENDSUB: ends the run; the call and loop tables stay as they are.
void st_endsub(Machine& m) { m.run.run_ended = true; }

// WAIT: the main part is over; startup serves events from the next line on.
void st_wait(Machine& m) {
  m.run.wait_reached = true;
  m.run.start_line = m.run.current_line;
  m.words.clear();
  m.run.run_ended = true;
}

}  // namespace tarn::engine
