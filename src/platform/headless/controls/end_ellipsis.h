// Text cut to a width as DrawText's DT_END_ELLIPSIS cuts it, which list
// views and their headers draw their cells and titles with.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarn::platform::headless {

// The text when it fits in width, else its longest start that fits with
// "..." after it, or "..." alone (which the caller clips) when none does.
// width_of gives a text's advance in the font it is drawn in.
std::string end_ellipsis(std::string_view text, int width, const std::function<int(std::string_view)>& width_of);

}  // namespace tarn::platform::headless
