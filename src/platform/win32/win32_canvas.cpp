// Drawing of the Win32 layer: GDI into the window's memory DC; each
// primitive invalidates what it touched so that painting shows it.
#include "platform/win32/win32_canvas.h"

#include <algorithm>

namespace tarn::platform::win32 {

namespace {

int screen_pixels_per_inch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

HFONT make_font(const FontSpec& spec) {
  const int height = -MulDiv(spec.points, screen_pixels_per_inch(), 72);
  return CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                     (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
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

// A bitmap of screen size, in the system window colour, with the drawing
// state of a new window: pen black and one pixel wide at 0,0, black text on
// an opaque white background.
Win32Canvas::Win32Canvas() {
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  ReleaseDC(nullptr, screen);
  first_bitmap_ = SelectObject(dc_, bitmap_);
  first_pen_ = SelectObject(dc_, GetStockObject(BLACK_PEN));
  first_font_ = GetCurrentObject(dc_, OBJ_FONT);
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, RGB(255, 255, 255));
  SetTextColor(dc_, RGB(0, 0, 0));
  MoveToEx(dc_, 0, 0, nullptr);
  colour_ = GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(colour_);
  const RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Win32Canvas::~Win32Canvas() {
  if (dc_) {
    SelectObject(dc_, first_bitmap_);
    SelectObject(dc_, first_pen_);
    SelectObject(dc_, first_font_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  if (pen_) DeleteObject(pen_);
  if (font_) DeleteObject(font_);
}

void Win32Canvas::invalidate(const RECT* touched) {
  if (hwnd_) InvalidateRect(hwnd_, touched, FALSE);
}

void Win32Canvas::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const RECT& r = ps.rcPaint;
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, dc_, r.left, r.top, SRCCOPY);
  // A client area larger than the screen shows the window colour beyond it.
  const int sw = GetSystemMetrics(SM_CXSCREEN);
  const int sh = GetSystemMetrics(SM_CYSCREEN);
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

void Win32Canvas::set_window_colour(std::uint32_t colour) {
  colour_ = colour;
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
  invalidate(nullptr);
}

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

void Win32Canvas::line_to(int x, int y) {
  POINT from;
  GetCurrentPositionEx(dc_, &from);
  LineTo(dc_, x, y);
  LOGPEN pen{};
  GetObjectA(GetCurrentObject(dc_, OBJ_PEN), sizeof pen, &pen);
  const LONG grow = std::max<LONG>(pen.lopnWidth.x, 1);
  const RECT touched{std::min<LONG>(from.x, x) - grow, std::min<LONG>(from.y, y) - grow,
                     std::max<LONG>(from.x, x) + grow + 1, std::max<LONG>(from.y, y) + grow + 1};
  invalidate(&touched);
}

std::uint32_t Win32Canvas::pixel(int x, int y) { return GetPixel(dc_, x, y); }

}  // namespace tarn::platform::win32
