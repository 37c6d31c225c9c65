/*
 * Stores small pictures as binary PPM files, reads them back and describes how two of them differ.
 * Writer and reader share one packing, red in the lowest byte, then green, then blue, so a picture
 * survives the round trip unchanged. The comparison yields text for a failure message, and an
 * empty text means equal.
 */
#include "pixel_file.h"

#include <fstream>
#include <sstream>

namespace tarn::test {

bool write_ppm(const std::string& path, const Picture& p) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P6\n" << p.width << " " << p.height << "\n255\n";
  for (const std::uint32_t c : p.pixels) {
    // The colour 0x030201 is written as the bytes 1, 2, 3.
    const char rgb[3] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                         static_cast<char>((c >> 16) & 0xFF)};
    out.write(rgb, 3);
  }
  return static_cast<bool>(out);
}

// On false, p may already hold a new size or part of the pixels, so its contents count only after
// true. A header with a comment line is refused, because the numbers are read straight after the
// magic.
bool read_ppm(const std::string& path, Picture& p) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max = 0;
  if (!(in >> magic >> p.width >> p.height >> max) || magic != "P6" || max != 255 || p.width < 0 || p.height < 0) {
    return false;
  }
  in.get();  // the one blank after the header
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  for (std::uint32_t& c : p.pixels) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
    c = rgb[0] + 256u * rgb[1] + 65536u * rgb[2];
  }
  return true;
}

std::string picture_difference(const Picture& expected, const Picture& actual) {
  // Compared first, because one index serves both pixel vectors below.
  if (expected.width != actual.width || expected.height != actual.height) {
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  std::ostringstream out;
  int shown = 0;
  int differ = 0;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(actual.width) + x;
      if (expected.pixels[i] == actual.pixels[i]) continue;
      ++differ;
      // Every difference is counted but only the first eight are listed, as in "1 pixels differ:
      // (3,0) 0xff for 0x0".
      if (shown++ < 8) {
        out << " (" << x << "," << y << ") 0x" << std::hex << actual.pixels[i] << " for 0x" << expected.pixels[i]
            << std::dec;
      }
    }
  }
  if (differ == 0) return {};
  return std::to_string(differ) + " pixels differ:" + out.str();
}

}  // namespace tarn::test
