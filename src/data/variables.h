// The store of declared variables: five kinds, all global.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/name_map.h"

namespace tarn {
struct Machine;
}

namespace tarn::data {

enum class VarKind : std::int32_t { number = 1, string = 2, file = 3, long_string = 4, integer = 5 };

constexpr std::size_t string_field = 254;
constexpr std::size_t long_string_field = 32765;

using engine::NameHash;
using engine::NameMap;

// A declaration appends zero-filled records, reading takes the newest record of
// a name and writing updates all of them. Only the newest record can ever be
// read, so one entry per name and kind holds everything observable: declaring
// again resets it, writing sets it. Element addresses stay valid until clear().
class VariableStore {
 public:
  void declare(VarKind kind, std::string_view name);
  std::optional<VarKind> kind_of(std::string_view name) const;
  // The kind entry itself; like the value addresses it stays valid until clear().
  const VarKind* kind_entry(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
  }

  float* number(std::string_view name) { return find(numbers_, name); }
  std::int32_t* integer(std::string_view name) { return find(integers_, name); }
  std::string* string(std::string_view name) { return find(strings_, name); }
  std::string* long_string(std::string_view name) { return find(long_strings_, name); }
  std::int32_t* file(std::string_view name) { return find(files_, name); }

  void clear();
  // Bumped by clear(): callers that keep element addresses check it.
  std::uint64_t generation() const { return generation_; }

 private:
  template <class T>
  static T* find(NameMap<T>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
  }

  NameMap<VarKind> kinds_;
  NameMap<float> numbers_;
  NameMap<std::int32_t> integers_;
  NameMap<std::string> strings_;
  NameMap<std::string> long_strings_;
  NameMap<std::int32_t> files_;
  std::uint64_t generation_ = 0;
};

// The lookups statements use. Each sets the error flag on entry and clears it
// when the name is found, so a failed lookup leaves the flag set and shows
// nothing; the caller decides whether to report.
const float* find_number(Machine& m, std::string_view name);
bool store_number(Machine& m, std::string_view name, double value);
const std::int32_t* find_integer(Machine& m, std::string_view name);
bool store_integer(Machine& m, std::string_view name, std::int32_t value);
const std::string* find_string(Machine& m, std::string_view name);
bool store_string(Machine& m, std::string_view name, std::string_view text);
const std::string* find_long_string(Machine& m, std::string_view name);
bool store_long_string(Machine& m, std::string_view name, std::string_view text);
std::optional<VarKind> kind_of(Machine& m, std::string_view name);

// The text of the string variable named by word, or a reported failure
// "Error:String Variable Not Found!'name'" (then nullptr).
const std::string* string_argument(Machine& m, std::string_view word);

}  // namespace tarn::data
