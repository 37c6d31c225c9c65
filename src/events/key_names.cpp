/*
 * Translates between key names and virtual-key codes by searching one constant table from the
 * front. Both searches yield a row's index, and scan_keys uses that index as the place of the
 * key's binding in EventBindings::keys, so a name and its code lead to the same entry.
 */
#include "events/key_names.h"

#include <array>

#include "engine/line_source.h"

namespace tarn::events {

namespace {
// The row count must equal key_name_count: more rows do not compile, and fewer would leave rows at
// the end with an empty name and code 0.
constexpr std::array<KeyName, key_name_count> table{{
    {"<LEFT>", 37}, {"<RIGHT>", 39}, {"<UP>", 38},     {"<DOWN>", 40},     {"<ESC>", 27},
    {"<BACKSPACE>", 8}, {"<TAB>", 9}, {"<ENTER>", 13}, {"<CAPSLOCK>", 20}, {"<SHIFT>", 16},
    {"<CTRL>", 17}, {"<ALT>", 18},  {"<SPACE>", 32},
    {"<F1>", 112},  {"<F2>", 113},  {"<F3>", 114},     {"<F4>", 115},      {"<F5>", 116},
    {"<F6>", 117},  {"<F7>", 118},  {"<F8>", 119},     {"<F9>", 120},      {"<F10>", 121},
    {"<F11>", 122}, {"<F12>", 123},
    {"<N0>", 48},   {"<N1>", 49},   {"<N2>", 50},      {"<N3>", 51},       {"<N4>", 52},
    {"<N5>", 53},   {"<N6>", 54},   {"<N7>", 55},      {"<N8>", 56},       {"<N9>", 57},
    {"<A>", 65}, {"<B>", 66}, {"<C>", 67}, {"<D>", 68}, {"<E>", 69}, {"<F>", 70}, {"<G>", 71},
    {"<H>", 72}, {"<I>", 73}, {"<J>", 74}, {"<K>", 75}, {"<L>", 76}, {"<M>", 77}, {"<N>", 78},
    {"<O>", 79}, {"<P>", 80}, {"<Q>", 81}, {"<R>", 82}, {"<S>", 83}, {"<T>", 84}, {"<U>", 85},
    {"<V>", 86}, {"<W>", 87}, {"<X>", 88}, {"<Y>", 89}, {"<Z>", 90},
}};
}  // namespace

std::span<const KeyName> key_names() { return table; }

// "<esc>" matches the fifth row and gives 4.
std::optional<int> key_index_of(std::string_view name) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (engine::equals_upper(name, table[i].name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Each code belongs to one name at most, so the first match is the only one.
std::optional<int> key_index_of_code(int virtual_key) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].virtual_key == virtual_key) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Goes through the index: "<f5>" is at 17, whose row holds 116. An unknown name gives nullopt,
// never a code of 0.
std::optional<int> virtual_key_of(std::string_view name) {
  const auto i = key_index_of(name);
  if (!i) return std::nullopt;
  return table[static_cast<std::size_t>(*i)].virtual_key;
}

}  // namespace tarn::events
