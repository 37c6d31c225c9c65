// The dialog statements: the message box.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::dialogs {

void st_messagebox(Machine& m);

}  // namespace tarn::dialogs
