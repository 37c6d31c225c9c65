// PRINT: a quoted text, a number or string variable, or an array element,
// drawn at a point of the script window in its font and colours.
#include <optional>
#include <string>

#include "data/number_format.h"
#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "drawing/statements.h"
#include "data/argument_words.h"
#include "data/data_state.h"

namespace tarn::drawing {

namespace {

// What word 3 names, and the text to print.
struct Item {
  data::VarKind kind = data::VarKind::number;
  std::string name;
  bool element = false;
};

// Draws text with its top left corner at (x, y). The layer would drop the
// CR LF that follows every printed text, so none is added.
void print_at(Machine& m, int x, int y, std::string_view text) {
  platform::Canvas* c = m.layer.canvases.canvas(m.run.script_window);
  if (!c) return;
  c->move_to(x, y);
  c->print_text(text);
}

// The quoted form: the text between the first two double quotes of the line,
// at a point whose words count as literals only (a name counts 0).
void print_quoted(Machine& m) {
  const std::string& line = m.statement_text();
  const std::size_t q1 = line.find('"');
  const std::size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
  if (q2 == std::string::npos) return engine::fail(m, "Error:Invalid String!");
  const auto literal = [&](int k) {
    return data::round_to_int(static_cast<float>(data::number_from_text(m.word(k))));
  };
  print_at(m, literal(1), literal(2), std::string_view(line).substr(q1 + 1, q2 - q1 - 1));
}

// An element base.index: the index a literal when it starts with a digit,
// else a number variable, rounded.
std::optional<Item> element_item(Machine& m, const std::string& word) {
  const std::size_t dot = word.find('.');
  const std::string index_text = word.substr(dot + 1);
  float index = 0;
  if (!index_text.empty() && data::digit_starters.find(index_text.front()) != std::string_view::npos) {
    index = static_cast<float>(data::number_from_text(index_text));
  } else if (const float* v = data::find_number(m, index_text)) {
    index = *v;
  } else {
    engine::fail_named(m, "Error(INDEX):Index Variable not found!", index_text);
    return std::nullopt;
  }
  Item item;
  item.element = true;
  item.name = word.substr(0, dot + 1) + std::to_string(data::round_to_int(index));
  const auto kind = data::kind_of(m, item.name);
  if (!kind) {
    engine::fail_named(m, "Error(AE):Variable not found!", item.name);
    return std::nullopt;
  }
  item.kind = *kind;
  return item;
}

std::optional<Item> find_item(Machine& m) {
  const std::string& word = m.word(3);
  if (word.find('.') != std::string::npos) return element_item(m, word);
  const auto kind = data::kind_of(m, word);
  if (!kind) {
    engine::fail_named(m, "Error:Variable not found!", word);
    return std::nullopt;
  }
  return Item{*kind, word, false};
}

}  // namespace

// PRINT x y "text" | PRINT x y variable | PRINT x y array.index
void st_print(Machine& m) {
  if (!m.run.script_window_open) return engine::fail(m, "Error:Window is not open!");
  if (m.word(1).empty() || m.word(2).empty()) return engine::fail(m, "Error:Wrong parametars after PRINT!");
  if (m.word(3).empty()) return engine::fail(m, "Error:String missing or invalid!");
  if (m.word(3).front() == '"') return print_quoted(m);

  const auto item = find_item(m);
  if (!item) return;
  std::string text;
  const float* number = item->kind == data::VarKind::number ? data::vars(m).number(item->name) : nullptr;
  const std::string* string = item->kind == data::VarKind::string ? data::vars(m).string(item->name) : nullptr;
  if (number) {
    text = data::format_number(m, *number);
  } else if (string) {
    text = *string;
  } else {
    // Integers, long strings and files are not printed.
    m.run.error_flag = false;
    return;
  }
  // A plain number variable's point takes unsigned literals; the others' take
  // a sign and a leading point too.
  const bool plain_number = item->kind == data::VarKind::number && !item->element;
  const std::string_view starters = plain_number ? data::digit_starters : data::coordinate_starters;
  int point[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    float v = 0;
    if (!data::coordinate_word(m, m.word(k + 1), starters, v)) {
      return engine::fail_named(m, "Error:Variable not found!", m.word(k + 1));
    }
    point[k] = data::truncate_to_int(v);
  }
  m.run.error_flag = false;
  print_at(m, point[0], point[1], text);
}

}  // namespace tarn::drawing
