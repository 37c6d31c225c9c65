// The control types of WCONTROL: type word and style word to the window that
// is created, as data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/controls.h"

namespace tarn::controls {

// The Win32 class a row creates. Buttons drawn by the layer are BUTTON
// windows with the owner-draw style; the layer knows them by that style.
using ControlKind = platform::ControlClass;

// What a row does after the control exists and has its font.
enum class AfterCreate : std::uint8_t { nothing, focus_to_window, hide_then_restore };

struct ControlRow {
  std::string_view type_word;   // compared after upper-casing
  std::string_view style_word;  // compared exactly
  ControlKind kind;
  std::uint32_t style;     // the Win32 style the window has, child and visible included
  std::uint32_t ex_style;  // the Win32 extended style
  int font_points;         // 0: the control keeps the system's font
  AfterCreate after;
  std::uint32_t list_view_ex_style;  // set after creation; 0 for none
};

// The face every listed font size is given in.
constexpr std::string_view control_face = "MS Sans Serif";

std::span<const ControlRow> control_rows();

// Whether the upper-cased word is one of the ten type words.
bool is_control_type(std::string_view upper_type);

// The row of the type and style word, or nullptr.
const ControlRow* find_control_row(std::string_view upper_type, std::string_view style_word);

}  // namespace tarn::controls
