/*
 * Builds a program by putting a script behind a runner's image, in memory, and writing the file as
 * the last step. The script is loaded and checked first, then the runner is read and verified,
 * then the version, icon and image options are gathered. Resources go into the runner while it
 * still stands alone, the script is appended next, and the checksum comes after that because it
 * covers both. A step that refuses puts its message on err and returns before the output is
 * written.
 */
#include "build_command.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "check/finding.h"
#include "check_command.h"
#include "host/pe_image.h"
#include "host/runner_mark.h"
#include "output_file.h"
#include "own_path.h"
#include "resources/pe_file.h"
#include "read_file.h"
#include "run_command.h"
#include "script_file.h"

namespace tarn::tool {

namespace fs = std::filesystem;

namespace {

// The runner as it was built: a Windows program with nothing behind its image.
bool check_runner(const std::string& path, const std::string& bytes, std::ostream& err) {
  // Serves the reader from the bytes in memory. The offset is tested first because substr throws
  // when it starts past the end, while a length that runs past the end is only cut: 64 bytes asked
  // for at 4990 of 5000 give 10.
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
  // Only the image itself is searched, so a mark somewhere in bytes appended behind it does not
  // count.
  if (!host::has_runner_mark(std::string_view(bytes).substr(0, static_cast<std::size_t>(image.image_size)))) {
    err << "tarn: " << path << ": is a Windows program but not a Tarn runner (it carries no runner mark); "
        << "give the ScriptRunner.exe that scripts/build.sh win32 builds\n";
    return false;
  }
  // A signed built program: its certificate table follows the payload.
  const std::int64_t end = image.certificate_at > 0 ? std::min(size, image.certificate_at) : size;
  // Only an exact fit passes, since a shorter file was refused above. The count in the message
  // leaves the certificate out: with an image of 100000 bytes, a certificate at 100500 and a file
  // of 102000, it reports 500 bytes, not 2000.
  if (image.image_size < size) {
    err << "tarn: " << path << ": carries " << (end - image.image_size)
        << " bytes behind its image (a built program?); give the runner itself\n";
    return false;
  }
  return true;
}

// Changes A to Z only, whatever the locale; other bytes, UTF-8 ones included, pass through as they
// are.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// --version-info KEY=VALUE, each key once, over the defaults that come from
// the script's and the program's names; false with a usage message.
bool version_info_of(const BuildOptions& options, const std::string& output, resources::VersionInfo& info,
                     std::string& message) {
  // The keys are views, so they must come from version_keys or from literals. A view of the loop's
  // own key string would dangle after its round.
  std::map<std::string_view, std::string> values;
  for (const std::string& spec : options.version_info) {
    // The first equals sign splits, so ProductName=A=B gives the value A=B. Without one, key is
    // the whole spec, and the test below must refuse it before equals + 1 is used, which would
    // wrap round to 0.
    const std::size_t equals = spec.find('=');
    const std::string key = spec.substr(0, equals);
    const auto known = std::find_if(resources::version_keys.begin(), resources::version_keys.end(),
                                    [&](std::string_view k) { return lower(k) == lower(key); });
    if (equals == std::string::npos || known == resources::version_keys.end()) {
      message = "option --version-info needs KEY=VALUE with KEY one of";
      for (const std::string_view k : resources::version_keys) message += " " + std::string(k);
      message += ", not '" + printable(spec) + "'";
      return false;
    }
    if (values.count(*known)) {
      message = "option --version-info: " + std::string(*known) + " is given twice";
      return false;
    }
    // Stored under the spelling of version_keys, so the same key in another case is caught as a
    // duplicate. An empty value counts as given and keeps the default out.
    values[*known] = spec.substr(equals + 1);
    if (!resources::utf16_of(values[*known])) {
      message = "option --version-info: the value of " + std::string(*known) + " is not UTF-8 text";
      return false;
    }
  }
  const std::string stem = fs::path(options.script_path).stem().string();
  values.try_emplace("FileDescription", stem);
  values.try_emplace("ProductName", stem);
  values.try_emplace("OriginalFilename", fs::path(output).filename().string());
  values.try_emplace("FileVersion", "1.0.0.0");
  values.try_emplace("ProductVersion", values["FileVersion"]);
  for (const auto& [key, number] : {std::pair{"FileVersion", &info.file_version},
                                    std::pair{"ProductVersion", &info.product_version}}) {
    const auto parsed = resources::parse_version_number(values[key]);
    if (!parsed) {
      message = "option --version-info: " + std::string(key) + " needs a version such as 1.2.3.4 (up to four " +
                "numbers of 0 to 65535), not '" + printable(values[key]) + "'";
      return false;
    }
    *number = *parsed;
  }
  // Walks version_keys rather than the map, so the strings come in that table's order and not
  // sorted by name.
  for (const std::string_view key : resources::version_keys) {
    if (const auto found = values.find(key); found != values.end()) info.strings.emplace_back(key, found->second);
  }
  return true;
}

// Everything the program is to carry, read and checked; exit_ok, or the
// status of the refusal, which is on err.
int gather_resources(const BuildOptions& options, const std::string& output, resources::ProgramResources& r,
                     std::ostream& err) {
  // The defaults apply only once at least one key is given; with none, the program gets no version
  // resource from here.
  if (!options.version_info.empty()) {
    std::string message;
    resources::VersionInfo info;
    if (!version_info_of(options, output, info, message)) {
      err << "tarn: " << message << "\nTry 'tarn --help'.\n";
      return exit_usage;
    }
    r.version = std::move(info);
  }
  if (!options.icon_path.empty()) {
    std::string message;
    resources::IconFile icon;
    if (!read_icon_file(options.icon_path, icon, message)) {
      err << message << "\n";
      return exit_failure;
    }
    r.icon = std::move(icon);
  }
  std::vector<ImageInput> images;
  ImageRefusal refusal;
  if (!collect_images(options.images, images, refusal)) {
    err << refusal.message << (refusal.usage ? "\nTry 'tarn --help'." : "") << "\n";
    return refusal.usage ? exit_usage : exit_failure;
  }
  for (ImageInput& input : images) r.images.push_back(std::move(input.image));
  return exit_ok;
}

}  // namespace

// The output lands beside the script: demo/a.rvo gives demo/a.exe, and a name without an extension
// gains one.
std::string default_output(const std::string& script_path) {
  return fs::path(script_path).replace_extension(".exe").string();
}

std::string runner_near(const std::string& tool_path) { return installed_near(tool_path, "ScriptRunner.exe"); }

// runner_near wants the path of a tool, not a folder, hence the program name joined to the
// directory. The path fixed at compile time is the last resort.
std::string default_runner() {
  const fs::path bin = own_directory();
  if (!bin.empty()) {
    if (std::string near = runner_near((bin / "tarn").string()); !near.empty()) return near;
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
  resources::ProgramResources resources;
  if (const int status = gather_resources(options, output, resources, err); status != exit_ok) return status;

  // Must come before the write, which would otherwise replace one of the build's own inputs.
  if (same_file(output, script_path) || same_file(output, runner_path)) {
    err << "tarn: " << output << ": is the " << (same_file(output, script_path) ? "script" : "runner")
        << " itself; choose another output with -o\n";
    return exit_failure;
  }
  std::string bytes = std::move(runner);
  if (!resources.empty() && !resources::add_program_resources(bytes, resources, why)) {
    err << "tarn: " << runner_path << ": cannot be given the resources (" << why << ")\n";
    return exit_failure;
  }
  // Appended as a char, since the literal "\0" would add nothing. For a runner of 200000 bytes and
  // a script of 120, the script starts at offset 200001 and the file has 200122 bytes.
  bytes += '\0';
  bytes += text;
  bytes += '\0';
  // A rewritten image gets the checksum of the whole file, as the system's
  // own checker sums it; without resources the runner's bytes stay as built.
  if (!resources.empty()) resources::set_checksum(bytes);
  if (!write_output(output, program_mode, bytes, why)) {
    err << "tarn: " << output << ": cannot be written (" << why << ")\n";
    return exit_failure;
  }
  out << "tarn: built " << output << "\n";
  return exit_ok;
}

}  // namespace tarn::tool
