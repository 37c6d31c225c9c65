// Text for the headless layer: faces found as Wine finds them (its own fonts,
// its substitutes, then the system's through fontconfig), glyphs through
// FreeType at 96 pixels per inch, widths as Windows measures them, so that a
// text takes the same room on both layers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/headless/raster.h"
#include "platform/layer_types.h"

namespace tarn::platform::headless {

struct TextExtent {
  int width = 0;   // the sum of the advances
  int height = 0;  // ascent + descent of the font
  bool operator==(const TextExtent&) const = default;
};

// How a text is drawn: the glyphs in colour, on an opaque box of the
// background colour unless transparent. Nothing is drawn outside clip.
struct TextPaint {
  std::uint32_t colour = 0;
  std::uint32_t background = 0xFFFFFF;
  bool opaque = true;
  Touched clip{0, 0, 0x7FFFFFFF, 0x7FFFFFFF};
};

class TextRenderer {
 public:
  // One for the process: the font library and the faces it opened.
  static TextRenderer& shared();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // What GetTextExtentPoint32 gives for the text (bytes in the Windows
  // Western code page) in the font.
  TextExtent measure(const FontSpec& font, std::string_view text);
  // Draws the text with its top left corner at (x, y); returns its extent.
  TextExtent draw(Surface s, int x, int y, const FontSpec& font, std::string_view text, const TextPaint& paint,
                  Touched* touched = nullptr);
  // The file and face index the font resolves to, as "path#index".
  std::string resolved_file(const FontSpec& font);

 private:
  TextRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarn::platform::headless
