// The canvas of a Win32 window: a memory DC holding a screen-sized bitmap
// and the drawing state; painting copies the bitmap to the window.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/canvas.h"

namespace tarn::platform::win32 {

// A font of the system from a FontSpec, and the FontSpec of a font, with the
// size in points at the screen's logical pixels per inch.
HFONT make_font(const FontSpec& spec);
FontSpec spec_of_font(HFONT font);

class Win32Canvas final : public Canvas {
 public:
  Win32Canvas();
  ~Win32Canvas() override;
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;

  void set_window_colour(std::uint32_t colour) override;
  std::uint32_t window_colour() override { return colour_; }
  void set_text_background(std::uint32_t colour) override;
  std::uint32_t text_background() override;
  void set_font(const FontSpec& font) override;
  FontSpec font() override;

  void set_text_colour(std::uint32_t colour) override;
  std::uint32_t text_colour() override;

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

  // The window it paints into, known from its first message on.
  void set_window(HWND hwnd) { hwnd_ = hwnd; }
  // WM_PAINT: copies what was invalidated from the bitmap.
  void paint();
  // The memory DC with the bitmap, made on first use (for the tests' reading back).
  HDC bitmap_dc();

  // Images draw through the system's own calls into the bitmap's DC, then
  // repaint what they touched (win32_images.cpp).
  HDC image_dc() { return bitmap_dc(); }
  void image_drawn(const RECT& touched) { invalidate(&touched); }

 private:
  void invalidate(const RECT* touched);
  bool far_line_to(int x, int y, COLORREF colour);
  // What a primitive touched, from its corners in any order (end included).
  void touched(long long x0, long long y0, long long x1, long long y1);

  HWND hwnd_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ first_bitmap_ = nullptr;
  HGDIOBJ first_pen_ = nullptr;
  HGDIOBJ first_font_ = nullptr;
  HPEN pen_ = nullptr;
  HFONT font_ = nullptr;
  COLORREF colour_ = 0;
  int screen_width_ = 0;
  int screen_height_ = 0;
  // Invalidated since the last paint: drawing inside it invalidates nothing
  // more, so that a loop of pixels does not ask for a repaint each.
  RECT pending_{0, 0, 0, 0};
};

}  // namespace tarn::platform::win32
