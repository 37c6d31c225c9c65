// What the contract tests of each interface share: a driver and its layer,
// windows that record the events their handler receives, and event-sequence
// checks in the manner of the window system's own conformance tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layer_driver.h"
#include "platform/window_layer.h"

namespace tarn::test {

// One expected event: its kind and, where it matters, the id and code.
// An optional entry may be missing from what the handler received.
struct Expected {
  int kind = 0;
  int id = 0;    // control id, menu id or timer id (the event's code); -1: any
  int code = 0;  // notification code; -1: any
  bool optional = false;
};

// The event kinds the interpreter acts on; the others pass unseen.
bool core_kind(int kind);

// Empty when the events (filtered to the core kinds) are the expected ones in
// order, optional entries allowed to be absent; otherwise what differs.
std::string sequence_difference(const std::vector<platform::Event>& events, const std::vector<Expected>& expected);

class Contract : public ::testing::Test {
 protected:
  platform::WindowHandle open(const platform::WindowSpec& spec) {
    return layer.windows.open_window(spec, [this](platform::WindowHandle w, const platform::Event& e) {
      events.push_back(e);
      if (on_event) on_event(w, e);
    });
  }
  // A captioned window, shown or hidden.
  platform::WindowHandle open_plain(const std::string& caption, bool hidden = false) {
    return open({0, 0, 300, 200, platform::window_style::caption | (hidden ? platform::window_flag::hidden : 0u),
                 platform::no_window, caption});
  }
  bool saw(int kind) const {
    for (const platform::Event& e : events) {
      if (e.kind == kind) return true;
    }
    return false;
  }

  // The handlers write here until the driver closes the windows left open,
  // so these outlive it.
  std::vector<platform::Event> events;
  std::function<void(platform::WindowHandle, const platform::Event&)> on_event;
  std::unique_ptr<LayerDriver> driver = make_driver();
  platform::WindowLayer& layer = driver->layer();
};

#define EXPECT_SEQUENCE(events, ...) EXPECT_EQ(::tarn::test::sequence_difference(events, __VA_ARGS__), "")

}  // namespace tarn::test
