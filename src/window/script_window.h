// The script's one window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/machine.h"
#include "platform/layer_types.h"

namespace tarn::window {

// The record of the last WIN; the window's handle is the run state's, which
// a failure closes.
struct ScriptWindow : engine::Part {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t style = 0;
  std::string caption;  // for the next opening; emptied when the window opens
  // Where the last WCONTROL put its control: a position or size word that is
  // no number and no name keeps that part of it.
  platform::Rect last_control_rect;
};

struct StyleWord {
  std::string_view word;
  std::uint32_t value;
};

// The style words WIN knows; any other word gives a window with a system menu only.
std::span<const StyleWord> window_style_words();

inline ScriptWindow& script_window(Machine& m) { return m.part<ScriptWindow>(engine::PartSlot::window); }
inline const ScriptWindow& script_window(const Machine& m) { return m.part<ScriptWindow>(engine::PartSlot::window); }

// The style value WIN gives for its style word (compared exactly).
std::uint32_t style_of_word(std::string_view word);


}  // namespace tarn::window
