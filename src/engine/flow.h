// The subroutine search of GOSUB.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::engine {

// Finds the first line "SUB name" for the run's GosubTarget: "SUB" in capitals
// and in the first column (a tab before it is allowed), the name compared
// exactly. On success SubLines[GosubDepth] is that line. Like the lookups, it
// leaves the error flag set when nothing is found.
bool find_sub(Machine& m);

}  // namespace tarn::engine
