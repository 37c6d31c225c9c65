// Drawing of the Win32 layer: GDI into the window's memory DC; each
// primitive invalidates what it touched so that painting shows it.
#include "platform/win32/win32_canvas.h"

#include <algorithm>
#include <climits>

#include "platform/large_ellipse.h"
#include "platform/line_pixels.h"

namespace tarn::platform::win32 {

namespace {

int screen_pixels_per_inch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// No text is drawn larger than a screen is high, whatever size a script asks.
constexpr int largest_font_height = 1024;

// Coordinates computed from two script values may leave the 32-bit range.
int clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Invalidation goes in tiles of this size, so that neighbouring pixels drawn
// one after another mostly fall into what is already invalid.
constexpr LONG tile = 64;

}  // namespace

// Height from points at the screen's logical pixels per inch (negative: the
// size of the em), ANSI characters, draft quality, the face cut to 31 characters.
HFONT make_font(const FontSpec& spec) {
  const int height = std::clamp(-MulDiv(spec.points, screen_pixels_per_inch(), 72), -largest_font_height,
                                largest_font_height);
  return CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                     (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH,
                     spec.face.substr(0, 31).c_str());
}

FontSpec spec_of_font(HFONT font) {
  LOGFONTA lf{};
  FontSpec spec;
  if (!font || !GetObjectA(font, sizeof lf, &lf)) return spec;
  spec.face = lf.lfFaceName;
  spec.points = MulDiv(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight, 72, screen_pixels_per_inch());
  spec.weight = static_cast<int>(lf.lfWeight);
  spec.style = (lf.lfItalic ? font_style::italic : 0u) | (lf.lfUnderline ? font_style::underline : 0u) |
               (lf.lfStrikeOut ? font_style::strikeout : 0u);
  return spec;
}

// The drawing state of a new window: pen black and one pixel wide at 0,0,
// black text on an opaque white background, the current position moving
// with text. The screen-sized bitmap comes when something is first drawn.
Win32Canvas::Win32Canvas() {
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  first_pen_ = SelectObject(dc_, GetStockObject(BLACK_PEN));
  first_font_ = GetCurrentObject(dc_, OBJ_FONT);
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, RGB(255, 255, 255));
  SetTextColor(dc_, RGB(0, 0, 0));
  SetTextAlign(dc_, TA_UPDATECP);
  MoveToEx(dc_, 0, 0, nullptr);
  colour_ = GetSysColor(COLOR_WINDOW);
  // Asked once: under Wine each question of the metrics costs some 50 us.
  screen_width_ = GetSystemMetrics(SM_CXSCREEN);
  screen_height_ = GetSystemMetrics(SM_CYSCREEN);
}

HDC Win32Canvas::bitmap_dc() {
  if (bitmap_) return dc_;
  HDC screen = GetDC(nullptr);
  bitmap_ = CreateCompatibleBitmap(screen, screen_width_, screen_height_);
  ReleaseDC(nullptr, screen);
  first_bitmap_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(colour_);
  const RECT all{0, 0, screen_width_, screen_height_};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
  return dc_;
}

Win32Canvas::~Win32Canvas() {
  if (dc_) {
    if (first_bitmap_) SelectObject(dc_, first_bitmap_);
    SelectObject(dc_, first_pen_);
    SelectObject(dc_, first_font_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  if (pen_) DeleteObject(pen_);
  if (font_) DeleteObject(font_);
}

void Win32Canvas::invalidate(const RECT* touched) {
  if (!hwnd_) return;
  if (!touched) {
    pending_ = {0, 0, screen_width_, screen_height_};
    InvalidateRect(hwnd_, nullptr, FALSE);
    return;
  }
  RECT r{std::max<LONG>(touched->left, 0), std::max<LONG>(touched->top, 0),
         std::min<LONG>(touched->right, screen_width_),
         std::min<LONG>(touched->bottom, screen_height_)};
  if (r.left >= r.right || r.top >= r.bottom) return;
  if (r.left >= pending_.left && r.top >= pending_.top && r.right <= pending_.right && r.bottom <= pending_.bottom) {
    return;
  }
  r = {r.left / tile * tile, r.top / tile * tile, (r.right + tile - 1) / tile * tile,
       (r.bottom + tile - 1) / tile * tile};
  InvalidateRect(hwnd_, &r, FALSE);
  if (pending_.left >= pending_.right) {
    pending_ = r;
  } else {
    UnionRect(&pending_, &pending_, &r);
  }
}

void Win32Canvas::touched(long long x0, long long y0, long long x1, long long y1) {
  const RECT r{clamped(std::min(x0, x1)), clamped(std::min(y0, y1)), clamped(std::max(x0, x1) + 1),
               clamped(std::max(y0, y1) + 1)};
  invalidate(&r);
}

void Win32Canvas::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  pending_ = {0, 0, 0, 0};
  const RECT& r = ps.rcPaint;
  if (bitmap_) {
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, dc_, r.left, r.top, SRCCOPY);
  } else {
    HBRUSH brush = CreateSolidBrush(colour_);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  // A client area larger than the screen shows the window colour beyond it.
  const int sw = screen_width_;
  const int sh = screen_height_;
  if (r.right > sw || r.bottom > sh) {
    HBRUSH brush = CreateSolidBrush(colour_);
    const RECT right{std::max<LONG>(r.left, sw), r.top, r.right, r.bottom};
    const RECT below{r.left, std::max<LONG>(r.top, sh), r.right, r.bottom};
    if (right.left < right.right) FillRect(dc, &right, brush);
    if (below.top < below.bottom) FillRect(dc, &below, brush);
    DeleteObject(brush);
  }
  EndPaint(hwnd_, &ps);
}

// Until something is drawn the colour is all the bitmap would hold.
void Win32Canvas::set_window_colour(std::uint32_t colour) {
  colour_ = colour;
  if (bitmap_) {
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, screen_width_, screen_height_};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  invalidate(nullptr);
}

void Win32Canvas::set_text_colour(std::uint32_t colour) { SetTextColor(dc_, colour); }

std::uint32_t Win32Canvas::text_colour() { return GetTextColor(dc_); }

void Win32Canvas::set_text_background(std::uint32_t colour) { SetBkColor(dc_, colour); }

std::uint32_t Win32Canvas::text_background() { return GetBkColor(dc_); }

// The font the window had before is released once the new one is selected.
void Win32Canvas::set_font(const FontSpec& font) {
  HFONT f = make_font(font);
  if (!f) return;
  SelectObject(dc_, f);
  if (font_) DeleteObject(font_);
  font_ = f;
}

FontSpec Win32Canvas::font() { return spec_of_font(static_cast<HFONT>(GetCurrentObject(dc_, OBJ_FONT))); }

void Win32Canvas::set_pen(std::uint32_t colour, int width) {
  HPEN pen = CreatePen(PS_SOLID, std::max(width, 1), colour);
  if (!pen) return;
  SelectObject(dc_, pen);
  if (pen_) DeleteObject(pen_);
  pen_ = pen;
}

void Win32Canvas::move_to(int x, int y) { MoveToEx(dc_, x, y, nullptr); }

// Lines GDI cannot compute are drawn by the shared rule, pixel by pixel.
bool Win32Canvas::far_line_to(int x, int y, COLORREF colour) {
  POINT from;
  GetCurrentPositionEx(dc_, &from);
  if (!is_far_line(from.x, from.y, x, y)) return false;
  HDC dc = bitmap_dc();
  line_pixels(from.x, from.y, x, y, screen_width_, screen_height_,
              [&](int px, int py) { SetPixelV(dc, px, py, colour); });
  MoveToEx(dc, x, y, nullptr);
  invalidate(nullptr);
  return true;
}

void Win32Canvas::line_to(int x, int y) {
  LOGPEN current{};
  GetObjectA(GetCurrentObject(dc_, OBJ_PEN), sizeof current, &current);
  if (far_line_to(x, y, current.lopnColor)) return;
  POINT from;
  GetCurrentPositionEx(dc_, &from);
  LineTo(bitmap_dc(), x, y);
  LOGPEN pen{};
  GetObjectA(GetCurrentObject(dc_, OBJ_PEN), sizeof pen, &pen);
  const long long grow = std::max<LONG>(pen.lopnWidth.x, 1);
  touched(static_cast<long long>(std::min<LONG>(from.x, x)) - grow, static_cast<long long>(std::min<LONG>(from.y, y)) - grow,
          static_cast<long long>(std::max<LONG>(from.x, x)) + grow, static_cast<long long>(std::max<LONG>(from.y, y)) + grow);
}

// A pen of its own for the one line; the window's pen stays selected after.
void Win32Canvas::line_to(int x, int y, std::uint32_t colour) {
  if (far_line_to(x, y, colour)) return;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  if (!pen) return;
  POINT from;
  GetCurrentPositionEx(dc_, &from);
  HGDIOBJ old = SelectObject(bitmap_dc(), pen);
  LineTo(dc_, x, y);
  SelectObject(dc_, old);
  DeleteObject(pen);
  touched(from.x, from.y, x, y);
}

void Win32Canvas::set_pixel(int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= screen_width_ || y >= screen_height_) return;
  SetPixelV(bitmap_dc(), x, y, colour);
  touched(x, y, x, y);
}

void Win32Canvas::rectangle(int x, int y, int width, int height, std::optional<std::uint32_t> pen_colour,
                            std::optional<std::uint32_t> fill) {
  // Edges beyond the bitmap are moved to just outside it, which changes no
  // pixel and keeps GDI's arithmetic in range.
  const long long w = screen_width_, h = screen_height_;
  const long long right = std::clamp(static_cast<long long>(x) + width, -2LL, w + 2);
  const long long bottom = std::clamp(static_cast<long long>(y) + height, -2LL, h + 2);
  x = static_cast<int>(std::clamp(static_cast<long long>(x), -2LL, w + 2));
  y = static_cast<int>(std::clamp(static_cast<long long>(y), -2LL, h + 2));
  HPEN pen = pen_colour ? CreatePen(PS_SOLID, 1, *pen_colour) : nullptr;
  HBRUSH brush = fill ? CreateSolidBrush(*fill) : nullptr;
  HDC dc = bitmap_dc();
  HGDIOBJ old_pen = pen ? SelectObject(dc, pen) : nullptr;
  HGDIOBJ old_brush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  Rectangle(dc, x, y, clamped(right), clamped(bottom));
  SelectObject(dc, old_brush);
  if (old_pen) SelectObject(dc, old_pen);
  if (pen) DeleteObject(pen);
  if (brush) DeleteObject(brush);
  touched(x, y, right, bottom);
}

void Win32Canvas::circle(int x, int y, int radius) {
  const long long left = static_cast<long long>(x) - radius;
  const long long top = static_cast<long long>(y) - radius;
  const long long right = static_cast<long long>(x) + radius;
  const long long bottom = static_cast<long long>(y) + radius;
  if (is_far_line(left, top, right, bottom) && !is_large_ellipse(left, top, right, bottom)) return;  // off the bitmap
  HDC dc = bitmap_dc();
  if (is_large_ellipse(left, top, right, bottom)) {
    LOGPEN pen{};
    GetObjectA(GetCurrentObject(dc, OBJ_PEN), sizeof pen, &pen);
    large_ellipse(left, top, right, bottom, screen_width_, screen_height_,
                  [&](int px, int py) { SetPixelV(dc, px, py, pen.lopnColor); });
    invalidate(nullptr);
    return;
  }
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, clamped(left), clamped(top), clamped(right), clamped(bottom));
  SelectObject(dc, old_brush);
  touched(left, top, right, bottom);
}

// The region a fill reaches is GDI's to know: the whole window is repainted.
void Win32Canvas::flood_fill(int x, int y, std::uint32_t colour) {
  HDC dc = bitmap_dc();
  const COLORREF surface = GetPixel(dc, x, y);
  if (surface == CLR_INVALID) return;
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ old = SelectObject(dc, brush);
  ExtFloodFill(dc, x, y, surface, FLOODFILLSURFACE);
  SelectObject(dc, old);
  DeleteObject(brush);
  invalidate(nullptr);
}

// TextOut at the current position, which TA_UPDATECP moves to the text's end.
void Win32Canvas::print_text(std::string_view text) {
  HDC dc = bitmap_dc();
  POINT from;
  GetCurrentPositionEx(dc, &from);
  TextOutA(dc, 0, 0, text.data(), static_cast<int>(text.size()));
  POINT to;
  GetCurrentPositionEx(dc, &to);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // Italic and synthetic bold glyphs may reach past the advance.
  const long long slack = tm.tmOverhang + tm.tmMaxCharWidth;
  touched(static_cast<long long>(from.x) - slack, from.y, static_cast<long long>(to.x) + slack,
          static_cast<long long>(from.y) + tm.tmHeight);
}

std::uint32_t Win32Canvas::pixel(int x, int y) {
  if (!bitmap_) {
    const bool inside = x >= 0 && y >= 0 && x < screen_width_ && y < screen_height_;
    return inside ? colour_ : 0xFFFFFFFF;
  }
  return GetPixel(dc_, x, y);
}

}  // namespace tarn::platform::win32
