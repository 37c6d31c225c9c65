// How the argument words of the list, scroll-bar and list-view statements
// become control ids, indexes and sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::events {

// A literal is always truncated; a number variable is truncated or rounded
// (halves to even) as the statement and word say.
enum class VarRule { truncate, round };

// The integer a number word gives. A name that no number variable has, and a
// word that yields no number at all (empty, or another first character), are
// reported as not_found followed by the word in apostrophes; then nullopt.
std::optional<std::int32_t> integer_word(Machine& m, std::string_view word, VarRule rule,
                                         std::string_view not_found);

// The text of the string variable named by word, or a reported failure
// not_found'word' (then nullptr).
const std::string* string_word(Machine& m, std::string_view word, std::string_view not_found);

// Stores into the variable named by word, or reports not_found'word'.
bool store_number_word(Machine& m, std::string_view word, double value, std::string_view not_found);
bool store_string_word(Machine& m, std::string_view word, std::string_view text, std::string_view not_found);

// The statement ended well: the run goes on.
void succeed(Machine& m);

}  // namespace tarn::events
