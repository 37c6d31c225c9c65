// The file statements on real files in a fresh folder per case, on whichever
// layer the driver gives: the same rows natively and under Wine.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/variables.h"
#include "file_cases.h"
#include "shared_harness.h"
#include "data/data_state.h"

namespace tarn::test {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in FileCase's own
// namespace; a failing row then shows its name instead of a dump of the struct.
inline void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

namespace {

namespace fs = std::filesystem;

class FileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCases, Run) {
  const FileCase& c = GetParam();
  Session s;
  // File names are appended to dir directly, so it has to end in a separator.
  const std::string dir = s.driver->scratch_directory();
  for (const auto& f : c.before) ASSERT_TRUE(write_bytes(dir + f.name, f.text)) << f.name;
  for (const auto& v : c.strings) {
    data::vars(s.machine).declare(data::VarKind::string, v.name);
    // "{dir}" is replaced in these values alone; the script and the expected boxes are used as
    // written, so a row reaches its folder through a string variable.
    data::store_string(s.machine, v.name, in_folder(v.text, dir));
  }
  s.run(c.script);
  EXPECT_EQ(s.box_lines(), c.boxes);
  EXPECT_EQ(s.exit_status(), c.exit);
  for (const auto& f : c.after) {
    // Checked apart from the contents, so a row that expects an empty file also proves the file is
    // there.
    EXPECT_TRUE(fs::exists(dir + f.name)) << f.name;
    EXPECT_EQ(read_bytes(dir + f.name), f.text) << f.name;
  }
  for (const auto& name : c.absent) EXPECT_FALSE(fs::exists(dir + name)) << name;
  for (const auto& v : c.values) {
    const auto kind = data::vars(s.machine).kind_of(v.name);
    // Both ASSERTs guard a dereference: of the optional kind here, of the value pointer below.
    ASSERT_TRUE(kind.has_value()) << v.name;
    const std::string* value =
        *kind == data::VarKind::string ? data::vars(s.machine).string(v.name) : data::vars(s.machine).long_string(v.name);
    ASSERT_NE(value, nullptr) << v.name;
    EXPECT_EQ(*value, v.text) << v.name;
  }
  // The error_code overload does not throw, so a folder that can't be deleted does not fail the
  // case.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

// Each group has its own prefix, as in Writing/FileCases.Run, so a test filter can run one group
// alone.
INSTANTIATE_TEST_SUITE_P(Writing, FileCases, ::testing::ValuesIn(file_writing_cases()), case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Reading, FileCases, ::testing::ValuesIn(file_reading_cases()), case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Sharing, FileCases, ::testing::ValuesIn(file_sharing_cases()), case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(OpenAtTheEnd, FileCases, ::testing::ValuesIn(file_ending_cases()), case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Messages, FileCases, ::testing::ValuesIn(file_message_cases()), case_name<::testing::TestParamInfo<FileCase>>);

}  // namespace
}  // namespace tarn::test
