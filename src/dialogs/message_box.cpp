// MESSAGEBOX: a box with an OK button, the title and text cut from the raw line.
#include <string>

#include "data/variables.h"
#include "dialogs/statements.h"
#include "engine/errors.h"
#include "engine/machine.h"

namespace tarn::dialogs {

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

}  // namespace tarn::dialogs
