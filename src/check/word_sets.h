// The fixed words a statement's arguments take (style, kind and key words),
// read from the tables the statements themselves use.
#pragma once

#include <string_view>
#include <vector>

namespace tarn::check {

// The style words word k of a statement accepts, exactly as written; type
// is WCONTROL's type word (any case) where the styles depend on it. Empty
// when the statement has no fixed style words.
std::vector<std::string_view> style_words(std::string_view keyword, std::string_view type = {});

// WCONTROL's type words, upper case.
std::vector<std::string_view> control_kind_words();

// The key names a SUBKEYDOWN line binds, with their brackets, upper case.
std::vector<std::string_view> key_words();

// The twelve binding keywords, upper case.
std::vector<std::string_view> binding_keywords();

// The names of the expression's functions, upper case.
std::vector<std::string_view> function_names();

}  // namespace tarn::check
