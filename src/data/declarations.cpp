// DEFNUM, DEFINT, DEFSTR, DEFLSTR, DEFFILE: declare names, and array elements
// for words of the form name[count].
#include <string>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "data/statements.h"
#include "data/data_state.h"

namespace tarn::data {

namespace {

struct Declaration {
  VarKind kind;
  const char* missing_message;
  int last_word;        // names are read from words 1..last_word
  bool check_first;     // the first name may not start with a forbidden character
  int last_array_word;  // words up to this one may declare elements
  bool clears_words;
};

constexpr std::string_view forbidden_first = "!#$%&/()=?*+,;:\\|<>{}~^";

// Every element is a variable of its own; past this a declaration would take
// minutes and gigabytes, so it is refused with a message instead.
constexpr std::int32_t max_elements = 1000000;
// And all array words of a script together, since one line alone may hold
// sixteen of them (each element takes some 150 bytes).
constexpr std::int64_t max_script_elements = 2000000;

// x[10] declares x.0 .. x.9 besides itself; x[0] and x[] only themselves.
// False when the count is refused.
bool declare_elements(Machine& m, VarKind kind, std::string_view word) {
  const std::size_t open = word.find('[');
  if (open == std::string_view::npos) return true;
  const std::size_t close = word.find(']', open + 1);
  const std::string_view count = word.substr(open + 1, close - open - 1);
  const std::int32_t last = round_to_int(number_from_text(count) - 1);
  const std::int64_t elements = last < 0 ? 0 : std::int64_t{last} + 1;
  if (last >= max_elements || data::state(m).array_elements + elements > max_script_elements) {
    engine::fail_named(m, "Error:Array too big!", word);
    return false;
  }
  data::state(m).array_elements += elements;
  std::string name(word.substr(0, open));
  name += '.';
  const std::size_t base_length = name.size();
  for (std::int32_t i = 0; i <= last; ++i) {
    name.resize(base_length);
    name += std::to_string(i);
    data::vars(m).declare(kind, name);
  }
  return true;
}

void declare(Machine& m, const Declaration& d) {
  const std::string& first = m.word(1);
  if (first.empty()) {
    engine::fail(m, d.missing_message);
    return;
  }
  if (d.check_first && forbidden_first.find(first.front()) != std::string_view::npos) {
    engine::fail(m, "Error:Syntax Error!");
    return;
  }
  for (int k = 1; k <= d.last_word; ++k) {
    const std::string& name = m.word(k);
    if (name.empty()) continue;
    data::vars(m).declare(d.kind, name);
    if (k <= d.last_array_word && name.back() == ']' && !declare_elements(m, d.kind, name)) return;
  }
  if (d.clears_words) m.words.clear();
}

}  // namespace

// DEFNUM name [name ...]  (up to 16 names, arrays allowed)
void st_defnum(Machine& m) {
  declare(m, {VarKind::number, "Error:No parametars after DEFNUM!", 16, true, 16, true});
}

// DEFINT name [name ...]  (up to 7 names)
void st_defint(Machine& m) {
  declare(m, {VarKind::integer, "Error:No parametars after DEFINT!", 7, true, 0, true});
}

// DEFSTR name [name ...]  (up to 16 names, arrays in the first 7)
void st_defstr(Machine& m) {
  declare(m, {VarKind::string, "Error:No parametars after DEFSTR!", 16, false, 7, true});
}

// DEFLSTR name [name ...]  (up to 7 names)
void st_deflstr(Machine& m) {
  declare(m, {VarKind::long_string, "Error:No parametars after DEFLSTR!", 7, false, 0, false});
}

// DEFFILE name [name name]
void st_deffile(Machine& m) {
  declare(m, {VarKind::file, "Error:No parametars after DEFFILE!", 3, true, 0, false});
}

}  // namespace tarn::data
