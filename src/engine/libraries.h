// The subsystems' libraries, as the registry lists them. Each is defined in
// its subsystem's statements.cpp.
#pragma once

namespace tarn::engine {
struct Library;
const Library& library();
}  // namespace tarn::engine

namespace tarn::data {
const engine::Library& library();
}
namespace tarn::window {
const engine::Library& library();
}
namespace tarn::drawing {
const engine::Library& library();
}
namespace tarn::controls {
const engine::Library& library();
}
namespace tarn::menus {
const engine::Library& library();
}
namespace tarn::dialogs {
const engine::Library& library();
}
namespace tarn::events {
const engine::Library& library();
}
namespace tarn::host {
const engine::Library& library();
}
