// SETNUMDIM, GETNUMDIM, SETSTRDIM, GETSTRDIM: one element of an array,
// chosen by an index at run time. An element is the ordinary variable named
// array.N, as DEFNUM and DEFSTR declare it.
#include <optional>
#include <string>
#include <string_view>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "data/statements.h"

namespace tarn::data {

namespace {

// The name of the element a reference word such as x.i selects: the array
// name, ".", and the index rounded to an integer. The index is a number
// variable, or a literal when it starts with a digit.
std::optional<std::string> element_name(Machine& m, std::string_view reference) {
  const std::size_t dot = reference.find('.');
  const std::string_view index_word = reference.substr(dot + 1);
  const NumberWord index = resolve_number_word(m, index_word);
  if (index.kind != NumberWord::Kind::literal && index.kind != NumberWord::Kind::variable) {
    engine::fail_named(m, "Error:Variable not found!", index_word);
    return std::nullopt;
  }
  std::string name(reference.substr(0, dot + 1));
  name += std::to_string(round_to_int(index.value));
  return name;
}

bool equals_sign(Machine& m) {
  if (m.word(2) == "=") return true;
  engine::fail(m, "Error:Missing sign '='!");
  return false;
}

bool has_dot(std::string_view word) { return word.find('.') != std::string_view::npos; }

bool kind_is(Machine& m, const std::string& name, VarKind kind) {
  if (kind_of(m, name) == kind) return true;
  engine::fail_named(m, "Error:Variable Wrong Type!", name);
  return false;
}

}  // namespace

// SETNUMDIM array.index = value
void st_setnumdim(Machine& m) {
  if (!equals_sign(m)) return;
  const std::string& element = m.word(1);
  if (!has_dot(element)) return engine::fail(m, "Error:Not array element type!");
  const std::string& source = m.word(3);
  if (!kind_is(m, source, VarKind::number)) return;
  const float* value = find_number(m, source);
  if (!value) return;
  const auto name = element_name(m, element);
  if (!name) return;
  store_number(m, *name, *value);  // past the declared elements: no message, the flag stays set
}

// SETSTRDIM array.index = text$
void st_setstrdim(Machine& m) {
  if (!equals_sign(m)) return;
  const std::string& element = m.word(1);
  if (!has_dot(element)) return engine::fail_named(m, "Error:Not array element type!", element);
  const std::string& source = m.word(3);
  if (!kind_is(m, source, VarKind::string)) return;
  const std::string* found = find_string(m, source);
  if (!found) return;
  const std::string value = *found;
  const auto name = element_name(m, element);
  if (!name) return;
  store_string(m, *name, value);
}

// GETNUMDIM target = array.index
void st_getnumdim(Machine& m) {
  if (!equals_sign(m)) return;
  const std::string& element = m.word(3);
  if (!has_dot(element)) return engine::fail(m, "Error:Not array element type!");
  const std::string& target = m.word(1);
  if (!kind_is(m, target, VarKind::number)) return;
  const auto name = element_name(m, element);
  if (!name) return;
  const float* value = find_number(m, *name);
  if (!value) return;  // no such element: the target keeps its value, the flag stays set
  store_number(m, target, *value);
}

// GETSTRDIM target$ = array.index
void st_getstrdim(Machine& m) {
  if (!equals_sign(m)) return;
  const std::string& element = m.word(3);
  if (!has_dot(element)) return engine::fail(m, "Error:Not array element type!");
  const std::string& target = m.word(1);
  if (!kind_is(m, target, VarKind::string)) return;
  const auto name = element_name(m, element);
  if (!name) return;
  const std::string* value = find_string(m, *name);
  if (!value) return;
  const std::string text = *value;
  store_string(m, target, text);
}

}  // namespace tarn::data
