// MAINFONT: the font of the script window's printed text.
#include <string>

#include "data/numbers.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "drawing/statements.h"

namespace tarn::drawing {

namespace {

struct FontFlag {
  std::string_view word;
  unsigned style;
};

// Compared exactly: "<italic>" is no flag word.
constexpr FontFlag font_flags[] = {
    {"0", 0},
    {"<ITALIC>", platform::font_style::italic},
    {"<UNDERLINE>", platform::font_style::underline},
};

const FontFlag* font_flag(std::string_view word) {
  for (const FontFlag& f : font_flags) {
    if (f.word == word) return &f;
  }
  return nullptr;
}

// Sizes and weights are literals only: VAL of the word (a name counts 0), rounded.
int literal(const std::string& word) {
  return data::round_to_int(static_cast<float>(data::number_from_text(word)));
}

}  // namespace

// MAINFONT size weight flag "face"
void st_mainfont(Machine& m) {
  const FontFlag* flag = font_flag(m.word(3));
  if (!flag) return engine::fail_named(m, "Error:Invalid Font flag!", m.word(3));
  const std::string& face_word = m.word(4);
  if (face_word.empty() || face_word == " ") return engine::fail(m, "Error(SF):String missing or invalid!");
  if (face_word.find('"') == std::string::npos) return;
  const std::string& line = m.statement_text();
  const std::size_t q1 = line.find('"');
  const std::size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
  if (q2 == std::string::npos) return engine::fail_named(m, "Error:Invalid String!", face_word);
  const platform::FontSpec font{line.substr(q1 + 1, q2 - q1 - 1), literal(m.word(1)), literal(m.word(2)),
                                flag->style};
  if (platform::Canvas* c = m.layer.canvases.canvas(m.run.script_window)) c->set_font(font);
}

}  // namespace tarn::drawing
