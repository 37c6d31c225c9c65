/*
 * Passes range and position calls straight to the system for the window and bar kind it was built
 * with; changes are redrawn at once.
 */
#include "platform/win32/controls/scroll_bar.h"

namespace tarn::platform::win32 {

void Win32Bar::set_range(int min, int max) { SetScrollRange(hwnd_, bar_, min, max, TRUE); }

ScrollBar::Range Win32Bar::range() {
  int min = 0;
  int max = 0;
  GetScrollRange(hwnd_, bar_, &min, &max);
  return {min, max};
}

void Win32Bar::set_position(int position) { SetScrollPos(hwnd_, bar_, position, TRUE); }

int Win32Bar::position() { return GetScrollPos(hwnd_, bar_); }

int Win32Bar::track_position() {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_TRACKPOS;
  // The track position is where the thumb is during a drag; a failed query gives 0.
  if (!GetScrollInfo(hwnd_, bar_, &info)) return 0;
  return info.nTrackPos;
}

}  // namespace tarn::platform::win32
