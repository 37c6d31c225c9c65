// The order sorted list rows keep: as the window system compares texts for
// them, ignoring case, with punctuation before digits before letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn::platform::headless {

// Below 0, 0 or above 0 as a sorts before, with or after b.
int compare_rows(std::string_view a, std::string_view b);

}  // namespace tarn::platform::headless
