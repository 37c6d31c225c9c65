// The push buttons the layer draws itself (owner-drawn BUTTON windows), in
// the colours the script gave the control.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace tarn::platform::win32 {

// A 3-D push frame, or with BS_FLAT a one-pixel frame; the face in the
// background colour; the caption centred in the text colour, one pixel down
// and right while pressed, grey when the button is disabled.
void paint_drawn_button(const DRAWITEMSTRUCT& item, COLORREF text, COLORREF background);

}  // namespace tarn::platform::win32
