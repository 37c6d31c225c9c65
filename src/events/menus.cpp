// Menus of the script window and MESSAGEBOX.
#include <cstdint>
#include <optional>
#include <string>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/dispatch.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::events {

namespace {

constexpr std::string_view wrong_number = "Error:Wrong Number of Parameters!";

bool words_missing(const Machine& m, int last) {
  for (int k = 1; k <= last; ++k) {
    if (m.word(k).empty()) return true;
  }
  return false;
}

// The menu handle held by the integer variable named by word k, or a
// reported failure naming the word.
std::optional<platform::MenuHandle> menu_word(Machine& m, int k) {
  const std::int32_t* value = data::find_integer(m, m.word(k));
  if (!value) {
    engine::fail_named(m, "Error:Variable Not Found!", m.word(k));
    return std::nullopt;
  }
  return static_cast<platform::MenuHandle>(*value);
}

// Item ids and positions are literals: a name there counts as 0.
std::int32_t literal_word(const Machine& m, int k) { return data::round_to_int(data::number_from_text(m.word(k))); }

void create(Machine& m, bool bar) {
  if (m.word(1).empty()) return engine::fail(m, wrong_number);
  if (data::kind_of(m, m.word(1)) != data::VarKind::integer) {
    return engine::fail_named(m, "Error:Variable Wrong Type-Or Not Found!", m.word(1));
  }
  const platform::MenuHandle menu = bar ? m.layer.menus.create_menu() : m.layer.menus.create_popup_menu();
  data::store_integer(m, m.word(1), static_cast<std::int32_t>(menu));
}

}  // namespace

// CREATEMENU name
void st_createmenu(Machine& m) { create(m, true); }

// CREATEPOPUPMENU name
void st_createpopupmenu(Machine& m) { create(m, false); }

// ADDMENUITEM menu id text
void st_addmenuitem(Machine& m) {
  if (words_missing(m, 3)) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  const std::int32_t id = literal_word(m, 2);
  if (id == 0) return engine::fail_named(m, "Error:Zero Based Item!", m.word(2));
  m.layer.menus.append_menu_item(*menu, id, m.word(3));
}

// ADDMENU menu position popup [caption]
void st_addmenu(Machine& m) {
  if (words_missing(m, 3)) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  const auto popup = menu_word(m, 3);
  if (!popup) return;
  m.layer.menus.insert_submenu(*menu, literal_word(m, 2), *popup, m.word(4));
}

// SETMENU name
void st_setmenu(Machine& m) {
  if (m.word(1).empty()) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  m.layer.menus.set_menu(m.script_window.window, *menu);
}

namespace {

constexpr std::size_t box_field = 254;  // characters of the title and text slots

char at(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Where the title ends in the raw text (the position of its closing quote, or
// of the last character of a "$" name), and the title itself.
struct Title {
  bool ok = false;
  std::size_t end = 0;
  std::string text;
};

Title read_title(Machine& m, std::string_view raw, std::string_view word1) {
  Title t;
  if (word1.front() == '"') {
    const std::size_t q1 = raw.find('"');
    const std::size_t q2 = q1 == std::string_view::npos ? q1 : raw.find('"', q1 + 1);
    if (q2 == std::string_view::npos) {
      engine::fail(m, "Error:Invalid String");
      return t;
    }
    t.end = q2;
    t.text.assign(raw.substr(q1 + 1, q2 - q1 - 1));
  } else {
    // A "$" name as title: its value is the title, and the name ends where a
    // closing quote would stand.
    const std::string* value = data::find_string(m, word1);
    if (!value) {
      engine::fail(m, "Error(MSG):Variable Not Found!");
      return t;
    }
    t.end = raw.find(word1, m.word(0).size()) + word1.size() - 1;
    t.text = *value;
  }
  t.ok = true;
  return t;
}

}  // namespace

// MESSAGEBOX "title" & "text"   or   MESSAGEBOX "title" & name$
void st_messagebox(Machine& m) {
  const std::string raw = m.statement_text();
  const std::string& word1 = m.word(1);
  if (word1.empty()) return engine::fail(m, "Error:String missing or invalid");
  const bool quoted = word1.front() == '"';
  const bool dollar = word1.back() == '$';
  if (quoted == dollar) return engine::fail(m, "Error:Invalid String");

  const Title title = read_title(m, raw, word1);
  if (!title.ok) return;

  // The operator stands after exactly one blank, the text after one more.
  const std::size_t op = title.end + 2;
  const std::size_t second = title.end + 4;
  const bool ampersand = at(raw, op) == '&';
  if (ampersand && raw.size() <= second) {
    return engine::fail(m, "Operator '&' exists,string after missing or space is to big");
  }
  if (ampersand && raw[second] != '"' && raw.back() != '$') {
    return engine::fail(m, "Error:Invalid String!(missing quote)");
  }

  std::string text;
  if (ampersand && raw[second] == '"') {
    const std::size_t q4 = raw.find('"', second + 1);
    if (q4 == std::string::npos) return engine::fail(m, "Error:Invalid String!(missing quote)");
    text = raw.substr(second + 1, q4 - second - 1);
  } else {
    const std::string* value = data::find_string(m, m.word(3));
    if (!value) return engine::fail(m, "Error(MSG):Variable Not Found!");
    text = *value;
  }
  m.layer.dialogs.message_box(platform::no_window, text.substr(0, box_field), title.text.substr(0, box_field),
                      platform::box_flag::ok_information);
}

}  // namespace tarn::events
