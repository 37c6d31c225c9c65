// tarn: the command-line tool for script authors.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

#include "build_command.h"
#include "check_command.h"
#include "lsp_command.h"
#include "read_file.h"
#include "run_command.h"

#ifdef _WIN32
// A macro and not a constant, because usage_text joins it to its neighbouring string literals at
// compile time.
#define TARN_DEFAULT_LAYER_NAME "win32"
#else
#define TARN_DEFAULT_LAYER_NAME "headless"
#endif

namespace {

// The options described here are matched separately in main, parse_arguments and check_main, so a
// new or changed option has to be edited in both places. The text ends with an empty line because
// usage() goes on with the file bounds.
constexpr const char* usage_text =
    "Usage: tarn COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  run SCRIPT [--events FILE] [--screenshot PNG] [--window-state JSON]\n"
    "             [--timeout SECONDS] [--image NAME=FILE]... [--images DIR]...\n"
    "             [--layer headless|win32]\n"
    "      Run SCRIPT on the headless layer or on the real window system (win32:\n"
    "      on Linux tarn.exe under Wine). The default is " TARN_DEFAULT_LAYER_NAME ".\n"
    "      Every message box is answered with OK and printed\n"
    "      as \"[CAPTION] TEXT\" on standard output (CR, LF and backslash written\n"
    "      as \\r, \\n and \\\\). After the main part the events of FILE are\n"
    "      delivered in order; when they run out the window is asked to close.\n"
    "      --screenshot writes the window's client area as it was when it closed,\n"
    "      --window-state its state as JSON; neither may be the script or FILE,\n"
    "      nor tarn's standard output or error (/dev/stdout, /proc/self/fd/1, or\n"
    "      the file either is redirected to): those are refused before the run.\n"
    "      The first 100 inputs of FILE that reach nothing are named; the rest\n"
    "      are counted at the end.\n"
    "      --timeout stops a run still going after SECONDS (such as 10 or 0.5,\n"
    "      at most 31622400, a year) before its next line, names that line, and\n"
    "      exits with status 3; a statement that has not ended 2 seconds later\n"
    "      is cut: tarn ends at once with status 3 and writes no screenshot.\n"
    "      --image and --images give the run the pictures and icons that tarn\n"
    "      build would put into the program, so LOADIMAGE of a name without a\n"
    "      \".\" finds them as the built program does.\n"
    "  build SCRIPT [-o OUT.exe] [--runner PATH] [--no-check] [--icon FILE.ico]\n"
    "        [--version-info KEY=VALUE]... [--image NAME=FILE]... [--images DIR]...\n"
    "      Build a standalone Windows program: the runner (ScriptRunner.exe, by\n"
    "      default the one that came with tarn) with SCRIPT appended, its line\n"
    "      ends made CR LF. OUT.exe defaults to SCRIPT with the extension .exe. An\n"
    "      existing OUT.exe must be a writable regular file; a symbolic link is\n"
    "      followed and the file it leads to replaced, keeping its mode.\n"
    "      --icon replaces the program's icon with every image of FILE.ico.\n"
    "      --version-info writes the version resource; KEY is one of\n"
    "      CompanyName FileDescription FileVersion LegalCopyright\n"
    "      OriginalFilename ProductName ProductVersion. FileDescription and\n"
    "      ProductName default to SCRIPT's name, OriginalFilename to OUT.exe's,\n"
    "      FileVersion to 1.0.0.0 and ProductVersion to FileVersion; both\n"
    "      versions are 1 to 4 numbers of 0 to 65535, such as 1.2.0.7.\n"
    "      --image adds a picture or icon file as the resource NAME (letters,\n"
    "      digits, _, - and blanks, no \".\"); --images adds every .bmp, .gif,\n"
    "      .jpg, .jpeg, .png and .ico of DIR under its name without the extension.\n"
    "      An .ico is also an icon of that name. Every file is checked before\n"
    "      anything is written.\n"
    "      The checker runs first: its findings are printed, and an error\n"
    "      refuses the build; --no-check builds without it.\n"
    "  check SCRIPT... [--format gcc|json]\n"
    "      Find the mistakes of scripts without running them: each finding as\n"
    "      FILE:LINE:COLUMN: error|warning: MESSAGE [CODE], or all as JSON.\n"
    "  lsp\n"
    "      Serve the language server protocol on standard input and output.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n"
    "  --NAME=FILE    the same as --NAME FILE\n"
    "  --             what follows is the script's name, even if it starts with -\n"
    "\n";

// Kept apart from usage_text since usage() puts the computed bounds between the two.
constexpr const char* statuses_text =
    "Exit status of run:\n"
    "  0  the program ended normally\n"
    "  1  the script failed (a failure was reported, or a run ended on a failure),\n"
    "     or standard output could not be written\n"
    "  2  usage error: bad argument, unreadable or refused file, bad line in the\n"
    "     events file, or a screenshot or window state that cannot be written (or\n"
    "     of a script with no window); a failure of the script itself gives 1\n"
    "  3  stopped by --timeout\n"
    "Exit status of check:\n"
    "  0  no error found (warnings may be printed)\n"
    "  1  an error found\n"
    "  2  usage error, or a script that cannot be read\n"
    "Exit status of build:\n"
    "  0  the program was written\n"
    "  1  refused: the script, the runner, an icon or picture, or the output\n"
    "     (named) does not do\n"
    "  2  usage error: bad argument\n";

// The bounds come from the code that keeps them.
std::string usage() {
  using namespace tarn::tool;
  // The first operand is made a std::string so that every + after it joins text; two bare literals
  // cannot be added.
  return std::string(usage_text) + "Files read (only regular files, up to a bound):\n" +
         "  SCRIPT         " + std::to_string(script_file_limit) + " bytes, and " +
         std::to_string(tarn::host::max_script_characters) + " characters with CR LF line ends\n" +
         "  events FILE    " + std::to_string(events_file_limit) + " bytes\n" +
         "  runner PATH    " + std::to_string(runner_file_limit) + " bytes\n" +
         "  images, icons  " + std::to_string(tarn::resources::image_file_limit) + " bytes each, " +
         std::to_string(tarn::resources::resources_limit) + " bytes together\n\n" + statuses_text;
}

// Takes the message without prefix or line end and returns the status, so a caller can report and
// leave in one return statement.
int usage_error(const std::string& message) {
  std::cerr << "tarn: " << message << "\nTry 'tarn --help'.\n";
  return tarn::tool::exit_usage;
}

// Either value or values must be set: parse_arguments writes through value when it is not null and
// otherwise through values without a further test. A single-valued option given twice keeps the
// last value.
struct Option {
  const char* name;
  std::string* value;  // nullptr: the option may be repeated, into values
  // Completes the error text "option NAME needs ...", so it is worded as a noun phrase.
  const char* takes = "a file name";
  std::vector<std::string>* values = nullptr;
};

// The result points into the caller's braced list, which lives until the end of the full
// expression with the parse_arguments call. It must not be kept longer than that.
const Option* option_named(std::string_view name, std::initializer_list<Option> options) {
  for (const Option& o : options) {
    if (name == o.name) return &o;
  }
  return nullptr;
}

// The arguments after the command: options that take a value (as
// "--events FILE" or "--events=FILE"), and one script. After "--" every
// argument is a script name. Returns -1 when the command is to run, else the
// exit status.
int parse_arguments(const std::vector<std::string>& args, const char* command, std::string& script,
                    std::initializer_list<Option> options) {
  bool only_names = false;
  // args[0] is the command itself, so the arguments start at 1.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" is not an option and is taken as the script's name, as is anything after "--".
    const bool is_option = !only_names && a.starts_with("-") && a != "-";
    // Arguments are handled from left to right, so an error before --help is reported instead of
    // the help. An option that takes the next argument also swallows it: in "--events --help" the
    // file name is --help.
    if (is_option && (a == "-h" || a == "--help")) {
      std::cout << usage();
      return 0;
    }
    if (is_option && a == "--") {
      only_names = true;
      continue;
    }
    if (is_option) {
      // Only long options are split at an equals sign. "-o=x" is looked up whole and refused as
      // unknown. Without a split equals is npos, and substr(0, npos) below gives the whole
      // argument.
      const std::size_t equals = a.starts_with("--") ? a.find('=') : std::string::npos;
      const Option* option = option_named(std::string_view(a).substr(0, equals), options);
      if (!option) return usage_error("unknown option '" + tarn::tool::printable(a) + "'");
      const std::string needs = "option " + std::string(option->name) + " needs " + option->takes;
      if (equals == std::string::npos && i + 1 >= args.size()) return usage_error(needs);
      // The following argument is taken whatever it looks like, and ++i keeps the loop from
      // reading it again. In the other form only the first equals sign splits, so
      // "--image=A=b.png" gives the value A=b.png.
      const std::string value = equals == std::string::npos ? args[++i] : a.substr(equals + 1);
      // With empty values refused here, an empty string can mean "not given" later, as main relies
      // on for --layer and --timeout.
      if (value.empty()) return usage_error(needs + ", not an empty one");
      if (option->value) {
        *option->value = value;
      } else {
        option->values->push_back(value);
      }
    } else if (script.empty()) {
      script = a;
      // An empty script also means that none has been seen yet. If an empty argument were let
      // through, a later name would quietly take its place.
      if (script.empty()) return usage_error(std::string(command) + ": the script's name is empty");
    } else {
      return usage_error("more than one script given ('" + tarn::tool::printable(a) + "')");
    }
  }
  if (script.empty()) return usage_error(std::string(command) + ": no script given");
  return -1;
}

// A time such as 10 or 0.5; at most a year, so that it stays a time.
bool seconds_of(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and accepts no leading blank or plus sign.
  const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  // The test of ptr refuses trailing text: for "10s" the parse stops at the s. The comparisons
  // also keep out what from_chars accepts but is no usable time, since "nan" is not above 0 and
  // "inf" is over the limit. seconds may already have been overwritten when the result is false,
  // as with "0".
  return ec == std::errc() && ptr == end && seconds > 0 && seconds <= tarn::tool::longest_timeout_seconds;
}

// tarn check SCRIPT... [--format gcc|json]
int check_main(const std::vector<std::string>& args) {
  tarn::tool::CheckOptions o;
  bool only_names = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!only_names && (a == "-h" || a == "--help")) {
      std::cout << usage();
      return 0;
    }
    if (!only_names && a == "--") {
      only_names = true;
    } else if (!only_names && (a == "--format" || a.starts_with("--format="))) {
      // A --format with nothing after it becomes an empty string, which the next test refuses just
      // as it does "--format=". The 9 is the length of "--format=" with its equals sign.
      std::string format = a == "--format" ? (i + 1 < args.size() ? args[++i] : "") : a.substr(9);
      if (format != "gcc" && format != "json") {
        return usage_error("option --format needs gcc or json, not '" + tarn::tool::printable(format) + "'");
      }
      // Set anew each time, so the last --format given wins.
      o.json = format == "json";
    } else if (!only_names && a.starts_with("-") && a != "-") {
      return usage_error("unknown option '" + tarn::tool::printable(a) + "'");
    } else if (a.empty()) {
      return usage_error("check: a script's name is empty");
    } else {
      o.scripts.push_back(a);
    }
  }
  if (o.scripts.empty()) return usage_error("check: no script given");
  return tarn::tool::check_command(o, std::cout, std::cerr);
}

}  // namespace

// The first argument picks the command. Each branch checks its arguments completely before it
// hands over to the command's function, whose result becomes the exit status of the process.
int main(int argc, char** argv) {
#ifdef _WIN32
  // Files and the standard streams byte for byte, as on Linux: the C runtime's
  // text mode would turn each LF written into CR LF and stop reading at ^Z.
  _fmode = _O_BINARY;
  // _fmode applies to files opened later. The three standard streams are open before main starts,
  // so each has to be switched by itself, and before anything is read or written.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  // The program's own name is dropped, which puts the command at args[0].
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage_error("no command given");
  const std::string& command = args[0];
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << usage();
    return 0;
  }
  if (command == "--version") {
    std::cout << "tarn " TARN_VERSION "\n";
    return 0;
  }
  if (command == "run") {
    tarn::tool::RunOptions o;
    std::string timeout;
    std::string layer;
    // The values are written straight into o, timeout and layer through these pointers. The last
    // two stay text because they need checks of their own below.
    const int status = parse_arguments(args, "run", o.script_path,
                                       {{"--events", &o.events_path},
                                        {"--screenshot", &o.screenshot_path},
                                        {"--window-state", &o.window_state_path},
                                        {"--timeout", &timeout, "a number of seconds"},
                                        {"--image", nullptr, "NAME=FILE", &o.images.images},
                                        {"--images", nullptr, "a directory", &o.images.image_dirs},
                                        {"--layer", &layer, "headless or win32"}});
    // A status of 0 means that help was shown, and a higher one that an error was already
    // reported; only -1 goes on to the run.
    if (status >= 0) return status;
    // Without --layer the value that RunOptions starts with stays in place, and the same holds for
    // the timeout below.
    if (!layer.empty()) {
      if (layer != "headless" && layer != "win32") {
        return usage_error("option --layer needs headless or win32, not '" + tarn::tool::printable(layer) + "'");
      }
      o.layer = layer == "win32" ? tarn::tool::Layer::win32 : tarn::tool::Layer::headless;
    }
    if (!timeout.empty() && !seconds_of(timeout, o.timeout_seconds)) {
      return usage_error("option --timeout needs a number of seconds above 0 and at most " +
                         std::to_string(static_cast<long>(tarn::tool::longest_timeout_seconds)) + " (a year), not '" +
                         tarn::tool::printable(timeout) + "'");
    }
    return tarn::tool::run_command(o, std::cout, std::cerr);
  }
  if (command == "build") {
    tarn::tool::BuildOptions o;
    // The one flag without a value, taken out before the options that have one.
    std::vector<std::string> rest;
    // Starts at 0, unlike the other loops, because parse_arguments skips the first element of rest
    // and expects the command there.
    for (std::size_t i = 0; i < args.size(); ++i) {
      // True when a "--" stands somewhere before this argument. In "build -- --no-check" the last
      // word is thus a script's name and stays in rest, while in "build --no-check a" it is the
      // flag and is removed.
      const bool after_names = std::find(args.begin(), args.begin() + static_cast<long>(i), "--") != args.begin() + static_cast<long>(i);
      if (args[i] == "--no-check" && !after_names) {
        o.no_check = true;
      } else {
        rest.push_back(args[i]);
      }
    }
    // Gets rest and not args: --no-check is not in this list and would be refused as an unknown
    // option.
    const int status =
        parse_arguments(rest, "build", o.script_path,
                        {{"-o", &o.output_path},
                         {"--runner", &o.runner_path},
                         {"--icon", &o.icon_path},
                         {"--version-info", nullptr, "KEY=VALUE", &o.version_info},
                         {"--image", nullptr, "NAME=FILE", &o.images.images},
                         {"--images", nullptr, "a directory", &o.images.image_dirs}});
    return status >= 0 ? status : tarn::tool::build_command(o, std::cout, std::cerr);
  }
  if (command == "check") return check_main(args);
  if (command == "lsp") {
    // Help is recognised only as the first argument after lsp.
    if (args.size() > 1 && (args[1] == "-h" || args[1] == "--help")) {
      std::cout << usage();
      return 0;
    }
    // Any other argument (editors pass --stdio) changes nothing: stdio is the one channel.
    std::ios::sync_with_stdio(false);
    // The call above lets cin and cout buffer apart from the C streams. It has to come before
    // their first use, and nothing has been read or written on this path yet.
    return tarn::tool::lsp_command(std::cin, std::cout);
  }
  // Options ahead of the command end here too: "tarn --events x run" is refused with --events as
  // the unknown command.
  return usage_error("unknown command '" + command + "'");
}
