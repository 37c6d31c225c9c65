// Pictures and icons decoded from a file's bytes, as the Windows loaders read
// them: bitmaps, GIF, JPEG and PNG as pictures, and .ico files both as
// pictures and as icons. Any input that cannot be decoded gives nothing; the
// loaders never read past the bytes and never allocate for sizes the bytes
// cannot back (see pixel_budget).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarn::platform::headless {

// How an image's pixels meet the bitmap it is drawn into.
enum class ImageBlend {
  copy,       // opaque picture
  mask_or,    // picture with transparent pixels: (dst AND mask) OR colour
  mask_xor,   // icon through its AND mask: (dst AND mask) XOR colour
  alpha,      // icon with an alpha channel, blended
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  ImageBlend blend = ImageBlend::copy;
  std::vector<std::uint32_t> colour;  // row-major, red + 256 green + 65536 blue
  std::vector<std::uint32_t> mask;    // 0xFFFFFF where the background shows, else 0 (mask blends)
  std::vector<std::uint8_t> alpha;    // 0..255 (alpha blend)
};

// The largest number of pixels a file of this many bytes may decode to: the
// screen's pixels, or more only in proportion to the file's own bytes.
std::size_t pixel_budget(std::size_t file_bytes);

// A picture, told apart by its first bytes, as the picture loader reads it;
// nothing when it has more than most_pixels, known before it is decoded.
std::optional<DecodedImage> decode_picture(std::span<const unsigned char> bytes,
                                           std::size_t most_pixels = SIZE_MAX);
// An .ico file as the icon loader reads it (its first image).
std::optional<DecodedImage> decode_icon(std::span<const unsigned char> bytes, std::size_t most_pixels = SIZE_MAX);

}  // namespace tarn::platform::headless
