#include "build_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "host/payload.h"
#include "host/pe_image.h"
#include "host/startup.h"
#include "read_file.h"
#include "run_command.h"

namespace tarn::tool {

namespace fs = std::filesystem;

namespace {

bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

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
  if (image.image_size < size) {
    err << "tarn: " << path << ": carries " << (size - image.image_size)
        << " bytes behind its image (a built program?); give the runner itself\n";
    return false;
  }
  return true;
}

// Written beside the output, then renamed over it, so the output is either
// the old file or the whole new one.
bool write_aside(const std::string& output, const std::string& bytes, std::string& why) {
  const fs::path out(output);
  fs::path dir = out.parent_path();
  if (dir.empty()) dir = ".";
  std::string temp = (dir / ("." + out.filename().string() + ".tarn-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      why = std::strerror(errno);
      ok = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  if (ok && ::fchmod(fd, 0755) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), output.c_str()) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::string default_output(const std::string& script_path) {
  return fs::path(script_path).replace_extension(".exe").string();
}

std::string default_runner() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = self.parent_path() / "ScriptRunner.exe";
    if (fs::exists(beside, ec)) return beside.string();
  }
  return TARN_DEFAULT_RUNNER;
}

int build_command(const BuildOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& script_path = options.script_path;
  const std::string output = options.output_path.empty() ? default_output(script_path) : options.output_path;
  const std::string runner_path = options.runner_path.empty() ? default_runner() : options.runner_path;
  std::string why;

  std::string script;
  if (!read_whole(script_path, script, why)) {
    err << "tarn: " << script_path << ": " << why << "\n";
    return exit_failure;
  }
  if (const std::size_t zero = script.find('\0'); zero != std::string::npos) {
    err << "tarn: " << script_path << ": holds a zero byte at offset " << zero
        << ", where the runner would end the script\n";
    return exit_failure;
  }
  const std::string text = host::with_crlf_line_ends(script);
  if (text.size() > host::max_script_characters) {
    err << "tarn: " << script_path << ": has " << text.size() << " characters with CR LF line ends; the runner holds "
        << host::max_script_characters << "\n";
    return exit_failure;
  }

  std::string runner;
  if (!read_whole(runner_path, runner, why)) {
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
  std::error_code ec;
  if (fs::is_directory(output, ec)) {
    err << "tarn: " << output << ": cannot be written (it is a directory)\n";
    return exit_failure;
  }

  std::string bytes = std::move(runner);
  bytes += '\0';
  bytes += text;
  bytes += '\0';
  if (!write_aside(output, bytes, why)) {
    err << "tarn: " << output << ": cannot be written (" << why << ")\n";
    return exit_failure;
  }
  out << "tarn: built " << output << "\n";
  return exit_ok;
}

}  // namespace tarn::tool
