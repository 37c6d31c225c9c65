// The canvas of a headless window: a screen-sized bitmap and the drawing
// state, drawn with GDI's rules (raster.h) and text as Windows measures it
// (text_render.h). The bitmap is made when something first needs its
// pixels, so a window nobody looks at (the hidden host window) costs none:
// until then its few lines are only noted, and a new window colour, which
// would cover them, forgets them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/bitmap.h"
#include "platform/headless/images/image_decode.h"
#include "platform/headless/raster.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// The headless screen, and so the size of every backing bitmap.
constexpr int screen_width = 1024;
constexpr int screen_height = 768;

class HeadlessCanvas final : public Canvas {
 public:
  void set_window_colour(std::uint32_t colour) override;
  std::uint32_t window_colour() override { return colour_; }
  void set_text_background(std::uint32_t colour) override { text_background_ = colour; }
  std::uint32_t text_background() override { return text_background_; }
  void set_font(const FontSpec& font) override { font_ = font; }
  FontSpec font() override { return font_; }
  void set_text_colour(std::uint32_t colour) override { text_colour_ = colour; }
  std::uint32_t text_colour() override { return text_colour_; }

  void set_pen(std::uint32_t colour, int width) override;
  void move_to(int x, int y) override;
  void line_to(int x, int y) override;
  void line_to(int x, int y, std::uint32_t colour) override;

  void set_pixel(int x, int y, std::uint32_t colour) override;
  void rectangle(int x, int y, int width, int height, std::optional<std::uint32_t> pen_colour,
                 std::optional<std::uint32_t> fill) override;
  void circle(int x, int y, int radius) override;
  void flood_fill(int x, int y, std::uint32_t colour) override;
  void print_text(std::string_view text) override;

  std::uint32_t pixel(int x, int y) override;

  // A decoded image at (x, y) in width x height pixels (headless_images.cpp).
  void draw_image(const DecodedImage& image, int x, int y, int width, int height);

  const Bitmap& bitmap() const;
  std::uint32_t colour() const { return colour_; }
  bool has_bitmap() const { return !bitmap_.pixels.empty(); }
  int current_x() const { return pen_x_; }
  int current_y() const { return pen_y_; }

 private:
  Surface surface();
  // A line the pen draws: one-pixel lines side by side for a wider pen.
  struct Stroke {
    std::int64_t x0, y0, x1, y1;
    std::uint32_t colour;
    int width;
  };
  static void draw_stroke(const Surface& s, const Stroke& k);
  void stroke(const Stroke& k);
  // Lines drawn before the bitmap was made; a handful at most.
  static constexpr std::size_t max_pending = 64;
  mutable std::vector<Stroke> pending_;

  mutable Bitmap bitmap_;
  std::uint32_t colour_ = system_colour::window;
  std::uint32_t text_background_ = rgb(255, 255, 255);
  std::uint32_t text_colour_ = 0;
  FontSpec font_;
  std::uint32_t pen_colour_ = 0;
  int pen_width_ = 1;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace tarn::platform::headless
