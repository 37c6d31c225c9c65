// Text for the headless layer where it runs on Windows (tarn.exe): the
// glyphs are Windows' own, drawn by GDI into a memory bitmap and copied into
// the layer's pixels, so that headless text there is the text the real
// windows show. Fonts are made as the Win32 layer makes them.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/headless/text_render.h"

namespace tarn::platform::headless {

namespace {

constexpr int largest_font_height = 1024;
constexpr std::size_t largest_font_count = 64;

int screen_pixels_per_inch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

using FontKey = std::tuple<std::string, int, int, unsigned>;

}  // namespace

struct TextRenderer::Impl {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ first_font = dc ? GetCurrentObject(dc, OBJ_FONT) : nullptr;
  std::map<FontKey, HFONT> fonts;

  ~Impl() {
    if (dc) {
      SelectObject(dc, first_font);
      DeleteDC(dc);
    }
    for (auto& [key, font] : fonts) DeleteObject(font);
  }

  // A window's DC starts with the system font; a font the script names is
  // made as the Win32 layer makes it (ANSI characters, draft quality).
  HGDIOBJ font_for(const FontSpec& spec) {
    if (spec.face.empty() && spec.points == 0) return GetStockObject(SYSTEM_FONT);
    const FontKey key{spec.face.substr(0, 31), spec.points, spec.weight, spec.style};
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    if (fonts.size() >= largest_font_count) {
      SelectObject(dc, first_font);
      for (auto& [k, f] : fonts) DeleteObject(f);
      fonts.clear();
    }
    const int height =
        std::clamp(-MulDiv(spec.points, screen_pixels_per_inch(), 72), -largest_font_height, largest_font_height);
    HFONT f = CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                          (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                          ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH,
                          std::get<0>(key).c_str());
    if (!f) return GetStockObject(SYSTEM_FONT);
    fonts[key] = f;
    return f;
  }

  TextExtent extent(const FontSpec& font, std::string_view text) {
    SelectObject(dc, font_for(font));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
  }
};

TextRenderer& TextRenderer::shared() {
  static TextRenderer renderer;
  return renderer;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
TextRenderer::~TextRenderer() = default;

TextExtent TextRenderer::measure(const FontSpec& font, std::string_view text) { return impl_->extent(font, text); }

// The pixels under the text are copied into a DIB section, GDI draws the
// text there as it would on a window, and what lies inside the clip is
// copied back: a transparent text keeps what was beneath its glyphs.
TextExtent TextRenderer::draw(Surface s, int x, int y, const FontSpec& font, std::string_view text,
                              const TextPaint& paint, Touched* touched) {
  const TextExtent e = impl_->extent(font, text);
  // Italic and overhanging glyphs reach past the advance: a margin of the height.
  const int margin = e.height;
  const int left = std::max({x - margin, paint.clip.left, 0});
  const int top = std::max({y, paint.clip.top, 0});
  const int right = std::min({x + e.width + margin, paint.clip.right, s.width});
  const int bottom = std::min({y + e.height, paint.clip.bottom, s.height});
  if (right <= left || bottom <= top || !s.pixels) return e;
  const int w = right - left, h = bottom - top;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(impl_->dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return e;
  auto* dib = static_cast<std::uint32_t*>(bits);
  // DIB pixels are 0x00RRGGBB; the layer's colours are 0x00BBGGRR.
  const auto swap = [](std::uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      dib[row * w + col] = swap(s.pixels[static_cast<std::size_t>(top + row) * static_cast<std::size_t>(s.width) +
                                         static_cast<std::size_t>(left + col)]);
    }
  }
  HGDIOBJ old = SelectObject(impl_->dc, bitmap);
  SelectObject(impl_->dc, impl_->font_for(font));
  SetTextColor(impl_->dc, paint.colour & 0xFFFFFF);
  SetBkColor(impl_->dc, paint.background & 0xFFFFFF);
  SetBkMode(impl_->dc, paint.opaque ? OPAQUE : TRANSPARENT);
  TextOutA(impl_->dc, x - left, y - top, text.data(), static_cast<int>(text.size()));
  GdiFlush();
  Touched changed;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      std::uint32_t& p =
          s.pixels[static_cast<std::size_t>(top + row) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(left + col)];
      const std::uint32_t drawn = swap(dib[row * w + col] & 0xFFFFFF);
      if (drawn != p) {
        p = drawn;
        changed.add(left + col, top + row);
      }
    }
  }
  SelectObject(impl_->dc, old);
  DeleteObject(bitmap);
  if (touched) {
    // An opaque box counts as drawn even where it kept the colour it found.
    if (paint.opaque) {
      changed.add({std::max(x, left), top, std::min(x + e.width, right), bottom});
    }
    touched->add(changed);
  }
  return e;
}

std::string TextRenderer::resolved_file(const FontSpec& font) {
  SelectObject(impl_->dc, impl_->font_for(font));
  char face[LF_FACESIZE] = {};
  GetTextFaceA(impl_->dc, sizeof face, face);
  return std::string(face) + "#0";
}

}  // namespace tarn::platform::headless
