// A shown list filled row after row repaints once, not once a row (with its
// scroll bar, which is most of the cost of a row): the first row of a run
// turns the list's redraw off, and it is turned back on, the list
// invalidated whole with its frame, before anything else is done to the
// layer or a message is pumped. Win32Shared's lookups and the message wait
// release it; finding a control's class object or whether it exists does
// not, nor do the rows themselves. What a window shows once its messages are
// pumped is the same as with a paint a row.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace tarn::platform::win32::held_redraw {

// The control does not redraw until release; a control held before is
// released first. A hidden control is left alone: turning redraw back on
// would show it.
void hold(HWND control);

// The held control, if any, redraws again and is invalidated whole.
void release();

// Whether control is the one held now.
bool holds(HWND control);

}  // namespace tarn::platform::win32::held_redraw
