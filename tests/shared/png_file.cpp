/*
 * Reads and writes PNG pictures with zlib as the only library. The reader gathers the compressed
 * data from the chunks, unpacks it, undoes the row filters and packs each pixel as red + 256 green
 * + 65536 blue. The writer goes the other way with the simplest choices, no filter and a single
 * data chunk, all of which the reader accepts. A failed read gives a default picture, a failed
 * write gives false.
 */
#include "png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tarn::test {

namespace {

constexpr unsigned char signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};

// Each byte is widened before its shift, because a plain byte would become a signed int and 24
// places could reach its sign bit.
std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void put_be32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk
// therefore takes 12 bytes: length, type and checksum. The type must have four characters.
void put_chunk(std::string& out, const char* type, const std::string& data) {
  put_be32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  put_be32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                 static_cast<uInt>(body.size()))));
}

// Picks whichever of left (a), above (b) and above left (c) is nearest to a + b - c. For 10, 20
// and 12 that is 18, with distances 8, 2 and 6, so 20 is taken. Ties go to a, then b; another
// order would decode other pixels.
int paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of each row in place; false for an unknown filter.
bool unfilter(std::vector<unsigned char>& raw, int width, int height, int channels) {
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  for (int y = 0; y < height; ++y) {
    // Each row takes stride + 1 bytes, its filter type first. Rows are restored from the top and
    // bytes from the left, so the neighbours used below already have their final values.
    unsigned char* row = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
    const unsigned char* up = y ? row - (stride + 1) : nullptr;
    const int type = row[0];
    for (std::size_t i = 0; i < stride; ++i) {
      // Goes back one whole pixel, to the same channel; left of the first pixel and above the
      // first row the neighbours count as 0.
      const int a = i >= static_cast<std::size_t>(channels) ? row[1 + i - channels] : 0;
      const int b = up ? up[1 + i] : 0;
      const int c = (up && i >= static_cast<std::size_t>(channels)) ? up[1 + i - channels] : 0;
      int add = 0;
      switch (type) {
        case 0: break;
        case 1: add = a; break;
        case 2: add = b; break;
        case 3: add = (a + b) / 2; break;
        case 4: add = paeth(a, b, c); break;
        default: return false;
      }
      // The cast keeps the sum modulo 256, as the filters require: 250 + 10 gives 4.
      row[1 + i] = static_cast<unsigned char>(row[1 + i] + add);
    }
  }
  return true;
}

}  // namespace

PngPicture read_png(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  if (file.size() < 8 || !std::equal(signature, signature + 8, bytes)) return {};
  int width = 0, height = 0, channels = 0;
  std::string idat;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = be32(bytes + at);
    const std::string type = file.substr(at + 4, 4);
    if (at + 12 + length > file.size()) return {};
    const unsigned char* data = bytes + at + 8;
    if (type == "IHDR") {
      width = static_cast<int>(be32(data));
      height = static_cast<int>(be32(data + 4));
      const int depth = data[8], colour = data[9], interlace = data[12];
      // Leaves 8-bit RGB and RGBA without interlacing; any other kind gives an empty picture.
      if (depth != 8 || interlace != 0 || (colour != 2 && colour != 6)) return {};
      channels = colour == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      // The data chunks are pieces of one zlib stream, so they are joined before anything is
      // unpacked.
      idat.append(file, at + 8, length);
    }
    at += 12 + length;
  }
  // Also catches a file without a header chunk, where the size is still 0, and sizes that turn
  // negative in the conversion to int.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return {};
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(height));
  // Goes in as the room available and comes back as the bytes unpacked. Both too much and too
  // little data are refused, so unfilter has every row complete.
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) !=
          Z_OK ||
      size != raw.size() || !unfilter(raw, width, height, channels)) {
    return {};
  }
  PngPicture p{width, height, {}};
  p.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
    for (int x = 0; x < width; ++x) {
      const unsigned char* px = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(channels);
      // An alpha byte is skipped, not blended into the colour.
      p.pixels.push_back(px[0] + 256u * px[1] + 65536u * px[2]);
    }
  }
  return p;
}

bool write_png(const std::string& path, const PngPicture& picture) {
  std::string raw;
  for (int y = 0; y < picture.height; ++y) {
    // Filter type 0: the row's bytes stand as they are.
    raw += '\0';
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t c = picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                             static_cast<std::size_t>(x)];
      raw += static_cast<char>(c & 0xFF);
      raw += static_cast<char>((c >> 8) & 0xFF);
      raw += static_cast<char>((c >> 16) & 0xFF);
    }
  }
  // Room for the worst case, since packed data can be larger than its source; the string is cut to
  // the real size afterwards.
  std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
  uLongf size = static_cast<uLongf>(packed.size());
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), 9) != Z_OK) {
    return false;
  }
  packed.resize(size);
  std::string out(reinterpret_cast<const char*>(signature), 8);
  std::string header;
  put_be32(header, static_cast<std::uint32_t>(picture.width));
  put_be32(header, static_cast<std::uint32_t>(picture.height));
  // Bit depth 8 and colour type 2, then three zeros, the last of them for no interlacing. The
  // explicit length keeps the zeros in the string.
  header += std::string("\x08\x02\x00\x00\x00", 5);
  put_chunk(out, "IHDR", header);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", "");
  // Opened only once the whole file has been built in memory, so a failed compression leaves an
  // existing file as it was.
  std::ofstream file(path, std::ios::binary);
  file << out;
  return static_cast<bool>(file);
}

}  // namespace tarn::test
