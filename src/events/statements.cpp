/*
 * Registers TIMERON and TIMEROFF with the engine, as a library whose one static object also tells
 * how to build the handler state in the events slot.
 */
#include "events/statements.h"

#include <array>
#include <new>

#include "engine/registry.h"
#include "events/script_window_handler.h"

namespace tarn::events {

namespace {

constexpr auto G = engine::Guard::window;

constexpr std::array<engine::StatementRow, 2> rows{{
    {"TIMERON", st_timeron, G, "TIMERON [interval:literal]",
     "Starts the window timer that runs SUBTIMER, every interval milliseconds."},
    {"TIMEROFF", st_timeroff, G, "TIMEROFF", "Stops the window timer."},
}};

static_assert(engine::fits_part_room<HandlerState>);
// Builds the state in room the caller owns; the assertion above guarantees that it fits.
engine::Part* make_state(void* where) { return new (where) HandlerState; }

}  // namespace

const engine::Library& library() {
  static const engine::Library lib{rows, {}, make_state, engine::PartSlot::events};
  return lib;
}

}  // namespace tarn::events
