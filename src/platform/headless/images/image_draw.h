// Drawing decoded images into a bitmap with the rule Windows stretches by
// (StretchBlt in its default mode): a destination pixel takes the source
// pixel under its centre when enlarging, and the AND of the source pixels
// that fall on it when shrinking.
#pragma once

#include <cstdint>
#include <span>

#include "platform/headless/images/image_decode.h"

namespace tarn::platform::headless {

struct BitmapView {
  std::span<std::uint32_t> pixels;  // row-major, red + 256 green + 65536 blue
  int width = 0;
  int height = 0;
};

// The source indexes [first, last] that destination index k takes along one
// axis, stretching source_size to destination_size (both above 0).
struct SourceSpan {
  int first = 0;
  int last = 0;
};
SourceSpan source_span(std::int64_t k, int source_size, std::int64_t destination_size);

// The image at (x, y) in width x height pixels (both above 0), clipped to the
// bitmap.
void draw_decoded(BitmapView target, const DecodedImage& image, std::int64_t x, std::int64_t y,
                  std::int64_t width, std::int64_t height);

}  // namespace tarn::platform::headless
