// tarn: the command-line tool for script authors.
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "build_command.h"
#include "run_command.h"

namespace {

constexpr const char* usage_text =
    "Usage: tarn COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  run SCRIPT [--events FILE] [--screenshot PNG] [--window-state JSON]\n"
    "      Run SCRIPT headless. Every message box is answered with OK and printed\n"
    "      as \"[CAPTION] TEXT\" on standard output (CR, LF and backslash written\n"
    "      as \\r, \\n and \\\\). After the main part the events of FILE are\n"
    "      delivered in order; when they run out the window is asked to close.\n"
    "      --screenshot writes the window's client area as it was when it closed.\n"
    "      --window-state writes the window and its controls as JSON at that time.\n"
    "  build SCRIPT [-o OUT.exe] [--runner PATH]\n"
    "      Build a standalone Windows program: the runner (ScriptRunner.exe, by\n"
    "      default the one built with tarn) with SCRIPT appended, its line ends\n"
    "      made CR LF. OUT.exe defaults to SCRIPT with the extension .exe.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n"
    "\n"
    "Exit status of run:\n"
    "  0  the program ended normally\n"
    "  1  the script failed (a failure was reported, or a run ended on a failure)\n"
    "  2  usage error: bad argument, unreadable file, bad line in the events file,\n"
    "     or a screenshot that cannot be written (or of a script with no window)\n"
    "Exit status of build:\n"
    "  0  the program was written\n"
    "  1  refused: the script, the runner or the output (named) does not do\n"
    "  2  usage error: bad argument\n";

int usage_error(const std::string& message) {
  std::cerr << "tarn: " << message << "\nTry 'tarn --help'.\n";
  return tarn::tool::exit_usage;
}

struct FileOption {
  const char* name;
  std::string* value;
};

// The arguments after the command: options that take a file name, and one
// script. Returns -1 when the command is to run, else the exit status.
int parse_arguments(const std::vector<std::string>& args, const char* command, std::string& script,
                    std::initializer_list<FileOption> options) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      std::cout << usage_text;
      return 0;
    }
    const FileOption* option = nullptr;
    for (const FileOption& o : options) {
      if (a == o.name) option = &o;
    }
    if (option) {
      if (i + 1 >= args.size()) return usage_error("option " + a + " needs a file name");
      *option->value = args[++i];
    } else if (a.starts_with("-") && a != "-") {
      return usage_error("unknown option '" + a + "'");
    } else if (script.empty()) {
      script = a;
    } else {
      return usage_error("more than one script given ('" + a + "')");
    }
  }
  if (script.empty()) return usage_error(std::string(command) + ": no script given");
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage_error("no command given");
  const std::string& command = args[0];
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << usage_text;
    return 0;
  }
  if (command == "--version") {
    std::cout << "tarn 0.1\n";
    return 0;
  }
  if (command == "run") {
    tarn::tool::RunOptions o;
    const int status = parse_arguments(args, "run", o.script_path,
                                       {{"--events", &o.events_path},
                                        {"--screenshot", &o.screenshot_path},
                                        {"--window-state", &o.window_state_path}});
    return status >= 0 ? status : tarn::tool::run_command(o, std::cout, std::cerr);
  }
  if (command == "build") {
    tarn::tool::BuildOptions o;
    const int status =
        parse_arguments(args, "build", o.script_path, {{"-o", &o.output_path}, {"--runner", &o.runner_path}});
    return status >= 0 ? status : tarn::tool::build_command(o, std::cout, std::cerr);
  }
  return usage_error("unknown command '" + command + "'");
}
