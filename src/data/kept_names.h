// A statement's names, looked up in the store once and kept with its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_state.h"
#include "data/variables.h"

namespace tarn::data {

// The places of one name in the store: its kind entry and its value of each
// kind, found the first time they are asked for. Element addresses stay
// valid while the store keeps its generation, and a declaration changes a
// kind entry in place, so a kept place reads what a lookup would. A lookup
// that finds nothing is not kept: a later declaration may make the name.
// None of these touch the error flag; the caller sets it as its lookups do.
class KeptName {
 public:
  const VarKind* kind(Machine& m, std::string_view name) {
    return place(m, kind_, [&](VariableStore& v) { return v.kind_entry(name); });
  }
  float* number(Machine& m, std::string_view name) {
    return place(m, number_, [&](VariableStore& v) { return v.number(name); });
  }
  std::int32_t* integer(Machine& m, std::string_view name) {
    return place(m, integer_, [&](VariableStore& v) { return v.integer(name); });
  }
  std::string* string(Machine& m, std::string_view name) {
    return place(m, string_, [&](VariableStore& v) { return v.string(name); });
  }
  std::string* long_string(Machine& m, std::string_view name) {
    return place(m, long_string_, [&](VariableStore& v) { return v.long_string(name); });
  }
  std::int32_t* file(Machine& m, std::string_view name) {
    return place(m, file_, [&](VariableStore& v) { return v.file(name); });
  }

 private:
  template <class T, class Find>
  T* place(Machine& m, T*& kept, Find find) {
    VariableStore& v = data::vars(m);
    if (generation_ != v.generation()) [[unlikely]] {
      *this = KeptName{};
      generation_ = v.generation();
    }
    if (!kept) kept = find(v);
    return kept;
  }

  std::uint64_t generation_ = ~std::uint64_t{0};
  const VarKind* kind_ = nullptr;
  float* number_ = nullptr;
  std::int32_t* integer_ = nullptr;
  std::string* string_ = nullptr;
  std::string* long_string_ = nullptr;
  std::int32_t* file_ = nullptr;
};

}  // namespace tarn::data
