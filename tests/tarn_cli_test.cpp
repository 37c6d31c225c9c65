// The tarn command line: arguments, exit statuses, output lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tarn_process.h"

namespace {

using tarn::test::Outcome;
using tarn::test::run_tarn;

// Gives each test a directory of its own, removed afterwards. write puts a file there and returns
// its full path, ready to be placed in a command line.
class TarnCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tarn::test::test_directory("tarn_cli_");
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // Binary, so that line ends reach tarn as the test wrote them. The unnamed stream closes at
    // the end of the statement, so the file is complete before tarn starts.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::filesystem::path dir_;
};

TEST_F(TarnCli, StopPrintsItsBoxAndExitsOne) {
  const auto script = write("s.rvo", "DEFNUM a\r\nMESSAGEBOX \"Hi\" & \"two  words\"\r\nSTOP\r\n");
  // Both streams arrive through one pipe, so the comparison below also fixes their order: the box
  // lines must be out before the failure line.
  const Outcome o = run_tarn("run " + script);
  // The box on standard output, then the failure named by file and line on standard error.
  EXPECT_EQ(o.output, "[Hi] two  words\n[Error] Message:Program STOP!,line: 3\n" + script + ":3: Message:Program STOP!\n");
  EXPECT_EQ(o.status, 1);
}

TEST_F(TarnCli, NormalEndExitsZero) {
  const auto script = write("ok.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  // Clicks and keys with no window to receive them are not an error, and a comment may follow an
  // event on its line.
  const auto events = write("ev.txt", "# events for a script without a window\nclick 100\nkey F5  # a comment\n");
  const Outcome o = run_tarn("run " + script + " --events " + events);
  EXPECT_EQ(o.output, "[a] b\n");
  EXPECT_EQ(o.status, 0);
}

TEST_F(TarnCli, UsageErrorsExitTwo) {
  // STOP shows an "[Error]" box when it runs, so the absence of that text below proves that bad
  // options and events are refused before the script starts.
  const auto script = write("ok.rvo", "STOP\n");
  const auto bad_events = write("bad.txt", "click 100\n\nfrobnicate 3\n");
  const auto bad_key = write("key.txt", "key F13\n");
  const auto bad_number = write("num.txt", "click x\n");
  // Read but not delivered yet: refused rather than dropped in silence.
  const auto typed = write("type.txt", "click 100\ntype 141 some text\n");
  const auto chosen = write("select.txt", "select 120 0 2\n");
  const auto checked = write("check.txt", "\ncheck 130 1\n");
  const struct {
    std::string args;
    std::string expected;  // a piece the message must hold
  } cases[] = {
      {"", "no command"},
      {"frob", "unknown command 'frob'"},
      {"run", "no script"},
      {"run " + (dir_ / "missing.rvo").string(), "missing.rvo: does not exist"},
      {"run " + dir_.string(), "is a directory"},
      {"run " + script + " --bogus", "unknown option '--bogus'"},
      {"run " + script + " --events", "needs a file name"},
      {"run " + script + " --events " + bad_events, "bad.txt:3: unknown event 'frobnicate'"},
      {"run " + script + " --events " + bad_key, "key.txt:1: unknown key name 'F13'"},
      {"run " + script + " --events " + bad_number, "num.txt:1: 'x' is not a whole number"},
      {"run " + script + " --events " + typed, "type.txt:2: 'type' is not supported yet"},
      {"run " + script + " --events " + chosen, "select.txt:1: 'select' is not supported yet"},
      {"run " + script + " --events " + checked, "check.txt:2: 'check' is not supported yet"},
  };
  for (const auto& c : cases) {
    const Outcome o = run_tarn(c.args);
    EXPECT_EQ(o.status, 2) << c.args;
    // Only a piece is looked for, since the messages also hold paths that change with each run.
    EXPECT_NE(o.output.find(c.expected), std::string::npos) << c.args << "\n" << o.output;
    EXPECT_EQ(o.output.find("[Error]"), std::string::npos) << "nothing runs: " << c.args;
  }
}

// The script itself ends normally, which alone would give status 0; the picture that cannot be
// made turns it into 2, and no file may be left at the path.
TEST_F(TarnCli, ScreenshotOfAScriptWithoutAWindowIsRefused) {
  const auto script = write("nowin.rvo", "DEFNUM a\n");
  const auto png = (dir_ / "x.png").string();
  const Outcome o = run_tarn("run " + script + " --screenshot " + png);
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("x.png: the script opened no window"), std::string::npos) << o.output;
  EXPECT_FALSE(std::filesystem::exists(png));
}

// Looks only for key words, so the help text can be reworded freely around them.
TEST_F(TarnCli, HelpDocumentsExitStatuses) {
  const Outcome o = run_tarn("--help");
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.output.find("Exit status"), std::string::npos);
  EXPECT_NE(o.output.find("--events"), std::string::npos);
}

}  // namespace
