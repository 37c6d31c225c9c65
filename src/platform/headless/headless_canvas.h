// The canvas of a headless window: a screen-sized bitmap and the drawing
// state, drawn with GDI's rules.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/headless/bitmap.h"
#include "platform/headless/images/image_decode.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

constexpr int screen_width = 1024;
constexpr int screen_height = 768;

class HeadlessCanvas final : public Canvas {
 public:
  HeadlessCanvas() : bitmap_(screen_width, screen_height, system_colour::window) {}

  void set_window_colour(std::uint32_t colour) override;
  std::uint32_t window_colour() override { return colour_; }
  void set_text_background(std::uint32_t colour) override { text_background_ = colour; }
  std::uint32_t text_background() override { return text_background_; }
  void set_font(const FontSpec& font) override { font_ = font; }
  FontSpec font() override { return font_; }

  void set_pen(std::uint32_t colour, int width) override;
  void move_to(int x, int y) override;
  void line_to(int x, int y) override;

  std::uint32_t pixel(int x, int y) override;

  // A decoded image at (x, y) in width x height pixels (headless_images.cpp).
  void draw_image(const DecodedImage& image, int x, int y, int width, int height);

  const Bitmap& bitmap() const { return bitmap_; }
  std::uint32_t colour() const { return colour_; }

 private:
  void plot(int x, int y);

  Bitmap bitmap_;
  std::uint32_t colour_ = system_colour::window;
  std::uint32_t text_background_ = rgb(255, 255, 255);
  FontSpec font_;
  std::uint32_t pen_colour_ = 0;
  int pen_width_ = 1;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace tarn::platform::headless
