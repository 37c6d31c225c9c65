// The key names a script can bind, and their virtual-key codes.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tarn::events {

constexpr int key_name_count = 61;

struct KeyName {
  std::string_view name;  // with its angle brackets, upper case
  int virtual_key;
};

std::span<const KeyName> key_names();

// The place in key_names() of a name such as "<F5>" in any letter case.
std::optional<int> key_index_of(std::string_view name);
// The place of the name a virtual-key code has; none for codes without one.
std::optional<int> key_index_of_code(int virtual_key);

// The code of a key name such as "<F5>" in any letter case.
std::optional<int> virtual_key_of(std::string_view name);

}  // namespace tarn::events
