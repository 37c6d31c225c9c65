#include "build_command.h"

#include <filesystem>

#include "check/finding.h"
#include "check_command.h"
#include <ostream>

#include "host/pe_image.h"
#include "host/runner_mark.h"
#include "output_file.h"
#include "read_file.h"
#include "run_command.h"
#include "script_file.h"

namespace tarn::tool {

namespace fs = std::filesystem;

namespace {

// The runner as it was built: a Windows program with nothing behind its image.
bool check_runner(const std::string& path, const std::string& bytes, std::ostream& err) {
  const host::PeImage image = host::read_pe_image([&](std::int64_t offset, std::size_t length, std::string& out) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return false;
    out = bytes.substr(static_cast<std::size_t>(offset), length);
    return !out.empty();
  });
  if (!image.executable) {
    err << "tarn: " << path << ": is not a Windows executable (it " << image.why_not << ")\n";
    return false;
  }
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (image.image_size > size) {
    err << "tarn: " << path << ": is not a Windows executable (it is cut short)\n";
    return false;
  }
  if (!host::has_runner_mark(std::string_view(bytes).substr(0, static_cast<std::size_t>(image.image_size)))) {
    err << "tarn: " << path << ": is a Windows program but not a Tarn runner (it carries no runner mark); "
        << "give the ScriptRunner.exe that scripts/build.sh win32 builds\n";
    return false;
  }
  if (image.image_size < size) {
    err << "tarn: " << path << ": carries " << (size - image.image_size)
        << " bytes behind its image (a built program?); give the runner itself\n";
    return false;
  }
  return true;
}

}  // namespace

std::string default_output(const std::string& script_path) {
  return fs::path(script_path).replace_extension(".exe").string();
}

std::string runner_near(const std::string& tool_path) {
  const fs::path bin = fs::path(tool_path).parent_path();
  std::error_code ec;
  for (const fs::path& place : {bin / "ScriptRunner.exe", bin.parent_path() / "share" / "tarn" / "ScriptRunner.exe"}) {
    if (fs::is_regular_file(place, ec)) return place.string();
  }
  return {};
}

std::string default_runner() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (std::string near = runner_near(self.string()); !near.empty()) return near;
  }
  return TARN_DEFAULT_RUNNER;
}

int build_command(const BuildOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& script_path = options.script_path;
  const std::string output = options.output_path.empty() ? default_output(script_path) : options.output_path;
  const std::string runner_path = options.runner_path.empty() ? default_runner() : options.runner_path;
  std::string why;

  std::string text;
  if (!load_script(script_path, text, why)) {
    err << "tarn: " << script_path << ": " << why << "\n";
    return exit_failure;
  }

  // The checker first: a script with an error is not built, and its
  // warnings are shown with the build.
  if (!options.no_check) {
    int errors = 0;
    for (const check::Finding& f : check_text(text)) {
      err << printable(check::gcc_line(script_path, f)) << "\n";
      if (f.severity == check::Severity::error) ++errors;
    }
    if (errors > 0) {
      err << "tarn: " << printable(script_path) << ": not built: " << errors << (errors == 1 ? " error" : " errors")
          << " found (fix " << (errors == 1 ? "it" : "them") << ", or build anyway with --no-check)\n";
      return exit_failure;
    }
  }

  std::string runner;
  if (!read_whole(runner_path, runner_file, runner, why)) {
    err << "tarn: " << runner_path << ": runner " << why
        << (options.runner_path.empty() ? " (build it with scripts/build.sh win32, or give --runner PATH)" : "")
        << "\n";
    return exit_failure;
  }
  if (!check_runner(runner_path, runner, err)) return exit_failure;

  if (same_file(output, script_path) || same_file(output, runner_path)) {
    err << "tarn: " << output << ": is the " << (same_file(output, script_path) ? "script" : "runner")
        << " itself; choose another output with -o\n";
    return exit_failure;
  }
  std::string bytes = std::move(runner);
  bytes += '\0';
  bytes += text;
  bytes += '\0';
  if (!write_output(output, program_mode, bytes, why)) {
    err << "tarn: " << output << ": cannot be written (" << why << ")\n";
    return exit_failure;
  }
  out << "tarn: built " << output << "\n";
  return exit_ok;
}

}  // namespace tarn::tool
