// Drawing on a window: its backing bitmap of screen size with the drawing
// state (current position, pen, text colours, font), the primitives, text and
// images. Everything drawn goes into the bitmap and what it touched is
// repainted from it, so drawings survive covering and resizing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/image_table.h"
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

  // The colour text is drawn in; drawing that names no colour of its own
  // and no pen (a pixel) takes it too.
  virtual void set_text_colour(std::uint32_t colour) = 0;
  virtual std::uint32_t text_colour() = 0;

  // A solid pen; a width below 1 is 1.
  virtual void set_pen(std::uint32_t colour, int width) = 0;
  virtual void move_to(int x, int y) = 0;
  // A line from the current position up to, not including, (x, y), which
  // becomes the current position: in the pen, or one pixel wide in the
  // colour given, the pen staying as it is.
  virtual void line_to(int x, int y) = 0;
  virtual void line_to(int x, int y, std::uint32_t colour) = 0;

  // The primitives, in GDI's pixels (Rectangle and Ellipse exclude their
  // right and bottom edges). Coordinates beyond the bitmap cost nothing.
  virtual void set_pixel(int x, int y, std::uint32_t colour) = 0;
  // From (x, y) to (x + width, y + height): the outline in the pen, or one
  // pixel wide in pen_colour, the inside filled when a fill colour is given.
  virtual void rectangle(int x, int y, int width, int height, std::optional<std::uint32_t> pen_colour,
                         std::optional<std::uint32_t> fill) = 0;
  // The outline of the circle in the box (x - radius, y - radius) to
  // (x + radius, y + radius), in the pen, not filled.
  virtual void circle(int x, int y, int radius) = 0;
  // Fills the 4-connected region of the colour that (x, y) has.
  virtual void flood_fill(int x, int y, std::uint32_t colour) = 0;
  // Text (bytes of the Windows Western code page) in the font and the text
  // colour on an opaque box of the text background, its top left corner at
  // the current position, which moves to the end of the text.
  virtual void print_text(std::string_view text) = 0;

  // The colour of a pixel of the bitmap; 0xFFFFFFFF outside it.
  virtual std::uint32_t pixel(int x, int y) = 0;
};

class Canvases {
 public:
  virtual ~Canvases() = default;
  // The canvas of an open window, null for any other handle. It lives as
  // long as the window: do not keep it across a handler call or a wait.
  virtual Canvas* canvas(WindowHandle window) = 0;

  // Images, held in a table of the layer (see ImageTable). Loading gives
  // no_image when the file or resource cannot be read or decoded.
  virtual ImageRef load_image_file(const std::string& path, ImageKind kind) = 0;
  // A resource of the program's own file: type "RTIMAGE" for a picture, an
  // icon resource for an icon.
  virtual ImageRef load_image_resource(const std::string& name, ImageKind kind) = 0;
  // A picture at (x, y) stretched to width x height, or at its own size when
  // both are 0; an icon at the system's icon size whatever the size. Nothing
  // for no_image, an emptied entry or an image of the other kind.
  virtual void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width,
                          int height) = 0;
  // The entry is emptied: the reference draws nothing from now on.
  virtual void release_image(ImageRef image, ImageKind kind) = 0;
};

}  // namespace tarn::platform
