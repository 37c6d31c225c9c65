#include "platform/headless/images/image_decode.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/headless/headless_canvas.h"

namespace tarn::platform::headless {

namespace {

using Bytes = std::span<const unsigned char>;

constexpr std::size_t budget_cap = std::size_t{1} << 25;
constexpr std::size_t pixels_per_file_byte = 64;
constexpr std::uint32_t background = 0xFFFFFF;
// The picture loader takes pixels at least half opaque as opaque.
constexpr unsigned char opaque_from = 128;

bool starts_with(Bytes b, std::string_view magic) {
  return b.size() >= magic.size() && std::memcmp(b.data(), magic.data(), magic.size()) == 0;
}

std::uint32_t u16(Bytes b, std::size_t at) { return b[at] | (std::uint32_t{b[at + 1]} << 8); }
std::uint32_t u32(Bytes b, std::size_t at) { return u16(b, at) | (u16(b, at + 2) << 16); }

std::uint32_t rgb(unsigned r, unsigned g, unsigned b) { return r + 256 * g + 65536 * b; }

// Through stb_image, after its header says the size fits the budget.
std::optional<DecodedImage> decode_raster(Bytes bytes, bool transparency, std::size_t most_pixels) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) || w <= 0 || h <= 0) return std::nullopt;
  const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (pixels > pixel_budget(bytes.size()) || pixels > most_pixels) return std::nullopt;
  unsigned char* rgba = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!rgba) return std::nullopt;
  DecodedImage image;
  image.width = w;
  image.height = h;
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  image.colour.resize(n);
  image.alpha.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char* p = rgba + 4 * i;
    image.colour[i] = rgb(p[0], p[1], p[2]);
    image.alpha[i] = transparency ? p[3] : 255;
  }
  stbi_image_free(rgba);
  return image;
}

// Whether the GIF's blocks, up to the end of its first image, all lie within
// the bytes: the raster decoder would read zeros past a cut and show them.
bool gif_first_image_complete(Bytes b) {
  std::size_t at = 13;
  if (b.size() < at) return false;
  const auto colour_table = [](unsigned flags) { return flags & 0x80 ? 3 * (std::size_t{2} << (flags & 7)) : 0; };
  at += colour_table(b[10]);
  const auto skip_sub_blocks = [&]() {
    while (at < b.size() && b[at] != 0) at += 1 + std::size_t{b[at]};
    if (at >= b.size()) return false;
    ++at;
    return true;
  };
  while (at < b.size()) {
    const unsigned char introducer = b[at];
    if (introducer == 0x21) {  // an extension: label, then its sub-blocks
      at += 2;
      if (!skip_sub_blocks()) return false;
    } else if (introducer == 0x2C) {  // the image: descriptor, table, code size, data
      if (at + 10 > b.size()) return false;
      at += 10 + colour_table(b[at + 9]) + 1;
      return at <= b.size() && skip_sub_blocks();
    } else {
      return false;
    }
  }
  return false;
}

// Whether every Huffman table of the JPEG holds at most the 256 codes a
// table has room for: the raster decoder trusts the counts and would write
// past its table. Every table marker in the bytes is looked at, wherever it
// lies, and a table's counts are read as that decoder reads them, even
// beyond its segment.
bool jpeg_tables_fit(Bytes b) {
  for (std::size_t at = 0; at + 4 <= b.size(); ++at) {
    if (b[at] != 0xFF || b[at + 1] != 0xC4) continue;
    const std::size_t length = (std::size_t{b[at + 2]} << 8) | b[at + 3];
    const std::size_t end = at + 2 + length;
    for (std::size_t t = at + 4; t < end && t < b.size();) {
      std::size_t codes = 0;
      for (std::size_t i = 1; i <= 16 && t + i < b.size(); ++i) codes += b[t + i];
      if (codes > 256) return false;
      t += 17 + codes;
    }
  }
  return true;
}

// Whether each PNG chunk's stated length lies within the bytes, up to the
// end chunk: the raster decoder sizes its buffer for the data chunks from
// those lengths alone, also for a chunk cut short after its length and type.
bool png_chunks_fit(Bytes b) {
  std::size_t at = 8;
  while (at + 8 <= b.size()) {
    const std::size_t length = (std::size_t{b[at]} << 24) | (std::size_t{b[at + 1]} << 16) |
                               (std::size_t{b[at + 2]} << 8) | b[at + 3];
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
    if (b.size() - at < 12 || length > b.size() - at - 12) return false;
    at += 12 + length;
  }
  return true;
}

// Transparent pixels become black in the colour, white in the mask, so that
// ANDing the mask and ORing the colour leaves the background there.
void mask_from_alpha(DecodedImage& image) {
  const bool any = std::any_of(image.alpha.begin(), image.alpha.end(), [](unsigned char a) { return a < opaque_from; });
  if (any) {
    image.blend = ImageBlend::mask_or;
    image.mask.resize(image.colour.size());
    for (std::size_t i = 0; i < image.colour.size(); ++i) {
      const bool clear = image.alpha[i] < opaque_from;
      image.mask[i] = clear ? background : 0;
      if (clear) image.colour[i] = 0;
    }
  }
  image.alpha.clear();
}

// One image of an icon file: its colours, AND mask and alpha.
struct IconImage {
  DecodedImage image;
  bool has_alpha = false;
};

struct DibHeader {
  std::uint32_t size = 0;
  int width = 0;
  int height = 0;
  unsigned bits = 0;
  std::size_t palette = 0;
};

constexpr int largest_icon = 1024;

std::optional<DibHeader> read_dib_header(Bytes b) {
  if (b.size() < 40) return std::nullopt;
  DibHeader d;
  d.size = u32(b, 0);
  const auto width = static_cast<std::int32_t>(u32(b, 4));
  const auto height = static_cast<std::int32_t>(u32(b, 8));
  d.bits = u16(b, 14);
  const std::uint32_t compression = u32(b, 16);
  const std::uint32_t used = u32(b, 32);
  if (d.size < 40 || d.size > b.size() || u16(b, 12) != 1 || compression != 0) return std::nullopt;
  if (width <= 0 || width > largest_icon || height <= 1 || height > 2 * largest_icon) return std::nullopt;
  if (d.bits != 1 && d.bits != 4 && d.bits != 8 && d.bits != 24 && d.bits != 32) return std::nullopt;
  d.width = width;
  d.height = height / 2;  // colour rows, then as many mask rows
  if (d.bits <= 8) {
    d.palette = used ? used : (std::size_t{1} << d.bits);
    if (d.palette > 256) return std::nullopt;
  }
  return d;
}

std::uint32_t dib_pixel(Bytes row, const DibHeader& d, Bytes palette, int x) {
  const auto ux = static_cast<std::size_t>(x);
  switch (d.bits) {
    case 32:
    case 24: {
      const std::size_t at = ux * (d.bits / 8);
      return rgb(row[at + 2], row[at + 1], row[at]);
    }
    default: {
      const std::size_t bit = ux * d.bits;
      const unsigned shift = 8 - d.bits - static_cast<unsigned>(bit % 8);
      const std::size_t index = (row[bit / 8] >> shift) & ((1u << d.bits) - 1);
      if (index >= d.palette) return 0;
      return rgb(palette[4 * index + 2], palette[4 * index + 1], palette[4 * index]);
    }
  }
}

// A device-independent bitmap: colour rows bottom-up, then the AND mask's.
std::optional<IconImage> decode_dib_icon(Bytes b, std::size_t most_pixels) {
  const auto d = read_dib_header(b);
  if (!d || static_cast<std::size_t>(d->width) * static_cast<std::size_t>(d->height) > most_pixels) return std::nullopt;
  const std::size_t palette_bytes = 4 * d->palette;
  const std::size_t colour_stride = (static_cast<std::size_t>(d->width) * d->bits + 31) / 32 * 4;
  const std::size_t mask_stride = (static_cast<std::size_t>(d->width) + 31) / 32 * 4;
  const auto rows = static_cast<std::size_t>(d->height);
  const std::size_t colour_at = d->size + palette_bytes;
  const std::size_t mask_at = colour_at + colour_stride * rows;
  if (mask_at > b.size()) return std::nullopt;
  // A 32-bit image may leave its mask out: it is then opaque where its alpha says.
  const bool has_mask = mask_at + mask_stride * rows <= b.size();
  if (!has_mask && d->bits != 32) return std::nullopt;

  IconImage icon;
  DecodedImage& image = icon.image;
  image.width = d->width;
  image.height = d->height;
  const std::size_t n = static_cast<std::size_t>(d->width) * rows;
  image.colour.resize(n);
  image.mask.resize(n, 0);
  image.alpha.resize(n, 255);
  const Bytes palette = b.subspan(d->size, palette_bytes);
  for (std::size_t y = 0; y < rows; ++y) {
    const std::size_t from_bottom = rows - 1 - y;
    const Bytes row = b.subspan(colour_at + from_bottom * colour_stride, colour_stride);
    for (int x = 0; x < d->width; ++x) {
      const std::size_t i = y * static_cast<std::size_t>(d->width) + static_cast<std::size_t>(x);
      image.colour[i] = dib_pixel(row, *d, palette, x);
      if (d->bits == 32) image.alpha[i] = row[4 * static_cast<std::size_t>(x) + 3];
      if (has_mask) {
        const unsigned char m = b[mask_at + from_bottom * mask_stride + static_cast<std::size_t>(x) / 8];
        image.mask[i] = (m >> (7 - x % 8)) & 1 ? background : 0;
      }
    }
  }
  icon.has_alpha = d->bits == 32 && std::any_of(image.alpha.begin(), image.alpha.end(), [](unsigned char a) { return a != 0; });
  return icon;
}

// A PNG inside an icon file: its alpha makes the mask, which covers every
// pixel that is not wholly opaque, as the window system makes it (drawn as a
// picture, such a pixel's colour is ORed onto what lies under it).
std::optional<IconImage> decode_png_icon(Bytes b, std::size_t most_pixels) {
  if (!png_chunks_fit(b)) return std::nullopt;
  auto raster = decode_raster(b, true, most_pixels);
  if (!raster) return std::nullopt;
  IconImage icon{std::move(*raster), true};
  DecodedImage& image = icon.image;
  image.mask.resize(image.colour.size());
  for (std::size_t i = 0; i < image.colour.size(); ++i) {
    image.mask[i] = image.alpha[i] == 255 ? 0 : background;
    if (image.alpha[i] == 0) image.colour[i] = 0;
  }
  return icon;
}

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

enum class IconChoice { first, first_32_wide };

// The icon directory: six bytes, then sixteen for each image.
std::optional<IconImage> decode_icon_file(Bytes b, IconChoice choice, std::size_t most_pixels) {
  if (b.size() < 6 || u16(b, 0) != 0 || u16(b, 2) != 1) return std::nullopt;
  const std::size_t count = u16(b, 4);
  if (count == 0 || 6 + 16 * count > b.size()) return std::nullopt;
  std::size_t chosen = 0;
  if (choice == IconChoice::first_32_wide) {
    for (std::size_t i = 0; i < count; ++i) {
      if (b[6 + 16 * i] == 32) {
        chosen = i;
        break;
      }
    }
  }
  const std::size_t entry = 6 + 16 * chosen;
  const std::size_t size = u32(b, entry + 8);
  const std::size_t offset = u32(b, entry + 12);
  if (offset > b.size() || size > b.size() - offset) return std::nullopt;
  const Bytes data = b.subspan(offset, size);
  return starts_with(data, png_signature) ? decode_png_icon(data, most_pixels) : decode_dib_icon(data, most_pixels);
}

}  // namespace

std::size_t pixel_budget(std::size_t file_bytes) {
  const std::size_t screen = static_cast<std::size_t>(screen_width) * screen_height;
  const std::size_t backed = file_bytes > budget_cap / pixels_per_file_byte ? budget_cap : file_bytes * pixels_per_file_byte;
  return std::min(budget_cap, std::max(screen, backed));
}

std::optional<DecodedImage> decode_picture(Bytes bytes, std::size_t most_pixels) {
  if (starts_with(bytes, std::string_view("\0\0\1\0", 4))) {
    // An icon as a picture is drawn through its mask, its colours ORed in
    // (a white pixel under the mask stays white); its alpha is not used.
    auto icon = decode_icon_file(bytes, IconChoice::first_32_wide, most_pixels);
    if (!icon) return std::nullopt;
    icon->image.blend = ImageBlend::mask_or;
    icon->image.alpha.clear();
    return std::move(icon->image);
  }
  const bool gif = starts_with(bytes, "GIF8");
  if (gif && !gif_first_image_complete(bytes)) return std::nullopt;
  if (starts_with(bytes, "\xFF\xD8\xFF") && !jpeg_tables_fit(bytes)) return std::nullopt;
  if (starts_with(bytes, png_signature) && !png_chunks_fit(bytes)) return std::nullopt;
  const bool transparency = gif || starts_with(bytes, png_signature);
  if (!transparency && !starts_with(bytes, "BM") && !starts_with(bytes, "\xFF\xD8\xFF")) return std::nullopt;
  auto image = decode_raster(bytes, transparency, most_pixels);
  if (image) mask_from_alpha(*image);
  return image;
}

std::optional<DecodedImage> decode_icon(Bytes bytes, std::size_t most_pixels) {
  auto icon = decode_icon_file(bytes, IconChoice::first, most_pixels);
  if (!icon) return std::nullopt;
  icon->image.blend = icon->has_alpha ? ImageBlend::alpha : ImageBlend::mask_xor;
  if (!icon->has_alpha) icon->image.alpha.clear();
  return std::move(icon->image);
}

}  // namespace tarn::platform::headless
