// The host has no statements: it keeps the hidden host window.
#include <new>

#include "engine/registry.h"
#include "host/host_window.h"

namespace tarn::host {

namespace {

static_assert(engine::fits_part_room<HostState>);
engine::Part* make_state(void* where) { return new (where) HostState; }

}  // namespace

const engine::Library& library() {
  static const engine::Library lib{{}, {}, make_state, engine::PartSlot::host};
  return lib;
}

}  // namespace tarn::host
