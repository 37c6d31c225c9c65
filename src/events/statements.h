// The event statements: the script timer. Bindings are lines, not statements.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::events {

void st_timeron(Machine& m);
void st_timeroff(Machine& m);

}  // namespace tarn::events
