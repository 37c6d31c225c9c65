// Brushes and fonts shared by the controls that ask for the same one: a form
// of many controls in a few colours and sizes makes a few objects rather than
// one of each per control, and a new font is realised once, not per control.
// An object lives while a control holds it and is deleted after the last.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/layer_types.h"

namespace tarn::platform::win32 {

using SharedBrush = std::shared_ptr<std::remove_pointer_t<HBRUSH>>;
using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;

// A solid brush of the colour; null when the system has none to give.
SharedBrush shared_brush(COLORREF colour);

// The font make_control_font makes from this description; null when it cannot.
SharedFont shared_font(const FontSpec& spec);

}  // namespace tarn::platform::win32
