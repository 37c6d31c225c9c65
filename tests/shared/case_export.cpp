/*
 * Writes the script a test runs, and its events when there are some, to numbered files in the
 * directory that TARN_CASE_DIR names. Without that variable, or outside a running test, it does
 * nothing.
 */
#include "case_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace tarn::test {

namespace {

// A file name of letters, digits, dots and dashes only.
std::string file_name_of(std::string name) {
  // Parameterised tests have slashes in their names, which would otherwise be read as directories.
  for (char& c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!keep) c = '-';
  }
  return name;
}

}  // namespace

void export_case(const std::string& script, const std::string& events) {
  const char* dir = std::getenv("TARN_CASE_DIR");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!dir || !*dir || !test) return;
  // Static, so the count goes on from call to call: the second script of Suite.Name goes to
  // Suite.Name-2.rvo.
  static std::map<std::string, int> scripts_of_test;
  const std::string test_name = std::string(test->test_suite_name()) + "." + test->name();
  const int number = ++scripts_of_test[test_name];
  const std::string base = std::string(dir) + "/" + file_name_of(test_name) + "-" + std::to_string(number);
  std::ofstream(base + ".rvo", std::ios::binary) << script;
  if (!events.empty()) std::ofstream(base + ".events", std::ios::binary) << events;
}

}  // namespace tarn::test
