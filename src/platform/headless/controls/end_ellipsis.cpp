#include "platform/headless/controls/end_ellipsis.h"

namespace tarn::platform::headless {

// The start is found by halving: advances only grow as characters are
// added, and a cell may hold a long text.
std::string end_ellipsis(std::string_view text, int width, const std::function<int(std::string_view)>& width_of) {
  if (width_of(text) <= width) return std::string(text);
  constexpr std::string_view dots = "...";
  std::size_t fits = 0, fails = text.size();
  while (fails - fits > 1) {
    const std::size_t mid = fits + (fails - fits) / 2;
    if (width_of(std::string(text.substr(0, mid)) + std::string(dots)) <= width) {
      fits = mid;
    } else {
      fails = mid;
    }
  }
  return std::string(text.substr(0, fits)) + std::string(dots);
}

}  // namespace tarn::platform::headless
