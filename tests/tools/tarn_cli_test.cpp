// The tarn command line: arguments, exit statuses, output lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tarn_process.h"

namespace {

using tarn::test::Outcome;
using tarn::test::run_tarn;

class TarnCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tarn::test::test_directory("tarn_cli_");
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::filesystem::path dir_;
};

TEST_F(TarnCli, StopPrintsItsBoxAndExitsOne) {
  const auto script = write("s.rvo", "DEFNUM a\r\nMESSAGEBOX \"Hi\" & \"two  words\"\r\nSTOP\r\n");
  const Outcome o = run_tarn("run " + script);
  // The box on standard output, then the failure named by file and line on standard error.
  EXPECT_EQ(o.output, "[Hi] two  words\n[Error] Message:Program STOP!,line: 3\n" + script + ":3: Message:Program STOP!\n");
  EXPECT_EQ(o.status, 1);
}

// The real window system on Linux is tarn.exe under Wine; without Wine the
// run says so and does not start.
TEST_F(TarnCli, RealLayerWithoutWineIsAUsageError) {
  const auto script = write("s.rvo", "MESSAGEBOX \"Hi\" & \"there\"\r\n");
  const Outcome o = tarn::test::run_command("PATH=/nonexistent " + std::string(TARN_BINARY) + " run " + script +
                                            " --layer win32 2>&1");
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("--layer win32 runs tarn.exe under Wine on Linux, and Wine was not found"),
            std::string::npos)
      << o.output;
  EXPECT_EQ(o.output.find("[Hi]"), std::string::npos) << "the script ran: " << o.output;
}

// On Linux the real layer is the tarn.exe installed with tarn, started by
// Wine with every option passed on as the user gave it, the pictures too.
TEST_F(TarnCli, RealLayerRunsTheInstalledTarnExeWithPathsWineReaches) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "usr" / "bin");
  fs::create_directories(dir_ / "usr" / "share" / "tarn");
  fs::create_directories(dir_ / "pictures");
  const std::string tool = (dir_ / "usr" / "bin" / "tarn").string();
  fs::copy_file(TARN_BINARY, tool);
  const std::string exe = write("usr/share/tarn/tarn.exe", "");
  // A stand-in for Wine that prints what it was asked to run.
  const std::string wine = write("usr/bin/wine", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done\n");
  fs::permissions(wine, fs::perms::owner_all);
  const std::string pictures = TARN_SOURCE_DIR "/tests/shared/images";
  fs::copy_file(pictures + "/picture.png", dir_ / "pictures" / "a.png");
  const auto script = write("s.rvo", "WAIT\r\n");
  write("rel.events", "close\n");
  const Outcome o = tarn::test::run_command(
      "cd '" + dir_.string() + "' && PATH='" + (dir_ / "usr" / "bin").string() + ":/usr/bin:/bin' DISPLAY=:0 WINEPREFIX=/none " +
      tool + " run " + script + " --layer win32 --events rel.events --screenshot " + (dir_ / "w.png").string() +
      " --image Sky=" + pictures + "/picture.png --images pictures 2>&1");
  EXPECT_EQ(o.output, exe + "\nrun\n--layer\nwin32\n--events\nrel.events\n--screenshot\n" + (dir_ / "w.png").string() +
                          "\n--image\nSky=" + pictures + "/picture.png\n--images\npictures\n--\n" + script + "\n");
  EXPECT_EQ(o.status, 0);
}

TEST_F(TarnCli, NormalEndExitsZero) {
  const auto script = write("ok.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  const auto events = write("ev.txt", "# events for a script without a window\nclick 100\nkey F5  # a comment\n");
  const Outcome o = run_tarn("run " + script + " --events " + events);
  // Input that can reach nothing is named and skipped; the run still ends well.
  EXPECT_EQ(o.output, "[a] b\ntarn: " + events + ":2: no window is open to take it, skipped\ntarn: " + events +
                          ":3: no window is open to take it, skipped\n");
  EXPECT_EQ(o.status, 0);
}

// The runner's host window saves a script with one zero byte behind its text.
TEST_F(TarnCli, RunsAScriptAsTheHostWindowSavesIt) {
  const auto script = write("saved.rvo", std::string("MESSAGEBOX \"a\" & \"b\"\r\nWAIT\r\n\0", 29));
  const Outcome o = run_tarn("run " + script);
  EXPECT_EQ(o.output, "[a] b\n");
  EXPECT_EQ(o.status, 0);
}

TEST_F(TarnCli, UsageErrorsExitTwo) {
  const auto script = write("ok.rvo", "STOP\n");
  const auto events = write("ev.txt", "close\n");
  const auto bad_events = write("bad.txt", "click 100\n\nfrobnicate 3\n");
  const auto bad_key = write("key.txt", "key F13\n");
  const auto bad_number = write("num.txt", "click x\n");
  const auto wide_number = write("wide.txt", "timer\r\nclick 4294967296\r\n");
  const auto control_byte = write("ctl.txt", "fr\x01ob 1\n");
  const auto zero_byte = write("zero.rvo", std::string("WAIT\0STOP", 9));
  const auto two_zeros = write("zeros.rvo", std::string("WAIT\0\0", 6));
  const auto too_long = write("long.rvo", std::string(32000, 'x') + std::string(400, '\n'));
  const auto too_big = write("big.rvo", std::string(40000, 'x'));
  const auto fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Larger than an events file may be, without writing its bytes.
  const auto huge = (dir_ / "huge.txt").string();
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, 65u << 20);
  const auto png = (dir_ / "a.png").string();
  // Read but not delivered yet: refused rather than dropped in silence.
  const auto typed = write("type.txt", "click 100\ntype x1 some text\n");
  const auto chosen = write("select.txt", "select 120\n");
  const auto checked = write("check.txt", "\ncheck 130 2\n");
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
      {"run " + script + " --layer wine", "option --layer needs headless or win32, not 'wine'"},
      {"run " + script + " --events", "needs a file name"},
      {"run " + script + " --events ''", "option --events needs a file name, not an empty one"},
      {"run " + script + " --screenshot=", "option --screenshot needs a file name, not an empty one"},
      {"run -- --events", "--events: does not exist"},
      {"run " + script + " --events " + bad_events, "bad.txt:3: unknown event 'frobnicate'"},
      {"run " + script + " --events " + bad_key, "key.txt:1: unknown key name 'F13'"},
      {"run " + script + " --events " + bad_number, "num.txt:1: 'x' is not a whole number"},
      {"run " + script + " --events " + wide_number, "wide.txt:2: '4294967296' is out of range"},
      {"run " + script + " --events " + control_byte, "ctl.txt:1: unknown event 'fr\\x01ob'"},
      // The script is refused as tarn build refuses it, with the same words.
      {"run " + zero_byte, "zero.rvo: holds a zero byte at offset 4, where the runner would end the script"},
      {"run " + two_zeros, "zeros.rvo: holds a zero byte at offset 4"},
      {"run " + too_long, "long.rvo: has 32800 characters with CR LF line ends; the runner holds 32767"},
      {"run " + too_big, "big.rvo: has more than 32768 bytes, the most tarn reads of a script"},
      // Only regular files are read: nothing blocks, nothing fills memory.
      {"run " + fifo, "fifo: is not a regular file (it is a FIFO)"},
      {"run /dev/zero", "/dev/zero: is not a regular file (it is a character device)"},
      {"run " + script + " --events " + fifo, "fifo: is not a regular file (it is a FIFO)"},
      {"run " + script + " --events " + huge, "huge.txt: has more than 67108864 bytes, the most tarn reads of an events file"},
      // No output may replace an input or another output, or be a FIFO.
      {"run " + script + " --screenshot " + script, "ok.rvo: is the script itself; choose another --screenshot file"},
      {"run " + script + " --events " + events + " --window-state " + events,
       "ev.txt: is the events file itself; choose another --window-state file"},
      {"run " + script + " --screenshot " + png + " --window-state " + png, "is given as both --screenshot and --window-state"},
      {"run " + script + " --screenshot " + fifo, "fifo: cannot be written (it is a FIFO, not a regular file)"},
      {"run " + script + " --events " + typed, "type.txt:2: 'type' takes a control id and a text"},
      {"run " + script + " --events " + chosen, "select.txt:1: 'select' takes at least 2 numbers"},
      {"run " + script + " --events " + checked, "check.txt:2: 'check' takes 0 or 1 as its state"},
  };
  for (const auto& c : cases) {
    const Outcome o = run_tarn(c.args);
    EXPECT_EQ(o.status, 2) << c.args;
    EXPECT_NE(o.output.find(c.expected), std::string::npos) << c.args << "\n" << o.output;
    EXPECT_EQ(o.output.find("[Error]"), std::string::npos) << "nothing runs: " << c.args;
  }
}

TEST_F(TarnCli, OptionFormsAndEventsFileLineEnds) {
  const auto script = write("ok.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  // Written by an editor that starts with a byte-order mark and ends lines with CR.
  const auto events = write("ev.txt", "\xEF\xBB\xBF" "click 100\rkey F5\rtimer\r\nclose");
  for (const std::string& args : {"run " + script + " --events " + events, "run --events=" + events + " " + script,
                                  "run --events " + events + " -- " + script}) {
    const Outcome o = run_tarn(args);
    // Without a window each input is skipped, named by its line.
    std::string expected = "[a] b\n";
    for (int line = 1; line <= 4; ++line) {
      expected += "tarn: " + events + ":" + std::to_string(line) + ": no window is open to take it, skipped\n";
    }
    EXPECT_EQ(o.output, expected) << args;
    EXPECT_EQ(o.status, 0) << args;
  }
}

// A write the disk takes only in part leaves no half line behind, and the
// run is not a success. A file size limit of 4 KB (8 blocks of 512 bytes)
// stands in for a full disk.
TEST_F(TarnCli, AFullDiskLosesNoLineUnnoticed) {
  const auto out = (dir_ / "out.txt").string();
  const auto script = write("w.rvo", "DEFFILE f\nDEFSTR name$ a$\nDEFNUM i\nLET name$ = \"" + out +
                                         "\"\nLET a$ = \"line of the file\"\nOPENFILE f <WRITE> name$\n"
                                         "FOR i = 1 TO 1000\nWRITEFILE f a$\nNEXT i\nCLOSEFILE f\n");
  const auto err = (dir_ / "err.txt").string();
  const std::string command =
      "ulimit -f 8; trap '' XFSZ; " + std::string(TARN_BINARY) + " run " + script + " >/dev/null 2>" + err;
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
  std::ifstream said_in(err);
  const std::string said((std::istreambuf_iterator<char>(said_in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(said, "tarn: " + out + ": a line the script wrote could not be written whole (is the disk full?); "
                  "it was left out\n");
  std::ifstream file_in(out, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file_in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.size(), 4096u / 18 * 18) << "the lines that fit, whole";
  EXPECT_TRUE(bytes.ends_with("file\r\n"));
}

// A runaway script ends in time with its own status, naming where it was.
TEST_F(TarnCli, TimeoutStopsARunawayScript) {
  // About 4.6e18 passes: no machine finishes it.
  const auto loop = write("loop.rvo", "DEFNUM i j\nFOR i = 0 TO 2147483646\nFOR j = 0 TO 2147483646\nNEXT j\nNEXT i\n");
  const auto quick = write("quick.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  EXPECT_EQ(run_tarn("run " + loop + " --timeout 0.2").output,
            loop + ":4: stopped: still running after 0.2 seconds (--timeout)\n");
  EXPECT_EQ(run_tarn("run " + loop + " --timeout=0.2").status, 3);
  const Outcome q = run_tarn("run " + quick + " --timeout 30");
  EXPECT_EQ(q.output, "[a] b\n");
  EXPECT_EQ(q.status, 0);
  for (const char* bad : {"0", "-1", "x", "1e9", "nan"}) {
    const Outcome o = run_tarn("run " + quick + " --timeout " + bad);
    EXPECT_EQ(o.status, 2) << bad;
    EXPECT_NE(o.output.find("option --timeout needs a number of seconds above 0"), std::string::npos) << o.output;
  }
}

// The inputs of a long events file are read as they are delivered, not held
// all at once: a million lines run in an address space of 150 MB.
TEST_F(TarnCli, AMillionTimerLinesRunInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
  const auto script = write("w.rvo", "WIN 0 0 100 100 WS_POPUP \"t\"\nWAIT\n");
  std::string lines;
  for (int i = 0; i < 1000000; ++i) lines += "timer\n";
  const auto events = write("timers.txt", lines);
  const std::string command = "ulimit -v 150000; " + std::string(TARN_BINARY) + " run " + script + " --events " +
                              events + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
}

// READSTRING reads past a string's 254 characters without keeping the rest:
// a 50 MB line reads in an address space of 60 MB, and the next line follows.
TEST_F(TarnCli, AHugeLineIsReadWithoutBeingHeld) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
  const auto data = write("big.txt", std::string(50u << 20, 'x') + "\r\nnext\r\n");
  const auto script = write("r.rvo", "DEFFILE f\nDEFSTR name$ s$\nLET name$ = \"" + data +
                                         "\"\nOPENFILE f <READ> name$\nREADSTRING f s$\nMESSAGEBOX \"1\" & s$\n"
                                         "READSTRING f s$\nMESSAGEBOX \"2\" & s$\n");
  const auto out = (dir_ / "out.txt").string();
  const std::string command = "ulimit -v 60000; " + std::string(TARN_BINARY) + " run " + script + " >" + out;
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
  std::ifstream in(out);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(said, "[1] " + std::string(254, 'x') + "\n[2] next\n");
}

TEST_F(TarnCli, ControlBytesOfAScriptAreEscapedOnStandardError) {
  const auto script = write("c.rvo", "DEFSTR s$\nLET s$ = q\x1B[31m$\n");
  const Outcome o = run_tarn("run " + script);
  EXPECT_NE(o.output.find(script + ":2: Error:String Variable not found!'q\\x1B[31m$' (tarn check: 'q\\x1B[31m$' is not declared"),
            std::string::npos)
      << o.output;
  EXPECT_EQ(o.status, 1);
}

// Lost message-box lines are a failure, never a quiet success.
TEST_F(TarnCli, StandardOutputThatCannotBeWrittenFails) {
  const auto script = write("ok.rvo", "MESSAGEBOX \"a\" & \"b\"\n");
  const auto err = (dir_ / "err.txt").string();
  for (const char* stdout_to : {">/dev/full", ">&-"}) {
    const std::string command = std::string(TARN_BINARY) + " run " + script + " " + stdout_to + " 2>" + err;
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1) << stdout_to;
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said, "tarn: standard output cannot be written; message-box lines were lost\n") << stdout_to;
  }
}

TEST_F(TarnCli, ScreenshotOfAScriptWithoutAWindowIsRefused) {
  const auto script = write("nowin.rvo", "DEFNUM a\n");
  const auto png = (dir_ / "x.png").string();
  const Outcome o = run_tarn("run " + script + " --screenshot " + png);
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("x.png: the script opened no window"), std::string::npos) << o.output;
  EXPECT_FALSE(std::filesystem::exists(png));

  // A script that failed before it opened a window: its failure is the status.
  const auto failing = write("fails.rvo", "STOP\n");
  const Outcome f = run_tarn("run " + failing + " --screenshot " + png);
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.output.find("x.png: the script opened no window"), std::string::npos) << f.output;
}

TEST_F(TarnCli, ScreenshotReplacesAFileKeepingItsMode) {
  const auto script = write("win.rvo", "WIN 0 0 100 80 WS_POPUP \"p\"\nWAIT\n");
  const auto png = write("shot.png", "old");
  std::filesystem::permissions(png, std::filesystem::perms(0600));
  const Outcome o = run_tarn("run " + script + " --screenshot " + png);
  EXPECT_EQ(o.status, 0) << o.output;
  std::ifstream in(png, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(std::filesystem::status(png).permissions(), std::filesystem::perms(0600));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 2u) << "the script and the picture, nothing left aside";
}

TEST_F(TarnCli, HelpDocumentsExitStatuses) {
  const Outcome o = run_tarn("--help");
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.output.find("Exit status"), std::string::npos);
  EXPECT_NE(o.output.find("--events"), std::string::npos);
}

// The failure line names what the message box does not: the mistyped word.
TEST_F(TarnCli, AFailureLineCarriesTheCheckersHint) {
  const auto script = write("typo.rvo", "DEFNUM n\nMESAGEBOX \"a\" & \"b\"\n");
  const Outcome o = run_tarn("run " + script);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("[Error] Error(LWNP):Wrong number of parametars!,line: 2\n"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find(script + ":2: Error(LWNP):Wrong number of parametars! (tarn check: 'MESAGEBOX' is no statement "
                                   "(did you mean MESSAGEBOX?)"),
            std::string::npos)
      << o.output;
}


// A mistake made on another line is named where the runner meets it: a
// subroutine without ENDSUB fails at the next binding line.
TEST_F(TarnCli, AFailureLineNamesAMistakeOfAnotherLine) {
  const auto script = write("endsub.rvo",
                            "WIN 0 0 200 100 WS_CAPTION \"t\"\nwControl Wbutton 1 1 50 20 SYS_TYPE 100\nWAIT\n"
                            "SUBID 100\nMESSAGEBOX \"a\" & \"b\"\nSUBID 101\nENDSUB\n");
  const auto events = write("endsub.events", "click 100\n");
  const Outcome o = run_tarn("run " + script + " --events " + events);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find(script + ":6: Error(LWNP):Wrong number of parametars! (tarn check: this event subroutine has no "
                                   "ENDSUB: its run goes on into line 6"),
            std::string::npos)
      << o.output;
}

}  // namespace
