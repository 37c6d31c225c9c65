// SETTEXT, SETTEXT@STARTPATH, GETLONGTEXT, CONTROLFONT and CONTROLNOTIFY: what
// a control shows, and how.
#include <string>

#include "data/variables.h"
#include "engine/run_loop.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "controls/statements.h"
#include "controls/statements.h"
#include "data/argument_words.h"
#include "data/text_expression.h"

namespace tarn::controls {

namespace {

using Kind = data::NumberWord::Kind;

// The two statements differ in a few messages and in the text put in front.
struct SetTextForm {
  bool with_start_directory;
  const char* not_found;          // no control with the id
  const char* string_not_found;   // word 2 names no variable
};

constexpr SetTextForm plain_form{false, "Error:Control not found!", "Error(ST):Variable Not Found!"};
constexpr SetTextForm startpath_form{true, "Control not found!", "Error(ST):String Variable Not Found!"};

struct TextTarget {
  Machine& m;
  std::int32_t id;
  std::string prefix;  // the start directory, or nothing

  void set(const std::string& text) const {
    m.layer.controls.set_control_text(m.run.script_window, id, prefix.empty() ? text : prefix + text);
  }
};

// The quoted form. "TEXT" & CRLF puts the text with a line break in, then
// the text alone, which is what the control keeps.
void set_quoted(Machine& m, const TextTarget& target) {
  const data::TextExpression e = data::text_expression(m.statement_text());
  if (e.result == data::TextExpression::Result::failed) return engine::fail(m, e.failure);
  if (e.result == data::TextExpression::Result::crlf) target.set(e.text + "\r\n");
  target.set(e.text);
}

// SETTEXT id a$ [& b$]: the first value is set unless a CRLF follows; with a
// second name the two values joined replace it.
void set_from_strings(Machine& m, const TextTarget& target, const std::string& first) {
  if (m.word(4) == "CRLF") return;
  if (m.word(3) != "&") target.set(first);
  if (m.word(3) == "&" && m.word(4).empty()) return engine::fail(m, "Error:String Variable after '&' ,Not Found!");
  if (m.word(4).empty()) return;
  const std::string* second = data::find_string(m, m.word(4));
  if (!second) return engine::fail(m, "Error(ST2):String Variable Not Found!");
  m.layer.controls.set_control_text(m.run.script_window, target.id, "");
  target.set(first + *second);
}

void set_text(Machine& m, const SetTextForm& form) {
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::truncate, data::Rounding::truncate);
  // SETTEXT@STARTPATH takes an undeclared name as id 0, which no control has.
  if (id.kind == Kind::undeclared && !form.with_start_directory) {
    return engine::fail_named(m, "Error(ID):Variable not found!", m.word(1));
  }
  if (!m.layer.controls.control_exists(m.run.script_window, id.value)) return engine::fail(m, form.not_found);
  const std::string& w2 = m.word(2);
  if (w2.empty()) return engine::fail(m, "1.Error:String missing or invalid!");
  if (w2.front() == '"' && w2.back() == '$') return engine::fail(m, "3.Error:Invalid String!");
  const TextTarget target{m, id.value, form.with_start_directory ? m.layer.host.start_directory() : std::string()};
  if (w2.find('"') != std::string::npos) return set_quoted(m, target);

  if (form.with_start_directory) {
    const std::string* s = data::find_string(m, w2);
    if (!s) return engine::fail_named(m, form.string_not_found, w2);
    return set_from_strings(m, target, *s);
  }
  const auto kind = data::kind_of(m, w2);
  if (!kind) return engine::fail_named(m, form.string_not_found, w2);
  if (*kind == data::VarKind::string) {
    if (const std::string* s = data::find_string(m, w2)) return set_from_strings(m, target, *s);
  } else if (*kind == data::VarKind::long_string) {
    if (const std::string* s = data::find_long_string(m, w2)) target.set(*s);
  }
  // A number, integer or file variable sets nothing and is no failure.
  m.run.error_flag = false;
}

}  // namespace

// SETTEXT id "text" [& "more" | & CRLF]   |   SETTEXT id a$ [& b$]   |   SETTEXT id long$
void st_settext(Machine& m) { set_text(m, plain_form); }

// SETTEXT@STARTPATH id "name" [& "more" | & CRLF]   |   SETTEXT@STARTPATH id a$ [& b$]
void st_settext_startpath(Machine& m) { set_text(m, startpath_form); }

// GETLONGTEXT id long$
void st_getlongtext(Machine& m) {
  if (m.word(2).empty()) return engine::fail(m, "Error: Missing String Variable!");
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::round, data::Rounding::round);
  const platform::WindowHandle w = m.run.script_window;
  if (!m.layer.controls.control_exists(w, id.value)) return engine::fail(m, "Error: ID Not Found!");
  const std::string text = m.layer.controls.control_text(w, id.value);
  if (!data::store_long_string(m, m.word(2), text)) {
    return engine::fail_named(m, "GS-Error:Variable Not Found!", m.word(2));
  }
}

// CONTROLFONT id size weight flag "face"
void st_controlfont(Machine& m) {
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::truncate, data::Rounding::truncate);
  if (id.kind == Kind::undeclared) return engine::fail_named(m, "Error:Variable not found!", m.word(1));
  unsigned style = 0;
  if (!data::font_flag_style(m.word(4), style)) return engine::fail_named(m, "Error:Invalid Font flag!", m.word(4));
  const std::string& w5 = m.word(5);
  if (w5.empty() || w5 == " ") return engine::fail(m, "Error(SF):String missing or invalid!");
  const platform::WindowHandle w = m.run.script_window;
  if (!m.layer.controls.control_exists(w, id.value)) return engine::fail_named(m, "Error(ID):ID Not Found!", m.word(1));
  if (w5.find('"') == std::string::npos) return;
  const std::string& line = m.statement_text();
  const std::size_t q1 = line.find('"');
  const std::size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
  if (q2 == std::string::npos) return engine::fail_named(m, "Error:Invalid String!", w5);
  platform::FontSpec font;
  font.face = line.substr(q1 + 1, std::min(q2 - q1 - 1, data::face_field));
  font.points = data::round_to_int(data::number_from_text(m.word(2)));
  font.weight = data::round_to_int(data::number_from_text(m.word(3)));
  font.style = style;
  m.layer.controls.set_control_font(w, id.value, font);
}

// LET t$ = GETTEXT id
bool assign_control_text(Machine& m) {
  if (m.word(4).empty()) {
    engine::fail(m, "Error: Missing parametar!");
    return false;
  }
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(4), data::Rounding::round, data::Rounding::round);
  const platform::WindowHandle w = m.run.script_window;
  if (!m.layer.controls.control_exists(w, id.value)) {
    engine::fail(m, "Error: ID Not Found!");
    return false;
  }
  if (!data::store_string(m, m.word(1), m.layer.controls.control_text(w, id.value))) {
    engine::fail_named(m, "GS-Error:Variable Not Found!", m.word(1));
    return false;
  }
  return true;
}

// CONTROLNOTIFY id tab enter
void st_controlnotify(Machine& m) {
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::truncate, data::Rounding::round);
  if (id.kind == Kind::undeclared || id.kind == Kind::none) {
    return engine::fail_named(m, "Error:Variable not found!", m.word(1));
  }
  // A flag word that is no number and no name (an empty one too) reads as 0.
  std::int32_t flags[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const data::QuietInteger f = data::quiet_integer_word(m, m.word(2 + k), data::Rounding::truncate, data::Rounding::round);
    if (f.kind == Kind::undeclared) return engine::fail_named(m, "Error:Variable not found!", m.word(2 + k));
    flags[k] = f.value;
  }
  const platform::WindowHandle w = m.run.script_window;
  if (!m.layer.controls.control_exists(w, id.value)) return engine::fail_named(m, "Error(ID):ID Not Found!", m.word(1));
  m.layer.controls.set_control_notify(w, id.value, {flags[0] != 0, flags[1] != 0});
}

}  // namespace tarn::controls
