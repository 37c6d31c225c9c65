// tarn run against a hostile or careless user: subroutines that cause their
// own events, outputs that name the standard streams, inputs that would
// block, and runs that must end in their time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "engine/run_state.h"
#include "run_command.h"
#include "tarn_process.h"
#include "test_directory.h"
#include "watchdog.h"

namespace tarn::test {
namespace {

class TarnRobust : public TestDirectory {
 protected:
  TarnRobust() : TestDirectory("tarn_robust_") {}
  std::string tarn() const { return TARN_BINARY; }
};

const std::string win = "WIN 0 0 300 200 WS_CAPTION \"r\"\n";

// A size subroutine that sets the size or the menu bar, after a resize to
// the size the window has, runs as often as the window system sends sizes,
// and the program ends normally.
TEST_F(TarnRobust, SizeSubroutinesThatResizeEndNormally) {
  struct Case {
    const char* name;
    std::string body;
    std::string events;
    int boxes;
  };
  const Case cases[] = {
      {"same size", "SETWINSIZE 0 0 300 200\n", "size 300 200\n", 1},
      {"another size", "SETWINSIZE 0 0 320 240\n", "size 300 200\nsize 300 200\n", 4},
      {"menu bar", "SETMENU bar\n", "size 300 200\n", 2},
  };
  for (const Case& c : cases) {
    const std::string script =
        write("size.rvo", win + "DEFINT bar file\nCREATEMENU bar\nCREATEPOPUPMENU file\nADDMENUITEM file 5 Open\n"
                                "ADDMENU bar 0 file &File\nWAIT\nSUBONSIZE\n" + c.body + "MESSAGEBOX \"s\" & \"size\"\nENDSUB\n");
    const std::string events = write("size.events", c.events);
    const Outcome o = run_tarn("run " + script + " --events " + events + " --timeout 20");
    std::string expected;
    for (int i = 0; i < c.boxes; ++i) expected += "[s] size\n";
    EXPECT_EQ(o.output, expected) << c.name;
    EXPECT_EQ(o.status, 0) << c.name;
  }
}

// A timer whose subroutine resizes, and a size subroutine that resizes
// again each time: every chain ends at its bound, is named, and the run ends.
TEST_F(TarnRobust, AChainOfHeldEventsEndsAtItsBound) {
  const std::string script = write(
      "chain.rvo", win + "DEFNUM w\nw = 300\nTIMERON 1000\nWAIT\nSUBTIMER\nw = w + 1\nSETWINSIZE 0 0 w 200\nENDSUB\n"
                         "SUBONSIZE\nw = w + 1\nSETWINSIZE 0 0 w 200\nENDSUB\n");
  const std::string events = write("chain.events", "timer\ntimer\n");
  const std::string state = path("state.json");
  const Outcome o = run_tarn("run " + script + " --events " + events + " --window-state " + state + " --timeout 20");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("2 events were dropped"), std::string::npos) << o.output;
  // Each tick: its own run, then 101 runs of the size subroutine.
  EXPECT_NE(read_bytes(state).find("\"client\": {\"width\": 498,"), std::string::npos) << read_bytes(state);
}

// An output that is standard output or standard error, by any name, is
// refused before the run: replacing it would lose the message-box lines,
// and a pipe cannot be replaced at all.
TEST_F(TarnRobust, OutputsThatAreTheStandardStreamsAreRefused) {
  const std::string script = write("box.rvo", win + "MESSAGEBOX \"t\" & \"result\"\n");
  const std::string out = path("out.txt");
  const std::string err = path("err.txt");
  const std::string status = path("status");
  struct Case {
    std::string option;
    bool piped;  // standard output a pipe, else the file out.txt
    const char* stream;
  };
  const Case cases[] = {
      {"--screenshot /dev/stdout", false, "standard output"},
      {"--window-state /dev/stdout", false, "standard output"},
      {"--window-state /proc/self/fd/1", false, "standard output"},
      {"--screenshot " + out, false, "standard output"},
      {"--screenshot /dev/stderr", false, "standard error"},
      {"--window-state " + err, false, "standard error"},
      {"--screenshot /dev/stdout", true, "standard output"},
      {"--screenshot /dev/fd/1", true, "standard output"},
  };
  for (const Case& c : cases) {
    write_bytes(out, "kept\n");
    const std::string command = "(" + tarn() + " run " + script + " " + c.option + (c.piped ? "" : " > " + out) +
                                " 2> " + err + "; echo $? > " + status + ")" + (c.piped ? " | cat > " + out : "");
    run_command(command);
    const std::string path_named = c.option.substr(c.option.find(' ') + 1);
    EXPECT_EQ(read_bytes(status), "2\n") << command;
    const std::string said = read_bytes(err);
    EXPECT_NE(said.find(path_named + ": is tarn's " + c.stream), std::string::npos) << command << "\n" << said;
    EXPECT_EQ(read_bytes(out).find("[t] result"), std::string::npos) << "refused before the run: " << command;
  }
}

// Drop-down k holds drop-down k - 1 twice, 24 levels deep: a pick searches
// each menu once, and the window state is written in its bound.
TEST_F(TarnRobust, MenusThatShareDropDownsStaySmall) {
  std::string head = "DEFINT bar p0";
  std::string body = "CREATEMENU bar\nCREATEPOPUPMENU p0\nADDMENUITEM p0 5 Open\n";
  for (int k = 1; k <= 24; ++k) {
    const std::string p = "p" + std::to_string(k);
    const std::string q = "p" + std::to_string(k - 1);
    head += "\nDEFINT " + p;
    body += "CREATEPOPUPMENU " + p + "\nADDMENU " + p + " 0 " + q + " &A\nADDMENU " + p + " 0 " + q + " &B\n";
  }
  const std::string script = write("menus.rvo", win + head + "\n" + body +
                                                    "ADDMENU bar 0 p24 &File\nSETMENU bar\nWAIT\nSUBMENUID 5\n"
                                                    "MESSAGEBOX \"m\" & \"five\"\nENDSUB\n");
  const std::string events = write("menus.events", "menu 5\nmenu 6\n");
  const std::string state = path("state.json");
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = run_tarn("run " + script + " --events " + events + " --window-state " + state + " --timeout 20");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(o.output, "[m] five\ntarn: " + events + ":2: the window's menu bar has no item 6, skipped\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_LT(std::filesystem::file_size(state), std::uintmax_t{8} << 20) << "at most as many entries as menus hold";
}

// A FIFO, a directory or a device is no picture, and its load returns at once.
TEST_F(TarnRobust, ImagesThatAreNoRegularFilesLoadNothingAtOnce) {
  ASSERT_EQ(::mkfifo(path("pipe.png").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.png");
  for (const std::string name : {"pipe.png", "folder.png", "/dev/zero"}) {
    const std::string script =
        write("img.rvo", win + "DEFNUM img\nDEFSTR f$\nLET f$ = \"" + name +
                             "\"\nLOADIMAGE@STARTPATH img <BITMAP> f$\nIF img = 0 THEN MESSAGEBOX \"i\" & \"none\"\n");
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = run_tarn("run " + script + " --timeout 10");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << name;
    EXPECT_EQ(o.output, "[i] none\n") << name;
    EXPECT_EQ(o.status, 0) << name;
  }
}

// The stop before the next line cannot end a statement that never returns:
// the watchdog ends the process itself a little later, with the timeout's
// message and status.
TEST(WatchdogDeathTest, AStatementThatNeverEndsIsEndedAnyway) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        engine::RunState run;
        tool::Watchdog watchdog(run, 0.05, [] { std::fputs("stopped inside a statement\n", stderr); });
        for (;;) ::pause();
      },
      ::testing::ExitedWithCode(tool::exit_timeout), "stopped inside a statement");
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

// A flood of inputs that reach nothing names the first ones and counts the
// rest; a timeout past its bound names the bound.
TEST_F(TarnRobust, SkippedInputsAreCappedAndTheTimeoutNamesItsBound) {
  const std::string script = write("none.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  std::string flood;
  for (int i = 0; i < 250; ++i) flood += "click 100\n";
  const std::string events = write("flood.events", flood);
  const Outcome o = run_tarn("run " + script + " --events " + events);
  EXPECT_EQ(o.status, 0);
  std::size_t named = 0;
  for (std::size_t at = o.output.find(", skipped\n"); at != std::string::npos; at = o.output.find(", skipped\n", at + 1)) {
    ++named;
  }
  EXPECT_EQ(named, tool::skipped_inputs_named);
  EXPECT_NE(o.output.find("flood.events:100: no window"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("flood.events: 150 more inputs were skipped (250 in all"), std::string::npos) << o.output;

  const Outcome big = run_tarn("run " + script + " --timeout 1e9");
  EXPECT_EQ(big.status, 2);
  EXPECT_NE(big.output.find("--timeout needs a number of seconds above 0 and at most 31622400 (a year), not '1e9'"),
            std::string::npos)
      << big.output;
  EXPECT_EQ(run_tarn("run " + script + " --timeout 31622400").status, 0);
}

}  // namespace
}  // namespace tarn::test
