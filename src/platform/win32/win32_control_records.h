// What the layer does for every child control beside its class's messages:
// creating it (riched32 loaded before the first rich edit, the common
// controls before the first list view), its font, the colours of its class,
// and watching the Tab and Enter typed into it.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/controls.h"

namespace tarn::platform::win32 {

// A visible child window of the class; nullptr when it cannot be made.
HWND create_child_control(HWND parent, const ControlSpec& spec);

// ANSI character set, draft quality, default pitch; the face cut to the 31
// characters a font record holds; the height from the points at the
// screen's pixels per inch.
HFONT make_control_font(const FontSpec& spec);

// The system colours a new control of the class has: button text on the
// button face, the window or the scroll-bar colour.
ControlColours class_colours(ControlClass kind);

// While a flag is set, a Tab or Enter typed into the control does not reach
// it: the parent gets a control notification (tab_pressed, enter_pressed).
void watch_typed_keys(HWND control, NotifyFlags flags);

}  // namespace tarn::platform::win32
