// LET and the assignment without a keyword, CONVERT and SETDECIMALS.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_state.h"
#include "data/expression.h"
#include "data/kept_names.h"
#include "data/number_format.h"
#include "data/numbers.h"
#include "data/variables.h"
#include "engine/registry.h"
#include "engine/run_loop.h"
#include "engine/errors.h"
#include "engine/line_source.h"
#include "engine/machine.h"
#include "data/statements.h"

namespace tarn::data {

// What an assignment line's text alone decides, kept while the text stays.
struct LetLine : engine::StatementForm {
  enum class Shape { no_equals, no_target, assignment };

  bool read = false;
  std::uint64_t serial = 0;  // of this form, for the assignment target
  std::string text;  // the raw statement text this was made from
  Shape shape = Shape::assignment;
  std::string assignment;  // the text after LET, without leading blanks
  std::string target;
  std::string expression;  // after the first "=", without leading blanks
  bool numeric_prepared = false;
  NumericAssignment numeric;
  // The store's generation in which the number assignment needs no lookup:
  // its target's kind entry and the assignment's places are all kept.
  static constexpr std::uint64_t never = ~std::uint64_t{0};
  std::uint64_t numeric_ready = never;
  // The string form that word 3 names, found the first time the line runs
  // as a string assignment.
  enum class Form : std::uint8_t { unread, none, left, right, middle, other };
  Form form = Form::unread;
  const engine::AssignmentForm* other_form = nullptr;
  // The target's kind entry, valid while the store was not cleared: declaring
  // the name again changes the entry in place. A missing name is not kept.
  const VarKind* kind = nullptr;
  std::uint64_t kind_generation = 0;
  // Whether the string assignment is a + b and nothing else, decided the
  // first time it runs as one; then its names are kept (words 3, 5 and 1).
  enum class Joined : std::uint8_t { unread, yes, no };
  Joined joined = Joined::unread;
  KeptName left;
  KeptName right;
  KeptName stored;
  std::string joined_text;
};

void clear_variables(Machine& m) {
  data::vars(m).clear();
  data::state(m).assign_target.clear();
  data::state(m).assign_target_of = 0;
  data::state(m).array_elements = 0;
}

namespace {

std::string_view drop_leading(std::string_view text, std::string_view chars) {
  const std::size_t start = text.find_first_not_of(chars);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// fail_named, for the forms that return whether they went to the end.
bool failed_named(Machine& m, std::string_view text, std::string_view name) {
  engine::fail_named(m, text, name);
  return false;
}

void read_let_line(LetLine& a, const Machine& m, const std::string& text) {
  a.text = text;
  std::string_view t = text;
  if (engine::equals_upper(m.word(0), "LET")) t.remove_prefix(std::min<std::size_t>(3, t.size()));
  t = drop_leading(t, " \t");
  a.assignment.assign(t);
  a.numeric_prepared = false;
  a.numeric_ready = LetLine::never;
  a.kind = nullptr;
  const std::size_t equals = t.find('=');
  if (equals == std::string_view::npos) {
    a.shape = LetLine::Shape::no_equals;
  } else if (equals == 0) {
    a.shape = LetLine::Shape::no_target;
  } else {
    a.shape = LetLine::Shape::assignment;
    a.target.assign(engine::trim_blanks(t.substr(0, equals)));
    a.expression.assign(drop_leading(t.substr(equals + 1), " "));
  }
}

LetLine& let_line(Machine& m) {
  LetLine& a = engine::statement_form<LetLine>(m.executing_line(), st_let);
  if (!a.read) {
    read_let_line(a, m, m.statement_text());
    a.serial = new_form_serial(m);
    a.read = true;
  }
  return a;
}

// The string variable w names, or a reported failure.
const std::string* operand(Machine& m, const std::string& w) {
  const std::string* s = find_string(m, w);
  if (!s) engine::fail_named(m, "Error:String Variable not found!", w);
  return s;
}

// The forms below return false once they reported a failure. Quoted text
// stores into the assignment target; the forms that read word positions store
// into word 1, which is the target when the line is written LET t$ = ...

// [LET] t$ = "text"
bool quoted_text(Machine& m, std::string_view text) {
  const std::size_t open = text.find('"');
  const std::size_t close = text.find('"', open + 1);
  if (close == std::string_view::npos) {
    engine::fail(m, "Error:Invalid String!");
    return false;
  }
  store_string(m, data::state(m).assign_target, text.substr(open + 1, close - open - 1));
  return true;
}

bool store_joined(Machine& m, const std::string& first, std::string_view second) {
  std::string value = first;
  value.append(second);
  value.resize(std::min(value.size(), string_field));  // never past the field
  store_string(m, m.word(1), value);
  return true;
}

// LET t$ = a$ + b$
bool concatenation(Machine& m) {
  const std::string* a = operand(m, m.word(3));
  if (!a) return false;
  const std::string* b = operand(m, m.word(5));
  if (!b) return false;
  return store_joined(m, *a, *b);
}

// LET t$ = a$ + CRLF
bool line_break(Machine& m) {
  const std::string* a = operand(m, m.word(3));
  if (!a) return false;
  return store_joined(m, *a, "\r\n");
}

// LET t$ = CHR$(n): n a literal code or a number variable, taken modulo 256.
bool character_code(Machine& m) {
  const std::string& w3 = m.word(3);
  const std::size_t open = w3.find('(');
  if (open == std::string::npos || std::string_view(w3).substr(0, open) != "CHR$") return true;
  const std::size_t close = w3.find(')');
  const std::string n = w3.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  std::int32_t code = 0;
  if (!n.empty() && n[0] >= '0' && n[0] <= '9') {
    code = round_to_int(number_from_text(n));
  } else if (!n.empty() && is_name_starter(n[0])) {
    const float* v = find_number(m, n);
    if (!v) {
      engine::fail_named(m, "Error:Numeric Variable not found!", n);
      return false;
    }
    code = truncate_to_int(*v);
  } else {
    return true;
  }
  const auto byte = static_cast<std::uint32_t>(code) & 0xFFu;
  store_string(m, m.word(1), byte == 0 ? std::string() : std::string(1, static_cast<char>(byte)));
  return true;
}

// A count, start or length word: a literal or a number variable, truncated.
bool count_word(Machine& m, const std::string& word, std::int64_t& out) {
  const NumberWord n = resolve_number_word(m, word);
  if (n.kind != NumberWord::Kind::literal && n.kind != NumberWord::Kind::variable) {
    engine::fail_named(m, "Error:Variable not found!", word);
    return false;
  }
  out = truncate_to_int(n.value);
  return true;
}

enum class Slice { left, right, middle };

// LET t$ = LEFT$ s$ count | RIGHT$ s$ count | MID$ s$ start length
bool string_slice(Machine& m, Slice slice) {
  if (m.word(2) != "=") {
    engine::fail(m, "Error:Missing equal sign!");
    return false;
  }
  if (m.word(4).empty() || m.word(5).empty() || (slice == Slice::middle && m.word(6).empty())) {
    engine::fail(m, "Error:Wrong number of parametars!");
    return false;
  }
  const std::string* s = string_argument(m, m.word(4));
  if (!s) return false;
  const std::string source = *s;
  const auto length = static_cast<std::int64_t>(source.size());
  std::int64_t a = 0;
  std::int64_t b = 0;
  if (!count_word(m, m.word(5), a)) return false;
  if (slice == Slice::middle && !count_word(m, m.word(6), b)) return false;
  std::string value;
  if (slice == Slice::middle) {
    const std::int64_t from = std::max<std::int64_t>(a, 1) - 1;
    if (from < length) {
      const std::int64_t take = (b < 0 || from + b > length) ? length - from : b;
      value = source.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(take));
    }
  } else {
    const auto take = static_cast<std::size_t>(std::clamp<std::int64_t>(a, 0, length));
    value = slice == Slice::left ? source.substr(0, take) : source.substr(source.size() - take);
  }
  store_string(m, m.word(1), value);
  return true;
}

// LET t$ = s$: no form of its own; copies when the right-hand side is the
// one word s$ and that word is written like a name (so literals, quoted text
// and calls such as chr$(65) still assign nothing).
bool is_plain_copy(const Machine& m, const LetLine& a) {
  const std::string& w3 = m.word(3);
  return m.word(2) == "=" && !w3.empty() && is_name_starter(w3[0]) &&
         w3.find_first_of("\"(") == std::string::npos && engine::trim_blanks(a.expression) == w3;
}

bool copy_string(Machine& m) {
  const std::string* s = operand(m, m.word(3));
  if (!s) return false;
  const std::string value = *s;
  store_string(m, m.word(1), value);
  return true;
}

// The form of word 3, compared upper-cased: one of ours, or one that another
// subsystem serves (GETTEXT).
void read_form(LetLine& a, std::string_view w3) {
  std::string form(w3);
  for (char& c : form) c = engine::upper_ascii(c);
  a.form = LetLine::Form::none;
  if ((a.other_form = engine::find_assignment_form(form))) {
    a.form = LetLine::Form::other;
  } else if (form == "LEFT$") {
    a.form = LetLine::Form::left;
  } else if (form == "RIGHT$") {
    a.form = LetLine::Form::right;
  } else if (form == "MID$") {
    a.form = LetLine::Form::middle;
  }
}

// LET t$ = a$ + b$, through the kept names: what concatenation does.
[[gnu::noinline]] bool join_kept(Machine& m, LetLine& a) {
  const std::string& w3 = m.word(3);
  const std::string* l = a.left.string(m, w3);
  m.run.error_flag = l == nullptr;
  if (!l) return failed_named(m, "Error:String Variable not found!", w3);
  const std::string& w5 = m.word(5);
  const std::string* r = a.right.string(m, w5);
  m.run.error_flag = r == nullptr;
  if (!r) return failed_named(m, "Error:String Variable not found!", w5);
  a.joined_text.assign(*l);
  a.joined_text.append(*r);
  if (a.joined_text.size() > string_field) a.joined_text.resize(string_field);  // never past the field
  std::string* t = a.stored.string(m, m.word(1));
  m.run.error_flag = t == nullptr;
  if (t) t->assign(a.joined_text);
  return true;
}

// Whether assign_string would take only the concatenation on this text.
bool is_join_only(const Machine& m, LetLine& a) {
  const std::string_view text = a.assignment;
  const auto has = [&](char c) { return text.find(c) != std::string_view::npos; };
  if (has('"') && !has('(') && !has('+')) return false;
  const std::string& w3 = m.word(3);
  if (m.word(5) == "CRLF" || w3.starts_with("CHR$") || m.word(4) != "+") return false;
  if (a.form == LetLine::Form::unread) read_form(a, w3);
  return a.form == LetLine::Form::none;
}

bool assign_string(Machine& m, LetLine& a) {
  if (a.joined == LetLine::Joined::unread) a.joined = is_join_only(m, a) ? LetLine::Joined::yes : LetLine::Joined::no;
  if (a.joined == LetLine::Joined::yes) return join_kept(m, a);
  const std::string_view text = a.assignment;
  const auto has = [&](char c) { return text.find(c) != std::string_view::npos; };
  if (has('"') && !has('(') && !has('+')) return quoted_text(m, text);

  const std::string& w3 = m.word(3);
  const std::string& w4 = m.word(4);
  if (m.word(5) == "CRLF") {
    if (w3.find('(') == std::string::npos && w4 == "+") return line_break(m);
    return true;
  }
  bool chosen = false;
  const bool chr = w3.starts_with("CHR$");
  if (chr && w4 != "+") {
    chosen = true;
    if (!character_code(m)) return false;
  } else if (!chr && w4 == "+") {
    chosen = true;
    if (!concatenation(m)) return false;
  }
  if (a.form == LetLine::Form::unread) read_form(a, w3);
  switch (a.form) {
    case LetLine::Form::other: return a.other_form->run(m);
    case LetLine::Form::left: return string_slice(m, Slice::left);
    case LetLine::Form::right: return string_slice(m, Slice::right);
    case LetLine::Form::middle: return string_slice(m, Slice::middle);
    case LetLine::Form::unread:
    case LetLine::Form::none: break;
  }
  if (!chosen && is_plain_copy(m, a)) return copy_string(m);
  return true;
}

// kind_of for the target, without a lookup when the line ran before.
const VarKind* target_kind(Machine& m, LetLine& a) {
  if (!a.kind || a.kind_generation != data::vars(m).generation()) {
    a.kind = data::vars(m).kind_entry(a.target);
    a.kind_generation = data::vars(m).generation();
  }
  m.run.error_flag = a.kind == nullptr;
  return a.kind;
}

void clear_words(Machine& m, int last) { m.words.clear_words(0, last); }

// The assignment in general: a line read the first time, a string target,
// or a target to look up again.
[[gnu::noinline]] void let_looked_up(Machine& m) {
  LetLine& a = let_line(m);
  if (a.shape == LetLine::Shape::no_equals) return engine::fail(m, "Error(LWNP):Wrong number of parametars!");
  if (a.shape == LetLine::Shape::no_target) return engine::fail(m, "Error:Variable not exists!");
  set_assign_target(m, a.serial, a.target);
  const VarKind* kind = target_kind(m, a);
  if (!kind) return engine::fail(m, "Error:Variable not found!");
  bool done = true;
  if (*kind == VarKind::number) {
    if (!a.numeric_prepared) {
      a.numeric.prepare(a.target, a.expression, a.text);
      a.numeric_prepared = true;
    }
    done = a.numeric.run(m);
    const std::uint64_t generation = data::vars(m).generation();
    const bool ready = done && a.kind_generation == generation && a.numeric.ready(generation);
    a.numeric_ready = ready ? generation : LetLine::never;
  } else if (*kind == VarKind::string) {
    done = assign_string(m, a);
  }
  if (done) m.words.clear();
}

}  // namespace

// [LET] target = expression   |   [LET] target$ = "text"   |   LET target$ = <string form>
void st_let(Machine& m) {
  LetLine* a = engine::kept_form<LetLine>(m.executing_line(), st_let);
  // A number assignment that ran on this line before, its target still the
  // number variable it found.
  if (a && a->numeric_ready == data::vars(m).generation() && *a->kind == VarKind::number) {
    set_assign_target(m, a->serial, a->target);
    if (a->numeric.run_ready(m)) {
      m.run.error_flag = false;  // the store found its variable
      m.words.clear();
    }
    return;
  }
  // A + b that ran on this line before.
  if (a && a->joined == LetLine::Joined::yes && a->kind && a->kind_generation == data::vars(m).generation() &&
      *a->kind == VarKind::string) {
    set_assign_target(m, a->serial, a->target);
    m.run.error_flag = false;  // the target was found
    if (join_kept(m, *a)) m.words.clear();
    return;
  }
  let_looked_up(m);
}

struct ConvertLine : engine::StatementForm {
  bool read = false;
  bool has_equals = false;
  std::uint64_t serial = 0;  // of this form, for the assignment target
  std::string target;
  std::string function;
  std::string source;
  std::uint64_t generation = 0;
  struct Places {
    const VarKind* target_kind = nullptr;
    const VarKind* source_kind = nullptr;
    float* target_number = nullptr;
    std::string* target_string = nullptr;
    const float* source_number = nullptr;
    const std::int32_t* source_integer = nullptr;
    const std::string* source_string = nullptr;
    const std::string* source_long_string = nullptr;
  } at;
};

namespace {

void read_convert_line(ConvertLine& c, std::string_view line) {
  const std::string_view t = drop_leading(line.substr(std::min<std::size_t>(7, line.size())), " ");
  const std::size_t equals = t.find('=');
  c.has_equals = equals != std::string_view::npos;
  if (!c.has_equals) return;
  const std::size_t open = t.find('(');
  const std::size_t close = t.find(')');
  c.target.assign(engine::trim_blanks(t.substr(0, equals)));
  if (open == std::string_view::npos) {
    c.function.assign(engine::trim_blanks(t.substr(equals + 1)));
  } else if (open > equals) {
    c.function.assign(engine::trim_blanks(t.substr(equals + 1, open - equals - 1)));
  }
  if (open != std::string_view::npos) {
    const std::size_t end = (close == std::string_view::npos || close < open) ? t.size() : close;
    c.source.assign(engine::trim_blanks(t.substr(open + 1, end - open - 1)));
  }
}

ConvertLine& convert_line(Machine& m) {
  ConvertLine& c = engine::statement_form<ConvertLine>(m.executing_line(), st_convert);
  if (!c.read) {
    read_convert_line(c, m.statement_text());
    c.serial = new_form_serial(m);
    c.read = true;
  }
  if (c.generation != data::vars(m).generation()) {
    c.at = {};
    c.generation = data::vars(m).generation();
  }
  return c;
}

// A place of a name, found once and kept; a lookup that fails is not kept.
template <class T, class Find>
T* place(T*& kept, Find find) {
  if (!kept) kept = find();
  return kept;
}

// The kind of a name through its kept entry, with the flag kind_of sets.
const VarKind* kept_kind(Machine& m, const VarKind*& kept, const std::string& name) {
  const VarKind* k = place(kept, [&] { return data::vars(m).kind_entry(name); });
  m.run.error_flag = k == nullptr;
  return k;
}

// The flag a lookup leaves: set when it found nothing.
template <class T>
T* flagged_place(Machine& m, T* found) {
  m.run.error_flag = found == nullptr;
  return found;
}

// CONVERT target = VAL(source$)
bool convert_value(Machine& m, ConvertLine& c, VarKind target_kind, VarKind source_kind) {
  if (target_kind == VarKind::string) return failed_named(m, "Error:Variable Wrong Type! ", c.target);
  if (source_kind == VarKind::number) return failed_named(m, "Error:Variable Wrong Type! ", c.source);
  const std::string* text = nullptr;
  if (source_kind == VarKind::string) {
    text = flagged_place(m, place(c.at.source_string, [&] { return data::vars(m).string(c.source); }));
  } else if (source_kind == VarKind::long_string) {
    text = flagged_place(m, place(c.at.source_long_string, [&] { return data::vars(m).long_string(c.source); }));
  }
  if (!text) return failed_named(m, "Error:Variable Wrong Type! ", c.source);
  const float value = to_single(number_from_text(*text));
  if (float* target = flagged_place(m, place(c.at.target_number, [&] { return data::vars(m).number(c.target); }))) {
    *target = value;
  }
  return true;
}

// CONVERT target$ = STR$(source)
bool convert_digits(Machine& m, ConvertLine& c, VarKind target_kind, VarKind source_kind) {
  if (target_kind == VarKind::number) return failed_named(m, "Error:Variable Wrong Type! ", c.target);
  if (source_kind == VarKind::string) return failed_named(m, "Error:Variable Wrong Type! ", c.source);
  std::string text;
  if (source_kind == VarKind::number) {
    if (const float* v = flagged_place(m, place(c.at.source_number, [&] { return data::vars(m).number(c.source); }))) {
      text = format_number(m, *v);
    } else {
      return failed_named(m, "Error:Variable Wrong Type! ", c.source);
    }
  } else if (source_kind == VarKind::integer) {
    if (const std::int32_t* v =
            flagged_place(m, place(c.at.source_integer, [&] { return data::vars(m).integer(c.source); }))) {
      // Appended rather than " " + ...: GCC 12 at -O3 warns falsely about the latter.
      text.assign(1, ' ');
      text += std::to_string(*v);
    } else {
      return failed_named(m, "Error:Variable Wrong Type! ", c.source);
    }
  } else {
    return failed_named(m, "Error:Variable Wrong Type! ", c.source);
  }
  if (std::string* target = flagged_place(m, place(c.at.target_string, [&] { return data::vars(m).string(c.target); }))) {
    target->assign(std::string_view(text).substr(0, string_field));
  }
  return true;
}

}  // namespace

// CONVERT target = VAL(source$)   |   CONVERT target$ = STR$(source)
void st_convert(Machine& m) {
  ConvertLine& c = convert_line(m);
  if (!c.has_equals) return engine::fail(m, "Error:Equal '=' sign not found!");
  set_assign_target(m, c.serial, c.target);
  const VarKind* target_kind = kept_kind(m, c.at.target_kind, c.target);
  if (!target_kind) return engine::fail_named(m, "Error(VN1):Variable not found!", c.target);
  const VarKind* source_kind = kept_kind(m, c.at.source_kind, c.source);
  if (!source_kind) return engine::fail_named(m, "Error(VN2):Variable Not Found! ", c.source);
  if (c.function == "VAL" && !convert_value(m, c, *target_kind, *source_kind)) return;
  if (c.function == "STR$" && !convert_digits(m, c, *target_kind, *source_kind)) return;
  clear_words(m, 11);
}

// SETDECIMALS n   (a literal; at most 40)
void st_setdecimals(Machine& m) {
  const std::string& w1 = m.word(1);
  if (w1.empty()) return;
  data::state(m).decimals = std::min(round_to_int(number_from_text(w1)), max_decimals);
}

}  // namespace tarn::data
