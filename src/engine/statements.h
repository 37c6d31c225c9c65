// The engine's own statements: comments, block ends, subroutine calls, the
// end of the main part and STOP.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::engine {

void st_comment(Machine& m);
void st_stop(Machine& m);
void st_else(Machine& m);
void st_endif(Machine& m);
void st_gosub(Machine& m);
void st_return(Machine& m);
void st_endsub(Machine& m);
void st_wait(Machine& m);

}  // namespace tarn::engine
