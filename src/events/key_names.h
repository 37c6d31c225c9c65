// The key names a script can bind, and their virtual-key codes.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tarn::events {

struct KeyName {
  std::string_view name;  // with its angle brackets, upper case
  int virtual_key;
};

std::span<const KeyName> key_names();

// The code of a key name such as "<F5>" in any letter case.
std::optional<int> virtual_key_of(std::string_view name);

}  // namespace tarn::events
