// The headless image decoders and the stretch rule: the spans Windows'
// StretchBlt was seen to take under Wine, every cut of the test images, and
// headers that ask for more than their bytes can hold.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/headless/images/image_decode.h"
#include "platform/headless/images/image_draw.h"

namespace tarn::platform::headless {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes fixture(const std::string& name) {
  std::ifstream in(std::string(TARN_SOURCE_DIR) + "/tests/shared/images/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string spans(int source, int destination) {
  std::ostringstream out;
  for (int k = 0; k < destination; ++k) {
    const SourceSpan s = source_span(k, source, destination);
    out << (k ? " " : "") << s.first;
    if (s.last != s.first) out << "-" << s.last;
  }
  return out.str();
}

struct SpanRow {
  int source;
  int destination;
  const char* spans;  // as StretchBlt took them under Wine
};

TEST(StretchRule, TakesTheSpansWindowsTakes) {
  const SpanRow rows[] = {
      {3, 7, "0 0 1 1 1 2 2"},         {5, 8, "0 0 1 2 2 3 4 4"},   {4, 10, "0 0 0 1 1 2 2 2 3 3"},
      {2, 5, "0 0 0 1 1"},             {6, 9, "0 0 1 2 2 3 4 4 5"}, {13, 17, "0 1 1 2 3 4 4 5 6 7 8 8 9 10 11 11 12"},
      {7, 3, "0-1 2-4 5-6"},           {8, 5, "0-1 2 3-4 5 6-7"},   {10, 4, "0-2 3-4 5-7 8-9"},
      {9, 6, "0-1 2 3-4 5 6-7 8"},     {5, 2, "0-2 3-4"},           {17, 13, "0 1-2 3 4 5-6 7 8 9 10-11 12 13 14-15 16"},
      {20, 7, "0-2 3-5 6-8 9-10 11-13 14-16 17-19"},
      {3, 2, "0-1 2"},                 {4, 3, "0 1-2 3"},           {10, 3, "0-2 3-6 7-9"},
      {2, 1, "0"},                     {3, 1, "0-1"},               {12, 1, "0-10"},
      {1, 1, "0"},                     {1, 4, "0 0 0 0"},
  };
  for (const SpanRow& r : rows) EXPECT_EQ(spans(r.source, r.destination), r.spans) << r.source << " -> " << r.destination;
}

TEST(StretchRule, FarBeyondTheBitmapOnlyTheVisiblePartIsWorkedOut) {
  const auto image = decode_picture(fixture("picture.bmp"));
  ASSERT_TRUE(image);
  std::vector<std::uint32_t> pixels(16, 7);
  draw_decoded({pixels, 4, 4}, *image, -2'000'000'000, -5, 2'100'000'000, 2'000'000'000);
  EXPECT_NE(pixels[0], 7u);
  draw_decoded({pixels, 4, 4}, *image, 1, 1, 0, 5);
  draw_decoded({pixels, 4, 4}, *image, 10, 10, 3, 3);
}

TEST(ImageDecoders, ReadEachFormatAndChooseTheIconImageTheirLoaderChooses) {
  const auto bmp = decode_picture(fixture("picture.bmp"));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->width, 13);
  EXPECT_EQ(bmp->height, 9);
  EXPECT_EQ(bmp->colour[3 * 13 + 3], 0x00FFFFu) << "yellow";
  EXPECT_EQ(bmp->blend, ImageBlend::copy);
  const auto gif = decode_picture(fixture("picture.gif"));
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->blend, ImageBlend::mask_or);
  EXPECT_EQ(gif->mask[1 * 13 + 9], 0xFFFFFFu) << "the transparent rectangle";
  EXPECT_EQ(gif->colour[1 * 13 + 9], 0u);
  EXPECT_EQ(gif->mask[0], 0u);
  const auto as_picture = decode_picture(fixture("alpha.ico"));
  ASSERT_TRUE(as_picture);
  EXPECT_EQ(as_picture->width, 32) << "the picture loader takes the first 32 wide";
  const auto as_icon = decode_icon(fixture("alpha.ico"));
  ASSERT_TRUE(as_icon);
  EXPECT_EQ(as_icon->width, 16) << "the icon loader takes the first";
  EXPECT_EQ(as_icon->blend, ImageBlend::alpha);
  EXPECT_EQ(decode_icon(fixture("masked.ico"))->blend, ImageBlend::mask_xor);
  EXPECT_FALSE(decode_icon(fixture("picture.png")));
  EXPECT_FALSE(decode_picture(Bytes{}));
}

// Every cut of every file, as a picture and as an icon: no read past the
// bytes (the sanitizers watch), and a cut icon file, or a GIF cut inside its
// first image, gives nothing.
TEST(ImageDecoders, EveryCutOfTheTestImagesIsSafe) {
  for (const char* name : {"picture.bmp", "picture.gif", "picture.jpg", "picture.png", "masked.ico", "alpha.ico",
                           "photo.jpg"}) {
    const Bytes whole = fixture(name);
    ASSERT_FALSE(whole.empty()) << name;
    const bool gif = std::string(name).ends_with(".gif");
    const bool strict = gif || std::string(name).ends_with(".ico");
    // A GIF whose first image is whole may lack its closing byte.
    const std::size_t complete = gif ? whole.size() - 1 : whole.size();
    for (std::size_t n = 0; n < complete; ++n) {
      const std::span<const unsigned char> cut(whole.data(), n);
      const auto picture = decode_picture(cut);
      const auto icon = decode_icon(cut);
      if (strict) {
        EXPECT_FALSE(picture) << name << " cut at " << n;
      }
      if (picture) {
        EXPECT_EQ(picture->colour.size(), static_cast<std::size_t>(picture->width) * picture->height);
      }
    }
    EXPECT_TRUE(decode_picture(whole)) << name;
  }
}

// Found by the fuzzer: damaged JPEGs on which the decoder's arithmetic went
// out of range (a DC term times what the allocator left in a missing table;
// its bit buffer shifted by its whole width). They must decode without
// undefined behaviour, the same way every time.
TEST(ImageDecoders, DamagedJpegsDecodeSafely) {
  for (const char* name : {"jpeg_dc_overflow.jpg", "jpeg_shift_overflow.jpg"}) {
    const Bytes bytes = fixture(name);
    ASSERT_FALSE(bytes.empty()) << name;
    if (const auto picture = decode_picture(bytes)) {
      EXPECT_EQ(picture->colour.size(), static_cast<std::size_t>(picture->width) * picture->height) << name;
    }
  }
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

TEST(ImageDecoders, HeadersAskingForMoreThanTheScreenGetNothing) {
  EXPECT_EQ(pixel_budget(0), 1024u * 768u);
  EXPECT_EQ(pixel_budget(100'000), 6'400'000u) << "in proportion to the file's own bytes";
  EXPECT_EQ(pixel_budget(std::size_t{1} << 30), std::size_t{1} << 25);

  Bytes bmp = fixture("picture.bmp");
  put32(bmp, 18, 20000);  // width
  put32(bmp, 22, 20000);  // height
  EXPECT_FALSE(decode_picture(bmp));

  Bytes gif = fixture("picture.gif");
  gif[6] = gif[7] = gif[8] = gif[9] = 0xFF;  // a 65535 x 65535 screen
  EXPECT_FALSE(decode_picture(gif));

  Bytes png = fixture("picture.png");
  png[16] = png[20] = 0x00;
  png[17] = png[21] = 0x10;  // 1048576 x 1048576 (the check sum no longer fits either)
  EXPECT_FALSE(decode_picture(png));

  Bytes idat = fixture("picture.png");
  put32(idat, 33, 0xF0FFFF7F);  // a data chunk of 2 GiB in a file of 213 bytes (big-endian 0x7FFFFFF0)
  EXPECT_FALSE(decode_picture(idat));

  Bytes jpeg = fixture("picture.jpg");
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) {
      jpeg[i + 5 + 15] = 0xFF;  // a table of more codes than it has room for
      break;
    }
  }
  EXPECT_FALSE(decode_picture(jpeg));

  Bytes ico = fixture("masked.ico");
  put32(ico, 22 + 4, 1000);  // the bitmap's width, far beyond its bytes
  EXPECT_FALSE(decode_icon(ico));
  EXPECT_FALSE(decode_picture(ico));
}

}  // namespace
}  // namespace tarn::platform::headless
