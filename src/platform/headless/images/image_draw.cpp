#include "platform/headless/images/image_draw.h"

#include <algorithm>

namespace tarn::platform::headless {

namespace {

// The larger side drives: index k of it goes to ((2k + 1) * smaller - 1) /
// (2 * larger) of the other, as Windows steps through a stretch.
std::int64_t step_index(std::int64_t k, std::int64_t smaller, std::int64_t larger) {
  return ((2 * k + 1) * smaller - 1) / (2 * larger);
}

// The first source index that lands on destination index k when shrinking.
std::int64_t first_landing(std::int64_t k, std::int64_t source, std::int64_t destination) {
  if (k <= 0) return 0;
  // Smallest i with step_index(i, destination, source) >= k.
  const std::int64_t num = 2 * source * k + 1 - destination;
  const std::int64_t den = 2 * destination;
  return std::max<std::int64_t>(0, (num + den - 1) / den);
}

std::uint32_t blend_channel(std::uint32_t c, std::uint32_t d, std::uint32_t a) {
  const std::uint32_t premultiplied = (c * a + 127) / 255;
  return premultiplied + (d * (255 - a) + 127) / 255;
}

std::uint32_t alpha_blend(std::uint32_t colour, std::uint32_t dst, std::uint32_t a) {
  std::uint32_t out = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    out |= blend_channel((colour >> shift) & 0xFF, (dst >> shift) & 0xFF, a) << shift;
  }
  return out;
}

struct Sample {
  std::uint32_t colour = 0xFFFFFFFF;
  std::uint32_t mask = 0xFFFFFFFF;
  std::uint32_t alpha = 0xFF;
};

// The AND of the source pixels in the spans (a single pixel when enlarging).
Sample sample(const DecodedImage& image, SourceSpan sx, SourceSpan sy) {
  Sample s;
  for (int y = sy.first; y <= sy.last; ++y) {
    for (int x = sx.first; x <= sx.last; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
      s.colour &= image.colour[i];
      if (!image.mask.empty()) s.mask &= image.mask[i];
      if (!image.alpha.empty()) s.alpha &= image.alpha[i];
    }
  }
  return s;
}

std::uint32_t combine(ImageBlend blend, const Sample& s, std::uint32_t dst) {
  switch (blend) {
    case ImageBlend::copy:
      return s.colour & 0xFFFFFF;
    case ImageBlend::mask_or:
      return ((dst & s.mask) | s.colour) & 0xFFFFFF;
    case ImageBlend::mask_xor:
      return ((dst & s.mask) ^ s.colour) & 0xFFFFFF;
    case ImageBlend::alpha:
      return alpha_blend(s.colour, dst, s.alpha);
  }
  return dst;
}

}  // namespace

SourceSpan source_span(std::int64_t k, int source_size, std::int64_t destination_size) {
  const std::int64_t n = source_size;
  const std::int64_t m = destination_size;
  if (m >= n) {
    const auto i = static_cast<int>(step_index(k, n, m));
    return {i, i};
  }
  std::int64_t last = first_landing(k + 1, n, m) - 1;
  // Shrunk to a single pixel, the last source pixel is left out.
  if (m == 1 && n > 1) last = n - 2;
  return {static_cast<int>(first_landing(k, n, m)), static_cast<int>(std::min(last, n - 1))};
}

void draw_decoded(BitmapView target, const DecodedImage& image, std::int64_t x, std::int64_t y, std::int64_t width,
                  std::int64_t height) {
  if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return;
  const std::int64_t x0 = std::max<std::int64_t>(x, 0);
  const std::int64_t y0 = std::max<std::int64_t>(y, 0);
  const std::int64_t x1 = std::min<std::int64_t>(x + width, target.width);
  const std::int64_t y1 = std::min<std::int64_t>(y + height, target.height);
  for (std::int64_t ty = y0; ty < y1; ++ty) {
    const SourceSpan sy = source_span(ty - y, image.height, height);
    for (std::int64_t tx = x0; tx < x1; ++tx) {
      const SourceSpan sx = source_span(tx - x, image.width, width);
      std::uint32_t& dst = target.pixels[static_cast<std::size_t>(ty * target.width + tx)];
      dst = combine(image.blend, sample(image, sx, sy), dst);
    }
  }
}

}  // namespace tarn::platform::headless
