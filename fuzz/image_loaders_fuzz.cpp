// The headless image loaders on any bytes: as a picture and as an icon, and
// what they decode drawn at its own size and stretched both ways into a
// small bitmap. Nothing may read past the bytes or the bitmap.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/headless/images/image_decode.h"
#include "platform/headless/images/image_draw.h"

namespace {

using namespace tarn::platform::headless;

void draw_ways(const DecodedImage& image) {
  // Large pictures are decoded whole but drawn only when small, to keep each
  // run quick.
  if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) > (1u << 16)) return;
  std::vector<std::uint32_t> pixels(64 * 48, 0x808080);
  const BitmapView view{pixels, 64, 48};
  draw_decoded(view, image, 1, 2, image.width, image.height);
  draw_decoded(view, image, -3, 5, image.width / 2 + 1, image.height / 3 + 1);
  draw_decoded(view, image, 10, -7, 2 * image.width + 3, image.height + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes(data, size);
  if (auto picture = decode_picture(bytes)) draw_ways(*picture);
  if (auto icon = decode_icon(bytes)) draw_ways(*icon);
  return 0;
}
