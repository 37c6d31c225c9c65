/*
 * Builds the parts inside the machine's own storage, so it ends them by destructor call, never
 * delete.
 */
#include "engine/machine.h"

namespace tarn {

Machine::Machine(platform::WindowLayer window_layer) : layer(window_layer) {
  engine::make_parts(std::span<std::byte, engine::part_slots * engine::part_room>(rooms_), made_);
}

Machine::~Machine() {
  for (engine::Part* p : made_) {
    if (p) p->~Part();
  }
}

}  // namespace tarn
