// The scroll bars a scroll event moves before its subroutine runs: the
// scroll-bar control it came from, and the window's own bar of its direction.
#pragma once

#include <optional>

namespace tarn::events {

// The new position of a scroll-bar control for a scroll code; none when the
// code leaves it where it is. Lines move by 1, pages by 10.
std::optional<int> control_position_after(int scroll_code, int position, int track_position);

// The same for the window's own bar: lines move by 10, pages by 50, and both
// thumb codes take the thumb position the event carries.
std::optional<int> window_bar_position_after(int scroll_code, int position, int thumb_position);

}  // namespace tarn::events
