// The order sorted list rows keep: as the window system compares texts for
// them, ignoring case, with punctuation before digits before letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn::platform::headless {

// Below 0, 0 or above 0 as a sorts before, with or after b.
int compare_rows(std::string_view a, std::string_view b);

// Where a new row goes: before the first row that does not sort before it.
std::size_t sorted_position(const std::vector<std::string>& rows, std::string_view text);

}  // namespace tarn::platform::headless
