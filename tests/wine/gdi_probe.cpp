// Draws a list of primitives with GDI itself into a DIB section and writes the
// picture as a binary PPM, so that the headless raster can be compared with
// what Windows draws. Text lines also print the face GDI chose, the extent of
// the text and where the current position ended.
//
// gdi_probe COMMANDS OUT.ppm, one command a line:
//   size W H | pen R G B | back R G B | pixel X Y | line X0 Y0 X1 Y1
//   rect L T R B | rectfill L T R B R G B | ellipse L T R B | fill X Y R G B
//   font POINTS WEIGHT ITALIC UNDERLINE FACE... | text X Y TEXT...
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  HPEN pen = nullptr;
  HFONT font = nullptr;
};

void make_canvas(Canvas& c, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  c.dc = CreateCompatibleDC(nullptr);
  c.bitmap = CreateDIBSection(c.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(c.dc, c.bitmap);
  c.bits = static_cast<std::uint32_t*>(bits);
  c.width = width;
  c.height = height;
  for (int i = 0; i < width * height; ++i) c.bits[i] = 0xFFFFFF;
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, RGB(255, 255, 255));
  SetTextColor(c.dc, RGB(0, 0, 0));
  SetTextAlign(c.dc, TA_UPDATECP);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  SelectObject(c.dc, GetStockObject(NULL_BRUSH));
}

void write_ppm(const Canvas& c, const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", c.width, c.height);
  for (int i = 0; i < c.width * c.height; ++i) {
    const std::uint32_t p = c.bits[i];  // 0x00RRGGBB in a DIB
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

std::string rest_of(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

void run(Canvas& c, const std::string& line) {
  std::istringstream in(line);
  std::string op;
  in >> op;
  int a = 0, b = 0, d = 0, e = 0, r = 0, g = 0, bl = 0;
  if (op == "size") {
    in >> a >> b;
    make_canvas(c, a, b);
  } else if (op == "pen") {
    in >> r >> g >> bl;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(r, g, bl));
    SelectObject(c.dc, pen);
    if (c.pen) DeleteObject(c.pen);
    c.pen = pen;
    SetTextColor(c.dc, RGB(r, g, bl));
  } else if (op == "back") {
    in >> r >> g >> bl;
    SetBkColor(c.dc, RGB(r, g, bl));
  } else if (op == "pixel") {
    in >> a >> b;
    SetPixel(c.dc, a, b, GetTextColor(c.dc));
  } else if (op == "line") {
    in >> a >> b >> d >> e;
    MoveToEx(c.dc, a, b, nullptr);
    LineTo(c.dc, d, e);
  } else if (op == "rect") {
    in >> a >> b >> d >> e;
    Rectangle(c.dc, a, b, d, e);
  } else if (op == "rectfill") {
    in >> a >> b >> d >> e >> r >> g >> bl;
    HBRUSH brush = CreateSolidBrush(RGB(r, g, bl));
    HGDIOBJ old = SelectObject(c.dc, brush);
    Rectangle(c.dc, a, b, d, e);
    SelectObject(c.dc, old);
    DeleteObject(brush);
  } else if (op == "ellipse") {
    in >> a >> b >> d >> e;
    Ellipse(c.dc, a, b, d, e);
  } else if (op == "fill") {
    in >> a >> b >> r >> g >> bl;
    HBRUSH brush = CreateSolidBrush(RGB(r, g, bl));
    HGDIOBJ old = SelectObject(c.dc, brush);
    ExtFloodFill(c.dc, a, b, GetPixel(c.dc, a, b), FLOODFILLSURFACE);
    SelectObject(c.dc, old);
    DeleteObject(brush);
  } else if (op == "font") {
    int italic = 0, underline = 0;
    in >> a >> b >> italic >> underline;
    const std::string face = rest_of(in);
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(a, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    HFONT font = CreateFontA(height, 0, 0, 0, b, italic, underline, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH, face.c_str());
    SelectObject(c.dc, font);
    if (c.font) DeleteObject(c.font);
    c.font = font;
    char chosen[64] = {};
    GetTextFaceA(c.dc, sizeof chosen, chosen);
    TEXTMETRICA tm{};
    GetTextMetricsA(c.dc, &tm);
    std::printf("font %s -> %s height %d ascent %d descent %d\n", face.c_str(), chosen,
                static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmAscent), static_cast<int>(tm.tmDescent));
  } else if (op == "text") {
    in >> a >> b;
    const std::string text = rest_of(in);
    MoveToEx(c.dc, a, b, nullptr);
    SIZE extent{};
    GetTextExtentPoint32A(c.dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TextOutA(c.dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    POINT at{};
    GetCurrentPositionEx(c.dc, &at);
    std::printf("text '%s' extent %ld %ld end %ld %ld\n", text.c_str(), static_cast<long>(extent.cx),
                static_cast<long>(extent.cy), static_cast<long>(at.x), static_cast<long>(at.y));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gdi_probe COMMANDS OUT.ppm\n");
    return 2;
  }
  std::ifstream commands(argv[1]);
  Canvas c;
  make_canvas(c, 64, 64);
  std::string line;
  while (std::getline(commands, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') run(c, line);
  }
  write_ppm(c, argv[2]);
  std::fflush(stdout);
  return 0;
}
