/*
 * Keeps the script's variables in one map per kind, plus a map from each name to its latest
 * declared kind. Statements reach them through the free functions, which fetch the machine's
 * store, look the name up and record success or failure in the error flag. Variables must be
 * declared first, since storing never creates one.
 */
#include "data/variables.h"

#include "engine/errors.h"
#include "engine/machine.h"
#include "data/data_state.h"

namespace tarn::data {

namespace {
template <class T>
void reset(NameMap<T>& map, std::string_view name, T zero) {
  // Overwriting an existing entry in place keeps addresses already handed out valid, which erasing
  // and inserting again would not.
  auto it = map.find(name);
  if (it == map.end()) {
    map.emplace(std::string(name), std::move(zero));
  } else {
    it->second = std::move(zero);
  }
}

// The flag is written on success too, so a found name wipes out an earlier failure; read the flag
// before the next lookup.
template <class T>
T* flagged(Machine& m, T* found) {
  m.run.error_flag = (found == nullptr);
  return found;
}
}  // namespace

// Declaring x as a number and then as a string leaves both entries in place: number(x) still finds
// the first, while kind_of(x) answers string.
void VariableStore::declare(VarKind kind, std::string_view name) {
  switch (kind) {
    case VarKind::number: reset(numbers_, name, 0.0f); break;
    case VarKind::string: reset(strings_, name, std::string()); break;
    case VarKind::file: reset(files_, name, std::int32_t{0}); break;
    case VarKind::long_string: reset(long_strings_, name, std::string()); break;
    case VarKind::integer: reset(integers_, name, std::int32_t{0}); break;
  }
  reset(kinds_, name, kind);
}

std::optional<VarKind> VariableStore::kind_of(std::string_view name) const {
  auto it = kinds_.find(name);
  if (it == kinds_.end()) return std::nullopt;
  return it->second;
}

void VariableStore::clear() {
  kinds_.clear();
  numbers_.clear();
  integers_.clear();
  strings_.clear();
  long_strings_.clear();
  files_.clear();
  // Clearing destroys the entries, so a changed generation tells holders of element addresses to
  // look them up again.
  ++generation_;
}

const float* find_number(Machine& m, std::string_view name) {
  return flagged(m, data::vars(m).number(name));
}

// Numbers are kept as float, so large values lose digits: 16777217 is stored as 16777216.
bool store_number(Machine& m, std::string_view name, double value) {
  float* v = flagged(m, data::vars(m).number(name));
  if (v) *v = static_cast<float>(value);
  return v != nullptr;
}

const std::int32_t* find_integer(Machine& m, std::string_view name) {
  return flagged(m, data::vars(m).integer(name));
}

bool store_integer(Machine& m, std::string_view name, std::int32_t value) {
  std::int32_t* v = flagged(m, data::vars(m).integer(name));
  if (v) *v = value;
  return v != nullptr;
}

const std::string* find_string(Machine& m, std::string_view name) {
  return flagged(m, data::vars(m).string(name));
}

bool store_string(Machine& m, std::string_view name, std::string_view text) {
  std::string* v = flagged(m, data::vars(m).string(name));
  // Longer text is cut silently and still counts as stored: of 300 characters the first 254
  // remain.
  if (v) v->assign(text.substr(0, string_field));
  return v != nullptr;
}

const std::string* find_long_string(Machine& m, std::string_view name) {
  return flagged(m, data::vars(m).long_string(name));
}

bool store_long_string(Machine& m, std::string_view name, std::string_view text) {
  std::string* v = flagged(m, data::vars(m).long_string(name));
  if (v) v->assign(text.substr(0, long_string_field));
  return v != nullptr;
}

std::optional<VarKind> kind_of(Machine& m, std::string_view name) {
  auto k = data::vars(m).kind_of(name);
  m.run.error_flag = !k.has_value();
  return k;
}

// Returns the stored string itself, not a copy, so a later store to that name shows through the
// pointer.
const std::string* string_argument(Machine& m, std::string_view word) {
  const std::string* s = find_string(m, word);
  if (!s) engine::fail_named(m, "Error:String Variable Not Found!", word);
  return s;
}

}  // namespace tarn::data
