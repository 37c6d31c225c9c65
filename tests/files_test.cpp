// The file statements on the headless layer, on real files in a fresh folder
// per test.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/variables.h"
#include "file_cases.h"
#include "script_harness.h"

namespace tarn::test {

// This stands outside the unnamed namespace, next to FileCase, so that GoogleTest's lookup finds
// it and shows the case's name in failures.
inline void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a caller that must tell missing from
// empty has to check existence as well.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before a script opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

class FileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "tarn_files_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards. A failure
    // here keeps the test body from running.
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    // With an error_code, a failed removal does not throw out of the clean-up.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string folder() const { return dir_.string() + "/"; }

  // Has to run before the script, which uses these names without declaring them. Each name is
  // declared as a string first and then given its text with the test's folder filled in.
  void prepare(ScriptRun& run, const std::vector<NamedText>& strings) const {
    for (const auto& s : strings) {
      run.machine.vars.declare(data::VarKind::string, s.name);
      data::store_string(run.machine, s.name, in_folder(s.text, folder()));
    }
  }

  void check(const FileCase& c) {
    for (const auto& f : c.before) write_bytes(dir_ / f.name, f.text);
    // The run lives until the end of the method because the variables are read from its machine
    // after the script has ended.
    ScriptRun run;
    prepare(run, c.strings);
    const ScriptResult r = run.run(c.script);
    EXPECT_EQ(r.boxes, c.boxes);
    EXPECT_EQ(r.exit, c.exit);
    for (const auto& f : c.after) {
      EXPECT_TRUE(fs::exists(dir_ / f.name)) << f.name;
      EXPECT_EQ(read_bytes(dir_ / f.name), f.text) << f.name;
    }
    for (const auto& name : c.absent) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const auto& v : c.values) {
      // The variable's kind decides which lookup is used, since short and long strings have
      // separate ones. The assertions stop the check before an empty kind or a null pointer is
      // dereferenced.
      const auto kind = run.machine.vars.kind_of(v.name);
      ASSERT_TRUE(kind.has_value()) << v.name;
      const std::string* value = *kind == data::VarKind::string ? run.machine.vars.string(v.name)
                                                                : run.machine.vars.long_string(v.name);
      ASSERT_NE(value, nullptr) << v.name;
      EXPECT_EQ(*value, v.text) << v.name;
    }
  }

  fs::path dir_;
};

class FileCases : public FileFolder, public ::testing::WithParamInterface<FileCase> {};
TEST_P(FileCases, Run) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Writing, FileCases, ::testing::ValuesIn(file_writing_cases()),
                         case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Reading, FileCases, ::testing::ValuesIn(file_reading_cases()),
                         case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Sharing, FileCases, ::testing::ValuesIn(file_sharing_cases()),
                         case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(OpenAtTheEnd, FileCases, ::testing::ValuesIn(file_ending_cases()),
                         case_name<::testing::TestParamInfo<FileCase>>);
INSTANTIATE_TEST_SUITE_P(Messages, FileCases, ::testing::ValuesIn(file_message_cases()),
                         case_name<::testing::TestParamInfo<FileCase>>);

// Closing the script window ends the program with the file still open.
TEST_F(FileFolder, WindowClosedWithAFileOpen) {
  ScriptRun run;
  prepare(run, {{"out$", "{dir}out.txt"}, {"a$", "a"}});
  // The second text is the events script: its close ends the WAIT, and no statement closes the
  // file. The bytes are read while `run` still exists, so they must have reached the disk when the
  // program ended and not only when the run is destroyed.
  const ScriptResult r =
      run.run("DEFFILE f\nOPENFILE f <WRITE> out$\nWRITEFILE f a$\nWIN 0 0 200 100 WS_CAPTION\nWAIT", "close\n");
  EXPECT_EQ(r.exit, 0);
  EXPECT_FALSE(run.machine.run.script_window_open);
  EXPECT_EQ(read_bytes(dir_ / "out.txt"), "a\r\n");
}

}  // namespace
}  // namespace tarn::test
