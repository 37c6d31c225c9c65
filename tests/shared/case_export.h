// The script cases of the tests as files, for running them through tarn run
// on both layers (tests/wine/compare_layers.py): with TARN_CASE_DIR set,
// every script a test runs is written there as NAME.rvo, with its user's
// input as NAME.events, NAME being the test's name and the script's number
// in it.
#pragma once

#include <string>

namespace tarn::test {

void export_case(const std::string& script, const std::string& events);

}  // namespace tarn::test
