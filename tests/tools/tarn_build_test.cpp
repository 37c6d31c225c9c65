// tarn build: the layout of a built program, and every refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "build_command.h"
#include "wine_run.h"
#include "platform/source_lines.h"
#include "shared/shared_harness.h"
#include "tarn_process.h"
#include "test_directory.h"

namespace tarn::test {
namespace {

namespace fs = std::filesystem;

class TarnBuild : public TestDirectory {
 protected:
  TarnBuild() : TestDirectory("tarn_build_") {}
  void SetUp() override {
    TestDirectory::SetUp();
    runner = path("ScriptRunner.exe");
    ASSERT_TRUE(write_bytes(runner, image));
  }
  // What the directory holds besides the given files: nothing half-written.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string image = fake_runner_image();
  std::string runner;
};

TEST_F(TarnBuild, AppendsTheScriptWithCrLfLineEnds) {
  const std::string script = write("hello.rvo", "WIN 0 0 100 100 WS_CAPTION \"a\"\nMESSAGEBOX \"a\" & \"b\"\rWAIT\r\nRETURN");
  const Outcome o = run_tarn("build " + script + " --runner " + runner);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(read_bytes(path("hello.exe")),
            image + '\0' + "WIN 0 0 100 100 WS_CAPTION \"a\"\r\nMESSAGEBOX \"a\" & \"b\"\r\nWAIT\r\nRETURN" + '\0')
      << "the default output is the script's name with .exe";
}

// The runner's host window saves the text and one zero byte behind it: the
// program carries the text once, with its one closing zero, up to the
// runner's whole length.
TEST_F(TarnBuild, TakesAScriptAsTheHostWindowSavesIt) {
  for (const std::string& text : {std::string("WAIT\r\n"), std::string(32767, 'x')}) {
    const std::string script = write("saved.rvo", text + '\0');
    // The second is no statement, and only its size counts here.
    const Outcome o = run_tarn("build " + script + " --runner " + runner + " --no-check");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(read_bytes(path("saved.exe")), image + '\0' + text + '\0') << text.size() << " characters";
  }
}

// Where tarn finds the programs that came with it, the runner and tarn.exe:
// beside it first, then in an installation's share/tarn.
TEST_F(TarnBuild, FindsTheProgramsThatCameWithTarn) {
  struct Finder {
    const char* name;
    std::string (*near)(const std::string&);
  };
  const Finder finders[] = {{"ScriptRunner.exe", tool::runner_near}, {"tarn.exe", tool::tarn_exe_near}};
  fs::create_directories(dir / "usr" / "bin");
  fs::create_directories(dir / "usr" / "share" / "tarn");
  const std::string tool = write("usr/bin/tarn", "");
  for (const Finder& f : finders) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.near(tool), "");
    const std::string installed = write(std::string("usr/share/tarn/") + f.name, image);
    EXPECT_EQ(f.near(tool), installed);
    const std::string beside = write(std::string("usr/bin/") + f.name, image);
    EXPECT_EQ(f.near(tool), beside);
    fs::remove(beside);
    fs::create_directory(beside);  // not a file: passed over
    EXPECT_EQ(f.near(tool), installed);
    fs::remove(installed);
    fs::remove(beside);
  }
}

// Without --runner, tarn itself looks where it lies (a link to it in a tree of
// its own): beside it, then the installed one, then the one this tree builds.
TEST_F(TarnBuild, WithoutARunnerUsesTheOneThatCameWithIt) {
  fs::create_directories(dir / "usr" / "bin");
  fs::create_directories(dir / "usr" / "share" / "tarn");
  const fs::path tool = dir / "usr" / "bin" / "tarn";
  fs::create_hard_link(TARN_BINARY, tool);
  const std::string script = write("s.rvo", "WAIT\n");
  const std::string build = tool.string() + " build " + script;

  Outcome o = run_command(build + " 2>&1");
  if (fs::is_regular_file(TARN_DEFAULT_RUNNER)) {
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(read_bytes(path("s.exe")), read_bytes(TARN_DEFAULT_RUNNER) + '\0' + "WAIT\r\n" + '\0');
  } else {
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find(std::string(TARN_DEFAULT_RUNNER) + ": runner"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("give --runner PATH"), std::string::npos) << o.output;
  }

  write("usr/share/tarn/ScriptRunner.exe", image);
  o = run_command(build + " 2>&1");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(read_bytes(path("s.exe")), image + '\0' + "WAIT\r\n" + '\0') << "the installed runner";

  const std::string beside = write("usr/bin/ScriptRunner.exe", "not a program");
  o = run_command(build + " 2>&1");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find(beside), std::string::npos) << "the one beside comes first: " << o.output;
}

TEST_F(TarnBuild, ReplacesAnOutputThatExistsKeepingItsMode) {
  const std::string script = write("s.rvo", "WAIT\n");
  const std::string out = write("out.exe", "old");
  fs::permissions(out, fs::perms(0640));
  const Outcome o = run_tarn("build " + script + " -o " + out + " --runner " + runner);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(read_bytes(out), image + '\0' + "WAIT\r\n" + '\0');
  EXPECT_EQ(fs::status(out).permissions(), fs::perms(0640));
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"ScriptRunner.exe", "out.exe", "s.rvo"}));
}

// A link given as the output stays a link; the file it leads to is replaced,
// or made when it is not there yet.
TEST_F(TarnBuild, FollowsASymbolicLinkToItsTarget) {
  const std::string script = write("s.rvo", "WAIT\n");
  fs::create_directory(dir / "dist");
  write("dist/old.exe", "old");
  fs::create_symlink("dist/old.exe", dir / "old-link.exe");
  fs::create_symlink("dist/new.exe", dir / "new-link.exe");
  for (const char* link : {"old-link.exe", "new-link.exe"}) {
    const Outcome o = run_tarn("build " + script + " -o " + path(link) + " --runner " + runner);
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    EXPECT_EQ(read_bytes(path(link)), image + '\0' + "WAIT\r\n" + '\0') << link;
  }
  std::vector<std::string> in_dist;
  for (const auto& e : fs::directory_iterator(dir / "dist")) in_dist.push_back(e.path().filename().string());
  std::sort(in_dist.begin(), in_dist.end());
  EXPECT_EQ(in_dist, (std::vector<std::string>{"new.exe", "old.exe"}));
  EXPECT_NE(fs::status(dir / "dist/new.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// The temporary file beside the output must fit wherever the output fits.
TEST_F(TarnBuild, AnOutputNameOfTheLongestLengthWorks) {
  const std::string script = write("s.rvo", "WAIT\n");
  const std::string name = std::string(250, 'n') + ".exe";
  const Outcome o = run_tarn("build " + script + " -o " + path(name) + " --runner " + runner);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"ScriptRunner.exe", name, "s.rvo"}));
}

TEST_F(TarnBuild, TheLongestScriptFits) {
  // A line of one word is no statement; the size is what counts here.
  const std::string script = write("long.rvo", std::string(32765, 'x') + "\n");
  EXPECT_EQ(run_tarn("build " + script + " --runner " + runner + " --no-check").status, 0);
}

struct Refusal {
  const char* name;
  std::string script;  // the script file's bytes; "-" for no script file
  std::string runner;  // the runner file's bytes; "-" for no runner file
  std::string output;  // -o, relative to the test's directory; empty: the default
  std::string names;   // text the message must hold ("@" stands for the directory)
  void (*prepare)(const fs::path& dir) = nullptr;  // what else the directory holds
};

void make_fifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }

// A link to a character device. A build that wrongly wrote through it would
// replace the device, so the device is a private null device in the test's
// directory where the system lets us make one (as root), and the system's
// /dev/null only otherwise.
void link_to_a_device(const fs::path& link) {
  const fs::path own = link.parent_path() / "null-device";
  const bool made = ::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct stat info {};
  const fs::path device = made ? own : fs::path("/dev/null");
  ASSERT_EQ(::stat(device.c_str(), &info), 0);
  ASSERT_TRUE(S_ISCHR(info.st_mode)) << device << " is not a character device on this machine";
  fs::create_symlink(device, link);
}

class TarnBuildRefuses : public TarnBuild, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TarnBuildRefuses, NamingTheFileAndWritingNothing) {
  const Refusal& r = GetParam();
  std::string script = path("s.rvo");
  if (r.script != "-") write("s.rvo", r.script);
  if (r.runner == "-") {
    fs::remove(runner);
  } else if (!r.runner.empty()) {
    write("ScriptRunner.exe", r.runner);
  }
  if (r.output == "dir.exe") fs::create_directory(path("dir.exe"));
  if (r.prepare) r.prepare(dir);
  const auto before = leftovers();
  const std::string out = r.output.empty() ? "" : " -o " + path(r.output);
  const Outcome o = run_tarn("build " + script + out + " --runner " + runner);
  EXPECT_EQ(o.status, 1) << o.output;
  std::string expected = r.names;
  if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, dir.string() + "/");
  EXPECT_NE(o.output.find(expected), std::string::npos) << o.output;
  EXPECT_EQ(leftovers(), before) << "nothing written, nothing left behind";
}

const std::string fine_script = "WAIT\n";

INSTANTIATE_TEST_SUITE_P(
    Table, TarnBuildRefuses,
    ::testing::Values(
        Refusal{"script_missing", "-", "", "", "@s.rvo: does not exist"},
        Refusal{"script_with_a_zero_byte", std::string("WAIT\0STOP", 9), "", "",
                "@s.rvo: holds a zero byte at offset 4"},
        Refusal{"script_with_two_zero_bytes_at_its_end", std::string("WAIT\0\0", 6), "", "",
                "@s.rvo: holds a zero byte at offset 4"},
        Refusal{"script_too_long_with_crlf", std::string(32000, 'x') + std::string(400, '\n'), "", "",
                "@s.rvo: has 32800 characters with CR LF line ends"},
        Refusal{"runner_missing", fine_script, "-", "", "@ScriptRunner.exe: runner does not exist"},
        Refusal{"runner_not_an_executable", fine_script, "MZ this is text", "",
                "@ScriptRunner.exe: is not a Windows executable"},
        Refusal{"runner_a_library", fine_script,
                [] {
                  std::string b = fake_runner_image();
                  b[0x57] = 0x21;
                  return b;
                }(),
                "", "@ScriptRunner.exe: is not a Windows executable (it is not a program)"},
        Refusal{"runner_already_built", fine_script, fake_runner_image() + std::string("\0WAIT\0", 6), "",
                "@ScriptRunner.exe: carries 6 bytes behind its image"},
        Refusal{"output_directory_missing", fine_script, "", "no/such/dir/out.exe",
                "@no/such/dir/out.exe: cannot be written"},
        Refusal{"output_is_a_directory", fine_script, "", "dir.exe", "@dir.exe: cannot be written (it is a directory)"},
        Refusal{"output_is_the_script", fine_script, "", "s.rvo", "@s.rvo: is the script itself"},
        Refusal{"output_is_the_runner", fine_script, "", "ScriptRunner.exe", "@ScriptRunner.exe: is the runner itself"},
        Refusal{"output_is_a_fifo", fine_script, "", "fifo.exe", "@fifo.exe: cannot be written (it is a FIFO, not a regular file)",
                [](const fs::path& d) { make_fifo(d / "fifo.exe"); }},
        Refusal{"output_links_to_a_device", fine_script, "", "null.exe",
                "@null.exe: cannot be written (it is a character device, not a regular file)",
                [](const fs::path& d) { link_to_a_device(d / "null.exe"); }},
        Refusal{"output_is_read_only", fine_script, "", "ro.exe", "@ro.exe: cannot be written (it is read-only)",
                [](const fs::path& d) {
                  write_bytes((d / "ro.exe").string(), "keep");
                  fs::permissions(d / "ro.exe", fs::perms(0444));
                }},
        Refusal{"script_is_a_fifo", "-", "", "", "@s.rvo: is not a regular file (it is a FIFO)",
                [](const fs::path& d) { make_fifo(d / "s.rvo"); }},
        Refusal{"script_larger_than_a_script", std::string(40000, 'x'), "", "",
                "@s.rvo: has more than 32768 bytes, the most tarn reads of a script"},
        Refusal{"runner_is_a_fifo", fine_script, "-", "", "@ScriptRunner.exe: runner is not a regular file (it is a FIFO)",
                [](const fs::path& d) { make_fifo(d / "ScriptRunner.exe"); }},
        Refusal{"runner_larger_than_a_runner", fine_script, "-", "",
                "@ScriptRunner.exe: runner has more than 67108864 bytes, the most tarn reads of a runner",
                [](const fs::path& d) {
                  write_bytes((d / "ScriptRunner.exe").string(), "");
                  fs::resize_file(d / "ScriptRunner.exe", 65u << 20);
                }},
        // A Windows program that is not ours: 192 bytes of headers and no mark.
        Refusal{"runner_without_the_mark", fine_script,
                [] {
                  std::string b = fake_runner_image().substr(0, 192);
                  b[0x46] = 0;     // no sections
                  b[0x54] = 0x60;  // the shortest PE32 optional header
                  b[0x58 + 60] = static_cast<char>(192);  // SizeOfHeaders: the whole file
                  b[0x58 + 61] = 0;
                  return b;
                }(),
                "", "@ScriptRunner.exe: is a Windows program but not a Tarn runner (it carries no runner mark)"},
        Refusal{"runner_with_a_short_optional_header", fine_script,
                [] {
                  std::string b = fake_runner_image();
                  b[0x54] = 64;  // the count of data directories would lie past it
                  return b;
                }(),
                "", "@ScriptRunner.exe: is not a Windows executable (it has a damaged optional header)"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST_F(TarnBuild, UsageErrorsExitTwo) {
  EXPECT_EQ(run_tarn("build").status, 2);
  EXPECT_EQ(run_tarn("build a.rvo b.rvo").status, 2);
  EXPECT_EQ(run_tarn("build a.rvo -o").status, 2);
  EXPECT_EQ(run_tarn("build a.rvo --colour").status, 2);
}

TEST(TarnBuildNames, DefaultOutputAndLineEnds) {
  EXPECT_EQ(tool::default_output("examples/hello.rvo"), "examples/hello.exe");
  EXPECT_EQ(tool::default_output("noext"), "noext.exe");
  EXPECT_EQ(platform::with_crlf_line_ends("a\nb\r\nc\rd\r"), "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(platform::with_crlf_line_ends("\n\n"), "\r\n\r\n");
}

// The checker runs first: an error refuses the build and leaves nothing,
// a warning is shown and the build goes on, and --no-check skips it.
TEST_F(TarnBuild, TheCheckerRunsFirst) {
  const std::string bad = write("bad.rvo", "MESAGEBOX \"a\" & \"b\"\nWAIT\n");
  Outcome o = run_tarn("build " + bad + " --runner " + runner);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find(bad + ":1:1: error: 'MESAGEBOX' is no statement (did you mean MESSAGEBOX?)"), std::string::npos)
      << o.output;
  EXPECT_NE(o.output.find("not built: 1 error found"), std::string::npos) << o.output;
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"ScriptRunner.exe", "bad.rvo"}));

  o = run_tarn("build --no-check " + bad + " --runner " + runner);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(o.output.find("MESAGEBOX"), std::string::npos) << o.output;

  const std::string warned = write("warned.rvo", "DEFNUM a\nDEFNUM a\nWAIT\n");
  o = run_tarn("build " + warned + " --runner " + runner);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find(warned + ":2:8: warning: 'a' is declared again"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("built"), std::string::npos) << o.output;
}


}  // namespace
}  // namespace tarn::test
