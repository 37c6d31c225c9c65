// WIN, SETWINCAPTION, SETWINSIZE and MAINCOLOR: the script window as a whole.
#include "window/script_window.h"

#include <array>

#include "data/argument_words.h"
#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "window/statements.h"
#include "events/script_window_handler.h"

namespace tarn::window {

namespace {

namespace ws = platform::window_style;
constexpr std::uint32_t on_top = platform::window_flag::topmost;

constexpr StyleWord style_words[] = {
    {"WS_CAPTION", ws::caption},
    {"WS_CAPTION|WS_SIZEBOX", ws::caption | ws::sizing_border},
    {"WS_OVERLAPPED", ws::overlapped_window},
    {"MINMAXSIZE", ws::sizing_border | ws::minimize_box | ws::maximize_box},
    {"MINMAXSIZEONTOP", ws::sizing_border | ws::minimize_box | ws::maximize_box | on_top},
    {"CAPTIONONTOP", ws::caption | on_top},
    {"MINSIZEONTOP", ws::sizing_border | ws::minimize_box | on_top},
    {"WS_CAPTION|WS_MINIMIZEBOX", ws::caption | ws::minimize_box},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX", ws::caption | ws::minimize_box | ws::maximize_box},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX|WS_SIZEBOX",
     ws::caption | ws::sizing_border | ws::minimize_box | ws::maximize_box},
};
constexpr std::uint32_t any_other_style = ws::system_menu;

const platform::FontSpec window_font{"Microsoft Sans serif", 8, 400, 0};

constexpr std::size_t caption_field = 254;

// Resolves words 1 to 4 into the four fields: a literal truncated, a name
// rounded (0 when undeclared); a word that is neither keeps its field.
// False when no word resolved at all.
bool resolve_rectangle(Machine& m, const std::array<std::int32_t*, 4>& fields) {
  bool resolved = false;
  for (int k = 0; k < 4; ++k) {
    const data::NumberWord n = data::resolve_number_word(m, m.word(k + 1), data::digit_starters);
    switch (n.kind) {
      case data::NumberWord::Kind::literal:
        *fields[k] = data::truncate_to_int(n.value);
        break;
      case data::NumberWord::Kind::variable:
        *fields[k] = data::round_to_int(n.value);
        break;
      case data::NumberWord::Kind::undeclared:
        *fields[k] = 0;
        break;
      case data::NumberWord::Kind::none:
        continue;
    }
    resolved = true;
  }
  return resolved;
}

// Up to length characters from the 1-based position start, clipped.
std::string_view mid(std::string_view text, std::size_t start, long length) {
  if (length <= 0 || start < 1 || start > text.size()) return {};
  return text.substr(start - 1, static_cast<std::size_t>(length));
}

// The caption of a quoted word 6, cut from the raw line so that it keeps its
// blanks: the text after words 0 to 5, trimmed, without its first and last
// character (the quotes), trimmed again.
std::string quoted_caption(Machine& m) {
  const std::string& line = m.statement_text();
  std::size_t p = 0;
  for (int k = 0; k <= 5; ++k) p += m.word(k).size() + 1;
  const long r = static_cast<long>(line.size()) - static_cast<long>(p);
  const std::string_view rest = engine::trim_blanks(mid(line, p, r));
  return std::string(engine::trim_blanks(mid(rest, 2, r - 2)));
}

// A second WIN replaces the first window: the earlier one closes with its
// controls and timer, so that the record always names the window on screen.
void close_earlier_window(Machine& m) {
  if (!m.layer.windows.window_exists(m.run.script_window)) return;
  m.layer.windows.close_window(m.run.script_window);
  m.run.script_window = platform::no_window;
  events::handler(m).timer.on = false;
}

}  // namespace

std::span<const StyleWord> window_style_words() { return style_words; }

std::uint32_t style_of_word(std::string_view word) {
  for (const StyleWord& s : style_words) {
    if (s.word == word) return s.value;
  }
  return any_other_style;
}

// WIN x y width height style ["caption" | caption$]
void st_win(Machine& m) {
  for (int k = 1; k <= 4; ++k) {
    if (m.word(k).empty()) return engine::fail(m, "Error: Invalid window position!");
  }
  ScriptWindow& sw = window::script_window(m);
  if (!resolve_rectangle(m, {&sw.x, &sw.y, &sw.width, &sw.height})) {
    return engine::fail(m, "Error:Variable Not Found!");
  }
  if (m.word(5).empty()) return engine::fail(m, "Error: Invalid window style!");
  sw.style = style_of_word(m.word(5));

  const std::string& word6 = m.word(6);
  if (word6.empty()) {
    sw.caption.clear();
  } else if (word6.front() == '"') {
    sw.caption = quoted_caption(m);
  } else {
    const std::string* value = data::string_argument(m, word6);
    if (!value) return;
    sw.caption = *value;
  }
  if (sw.caption.size() > caption_field) sw.caption.resize(caption_field);

  close_earlier_window(m);
  platform::WindowSpec spec{sw.x, sw.y, sw.width, sw.height, sw.style, platform::no_window, sw.caption};
  m.run.script_window = m.layer.windows.open_window(spec, events::script_window_routine(m));
  sw.caption.clear();
  if (platform::Canvas* c = m.layer.canvases.canvas(m.run.script_window)) c->set_font(window_font);
  m.run.keep_running = true;
  m.layer.windows.set_focus(m.run.script_window, 0);
  m.run.script_window_open = true;
  // An undeclared name gave 0 and is no failure: the run goes on.
  m.run.error_flag = false;
}

// SETWINCAPTION caption$
void st_setwincaption(Machine& m) {
  if (m.word(1).empty()) return engine::fail(m, "Error:Missing Parametar as string variable!");
  const std::string* caption = data::string_argument(m, m.word(1));
  if (!caption) return;
  m.layer.windows.set_caption(m.run.script_window, *caption);
}

// SETWINSIZE x y width height
void st_setwinsize(Machine& m) {
  const platform::WindowHandle window = m.run.script_window;
  // A word that is no number and no name leaves that part of the window as it is.
  platform::Rect r = m.layer.windows.window_rect(window);
  if (!resolve_rectangle(m, {&r.x, &r.y, &r.width, &r.height})) {
    return engine::fail(m, "Error:Parametars,Variable Not Found!");
  }
  m.run.error_flag = false;
  m.layer.windows.set_window_size(window, r);
}

// MAINCOLOR red green blue
void st_maincolor(Machine& m) {
  std::array<float, 3> component{};
  for (int k = 0; k < 3; ++k) {
    const data::NumberWord n = data::resolve_number_word(m, m.word(k + 1), data::signed_starters);
    if (n.kind == data::NumberWord::Kind::undeclared) return engine::fail(m, "Error:Variable not found!");
    component[static_cast<std::size_t>(k)] = static_cast<float>(n.value);
  }
  for (const float c : component) {
    if (c > 255.0f) return engine::fail(m, "Error:Value out of range!");
  }
  // Below zero there is no colour component: such a value gives none of it.
  const std::uint32_t colour = data::colour_of(component[0], component[1], component[2]);
  if (platform::Canvas* c = m.layer.canvases.canvas(m.run.script_window)) {
    c->set_window_colour(colour);
    c->set_text_background(colour);
  }
}

// GETAREASIZE left top width height
void st_getareasize(Machine& m) {
  for (int k = 1; k <= 4; ++k) {
    if (m.word(k).empty()) return engine::fail(m, "Error:Wrong Number of Parametars!");
  }
  const platform::Rect client = m.layer.windows.client_rect(m.run.script_window);
  const std::int32_t values[] = {client.x, client.y, client.width, client.height};
  for (int k = 1; k <= 4; ++k) {
    if (!data::store_number_word(m, m.word(k), values[k - 1], "Error:Variable Not Found!")) return;
  }
  data::succeed(m);
}

}  // namespace tarn::window
