// The control text form of the assignment, which reads a control.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::window {

// LET t$ = GETTEXT id: the control's whole text into the string variable of
// word 1. False once it reported a failure.
bool assign_control_text(Machine& m);

}  // namespace tarn::window
