// Every row of the script tables also goes through the checker: a row that
// runs clean (no failure box, exit 0) must get no error from it, unless the
// list in check_cases.cpp names the row and the code, because the row runs a
// mistake on purpose to show what the runner does with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn::test {

// prelude: lines the row's variables are declared by when its table sets
// them from outside the script; findings on them do not count.
void check_clean_case(std::string_view name, const std::string& script, const std::vector<std::string>& boxes,
                      int exit, const std::string& prelude = "");

}  // namespace tarn::test
