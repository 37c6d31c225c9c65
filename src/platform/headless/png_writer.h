// Writes a picture of the headless layer as an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarn::platform::headless {

// pixels are row-major colours red + 256 green + 65536 blue. Returns false and
// fills error when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
               std::string& error);
// The same onto an open file, which stays open.
bool write_png(int fd, int width, int height, const std::vector<std::uint32_t>& pixels, std::string& error);

}  // namespace tarn::platform::headless
