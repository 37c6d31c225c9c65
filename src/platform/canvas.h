// Drawing on a window: its backing bitmap of screen size with the drawing
// state (current position, pen, text colours, font), the primitives, text and
// images. Everything drawn goes into the bitmap and what it touched is
// repainted from it, so drawings survive covering and resizing.
#pragma once

#include <cstdint>

#include "platform/layer_types.h"

namespace tarn::platform {

// The canvas of one window. A new window's state: position 0,0, a solid
// black pen one pixel wide, black text on an opaque white background, the
// system's font, the bitmap filled with the system window colour.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The colour becomes the window's background and fills the whole bitmap.
  virtual void set_window_colour(std::uint32_t colour) = 0;
  virtual std::uint32_t window_colour() = 0;
  // The opaque background behind text drawn on the window.
  virtual void set_text_background(std::uint32_t colour) = 0;
  virtual std::uint32_t text_background() = 0;
  // The font text on the window is drawn in.
  virtual void set_font(const FontSpec& font) = 0;
  virtual FontSpec font() = 0;

  // A solid pen; a width below 1 is 1.
  virtual void set_pen(std::uint32_t colour, int width) = 0;
  virtual void move_to(int x, int y) = 0;
  // A line from the current position up to, not including, (x, y), which
  // becomes the current position.
  virtual void line_to(int x, int y) = 0;

  // The colour of a pixel of the bitmap; 0xFFFFFFFF outside it.
  virtual std::uint32_t pixel(int x, int y) = 0;
};

class Canvases {
 public:
  virtual ~Canvases() = default;
  // The canvas of an open window, null for any other handle. It lives as
  // long as the window: do not keep it across a handler call or a wait.
  virtual Canvas* canvas(WindowHandle window) = 0;
};

}  // namespace tarn::platform
