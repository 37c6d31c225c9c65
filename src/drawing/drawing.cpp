// FRONTCOLOR, BACKCOLOR, FILLCOLOR, PSET, SETPOS, LINETO, LINE, RECT and
// CIRCLE: colours and figures on the script window's canvas. Every word is
// read before anything is drawn, so a failing statement changes nothing.
#include <array>
#include <optional>

#include "data/numbers.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "drawing/statements.h"
#include "data/argument_words.h"

namespace tarn::drawing {

namespace {

constexpr std::string_view wrong_count = "Error:Wrong number of parametars!";
constexpr std::string_view not_found = "Error:Variable not found!";
constexpr std::string_view missing_after_rgb = "Error:Missing parametars after 'RGB'!";

// The canvas of the script window; null before the first WIN, when drawing
// statements draw nothing.
platform::Canvas* canvas(Machine& m) { return m.layer.canvases.canvas(m.run.script_window); }

bool any_empty(const Machine& m, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (m.word(k).empty()) return true;
  }
  return false;
}

// Words first..first+count-1 as coordinates, truncated toward zero; false
// (after the failure) for an undeclared name.
template <std::size_t N>
bool read_coordinates(Machine& m, int first, std::array<int, N>& out, std::string_view message = not_found) {
  for (std::size_t k = 0; k < N; ++k) {
    float v = 0;
    if (!data::coordinate_word(m, m.word(first + static_cast<int>(k)), data::coordinate_starters, v)) {
      engine::fail(m, message);
      return false;
    }
    out[k] = data::truncate_to_int(v);
  }
  return true;
}

// Three component words from first on; false (after the failure) for an
// undeclared name.
bool read_components(Machine& m, int first, std::string_view starters, std::array<float, 3>& c) {
  for (int k = 0; k < 3; ++k) {
    if (!data::coordinate_word(m, m.word(first + k), starters, c[static_cast<std::size_t>(k)])) {
      engine::fail(m, not_found);
      return false;
    }
  }
  return true;
}

std::optional<std::uint32_t> read_colour(Machine& m, int first, std::string_view starters) {
  std::array<float, 3> c{};
  if (!read_components(m, first, starters, c)) return std::nullopt;
  return data::colour_of(c[0], c[1], c[2]);
}

// FRONTCOLOR's and BACKCOLOR's three components, each at most 255 before
// they are truncated.
std::optional<std::uint32_t> read_front_or_back(Machine& m) {
  if (any_empty(m, 1, 3)) {
    engine::fail(m, "Wrong number of parametars!");
    return std::nullopt;
  }
  std::array<float, 3> c{};
  if (!read_components(m, 1, data::coordinate_starters, c)) return std::nullopt;
  for (const float v : c) {
    if (v > 255.0f) {
      engine::fail(m, "Error:Value out of range!");
      return std::nullopt;
    }
  }
  return data::colour_of(c[0], c[1], c[2]);
}

// PSET, SETPOS and LINETO: the point of words 1 and 2.
std::optional<std::array<int, 2>> read_point(Machine& m) {
  if (any_empty(m, 1, 2)) {
    engine::fail(m, wrong_count);
    return std::nullopt;
  }
  std::array<int, 2> p{};
  if (!read_coordinates(m, 1, p)) return std::nullopt;
  return p;
}

}  // namespace

// FRONTCOLOR red green blue
void st_frontcolor(Machine& m) {
  const auto colour = read_front_or_back(m);
  if (!colour) return;
  if (platform::Canvas* c = canvas(m)) {
    c->set_pen(*colour, 1);
    c->set_text_colour(*colour);
  }
}

// BACKCOLOR red green blue
void st_backcolor(Machine& m) {
  const auto colour = read_front_or_back(m);
  if (!colour) return;
  if (platform::Canvas* c = canvas(m)) c->set_text_background(*colour);
}

// FILLCOLOR x y RGB red green blue
void st_fillcolor(Machine& m) {
  if (any_empty(m, 1, 6)) return engine::fail(m, wrong_count);
  std::array<int, 2> p{};
  if (!read_coordinates(m, 1, p)) return;
  if (m.word(3) != "RGB") return engine::fail(m, "Error:Keyword 'RGB' not found!");
  const auto colour = read_colour(m, 4, data::coordinate_starters);
  if (!colour) return;
  if (platform::Canvas* c = canvas(m)) c->flood_fill(p[0], p[1], *colour);
}

// PSET x y
void st_pset(Machine& m) {
  const auto p = read_point(m);
  if (!p) return;
  if (platform::Canvas* c = canvas(m)) c->set_pixel((*p)[0], (*p)[1], c->text_colour());
}

// SETPOS x y
void st_setpos(Machine& m) {
  const auto p = read_point(m);
  if (!p) return;
  if (platform::Canvas* c = canvas(m)) c->move_to((*p)[0], (*p)[1]);
}

// LINETO x y
void st_lineto(Machine& m) {
  const auto p = read_point(m);
  if (!p) return;
  if (platform::Canvas* c = canvas(m)) c->line_to((*p)[0], (*p)[1]);
}

// LINE x1 y1 x2 y2 [RGB red green blue]
void st_line(Machine& m) {
  if (any_empty(m, 1, 4)) return engine::fail(m, wrong_count);
  std::array<int, 4> p{};
  if (!read_coordinates(m, 1, p)) return;
  std::optional<std::uint32_t> colour;
  if (m.word(5) == "RGB") {
    if (any_empty(m, 6, 8)) return engine::fail(m, missing_after_rgb);
    colour = read_colour(m, 6, data::unsigned_starters);
    if (!colour) return;
  }
  platform::Canvas* c = canvas(m);
  if (!c) return;
  c->move_to(p[0], p[1]);
  if (colour) {
    c->line_to(p[2], p[3], *colour);
  } else {
    c->line_to(p[2], p[3]);
  }
}

// RECT left top width height [RGB pen-red pen-green pen-blue fill-red fill-green fill-blue]
void st_rect(Machine& m) {
  if (any_empty(m, 1, 4)) return engine::fail(m, wrong_count);
  std::array<int, 4> r{};
  if (!read_coordinates(m, 1, r)) return;
  std::optional<std::uint32_t> pen;
  std::optional<std::uint32_t> fill;
  if (m.word(5) == "RGB") {
    if (any_empty(m, 6, 11)) return engine::fail(m, missing_after_rgb);
    pen = read_colour(m, 6, data::unsigned_starters);
    if (!pen) return;
    fill = read_colour(m, 9, data::unsigned_starters);
    if (!fill) return;
  }
  if (platform::Canvas* c = canvas(m)) c->rectangle(r[0], r[1], r[2], r[3], pen, fill);
}

// CIRCLE x y radius
void st_circle(Machine& m) {
  if (any_empty(m, 1, 3)) return engine::fail(m, wrong_count);
  std::array<int, 2> centre{};
  if (!read_coordinates(m, 1, centre)) return;
  std::array<int, 1> radius{};
  if (!read_coordinates(m, 3, radius, "Error:Variable not found! (after parametar 3)")) return;
  if (platform::Canvas* c = canvas(m)) c->circle(centre[0], centre[1], radius[0]);
}

}  // namespace tarn::drawing
