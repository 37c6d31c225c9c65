#include "wine_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "own_path.h"
#include "wine_settings.h"

extern char** environ;

namespace tarn::tool {

namespace {

namespace fs = std::filesystem;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The program of this name on PATH, or empty text.
std::string on_path(const std::string& name) {
  std::istringstream dirs(env("PATH"));
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) dir.push_back('.');
    const fs::path p = fs::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// tarn.exe where tarn build finds its runner, else the one this tree builds.
std::string find_tarn_exe() {
  const fs::path own = own_directory();
  if (!own.empty()) {
    if (std::string near = tarn_exe_near((own / "tarn").string()); !near.empty()) return near;
  }
  std::error_code ec;
  if (fs::exists(TARN_DEFAULT_TARN_EXE, ec)) return TARN_DEFAULT_TARN_EXE;
  return {};
}

// The environment of the Wine programs: the caller's, with these set.
class Environment {
 public:
  Environment() {
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::size_t eq = entry.find('=');
      if (eq != std::string::npos) values_[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
  }
  void set(const std::string& name, const std::string& value) { values_[name] = value; }
  void set_default(const std::string& name, const std::string& value) { values_.try_emplace(name, value); }
  std::vector<std::string> entries() const {
    std::vector<std::string> all;
    for (const auto& [k, v] : values_) all.push_back(k + "=" + v);
    return all;
  }

 private:
  std::map<std::string, std::string> values_;
};

// Starts a program with its output on ours (or on /dev/null); its process id, or -1.
pid_t start(const std::vector<std::string>& argv, const Environment& environment, bool quiet) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const std::vector<std::string> entries = environment.entries();
  std::vector<char*> envp;
  for (const std::string& e : entries) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// The exit status of a started program; 1 when it ended by a signal.
int finish(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int run_quietly(const std::vector<std::string>& argv, const Environment& environment) {
  const pid_t pid = start(argv, environment, true);
  return pid < 0 ? -1 : finish(pid);
}

// A virtual X display for one run: Xvfb finds a free number itself and
// tells it once it takes connections.
class VirtualDisplay {
 public:
  bool start(std::string& why) {
    int fds[2];
    if (::pipe(fds) != 0) {
      why = std::strerror(errno);
      return false;
    }
    const std::string xvfb = on_path("Xvfb");
    if (xvfb.empty()) {
      why = "Xvfb, the virtual X display, was not found on PATH (Debian's package xvfb); or give DISPLAY and WINEPREFIX";
      ::close(fds[0]);
      ::close(fds[1]);
      return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                          nullptr};
    const int failed = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed) {
      ::close(fds[0]);
      why = std::strerror(failed);
      pid_ = -1;
      return false;
    }
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) {
      why = "the virtual X display (Xvfb) did not start";
      return false;
    }
    name_ = ":" + number;
    return true;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      finish(pid_);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// tarn's own prefix, made once and given the settings the tests use: Wine
// draws the frames (there is no window manager), no crash dialog waits, and
// Wine's own fonts are where this Wine build looks. A lock keeps two runs
// from making it at once.
bool prepare_prefix(const std::string& prefix, const Environment& environment, std::string& why) {
  std::error_code ec;
  fs::create_directories(fs::path(prefix).parent_path(), ec);
  const std::string lock_path = prefix + ".lock";
  const int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    why = "cannot lock " + lock_path + " (" + std::strerror(errno) + ")";
    if (lock >= 0) ::close(lock);
    return false;
  }
  const fs::path ready = fs::path(prefix) / ".tarn-ready";
  std::ifstream marker(ready, std::ios::binary);
  std::stringstream held;
  held << marker.rdbuf();
  bool ok = true;
  if (held.str() != wine_settings) {
    if (!fs::exists(fs::path(prefix) / "system.reg", ec)) {
      fs::remove_all(prefix, ec);
      run_quietly({"wineboot", "-i"}, environment);
      run_quietly({"wineserver", "-w"}, environment);
    }
    const fs::path reg = fs::path(prefix) / "tarn-settings.reg";
    std::ofstream(reg, std::ios::binary) << wine_settings;
    ok = run_quietly({"wine", "regedit", "/S", reg.string()}, environment) == 0;
    run_quietly({"wineserver", "-w"}, environment);
    const fs::path fonts = fs::path(prefix) / "drive_c/windows/Fonts";
    if (ok && fs::is_directory("/usr/share/wine/fonts", ec) && fs::is_directory(fonts, ec)) {
      for (const auto& f : fs::directory_iterator("/usr/share/wine/fonts", ec)) {
        fs::create_symlink(f.path(), fonts / f.path().filename(), ec);
      }
    }
    if (ok) std::ofstream(ready, std::ios::binary) << wine_settings;
    if (!ok) why = "the Wine prefix " + prefix + " could not be set up (wineboot or regedit failed)";
  }
  ::flock(lock, LOCK_UN);
  ::close(lock);
  return ok;
}

std::string own_prefix() {
  const std::string cache = env("XDG_CACHE_HOME");
  const std::string home = env("HOME");
  const fs::path base = !cache.empty() ? fs::path(cache) : fs::path(home.empty() ? "/tmp" : home) / ".cache";
  return (base / "tarn" / "wine-prefix").string();
}

}  // namespace

std::string tarn_exe_near(const std::string& tool_path) { return installed_near(tool_path, "tarn.exe"); }

int run_under_wine(const RunOptions& o, std::ostream& out, std::ostream& err) {
  const std::string wine = on_path("wine");
  if (wine.empty()) {
    err << "tarn: --layer win32 runs tarn.exe under Wine on Linux, and Wine was not found (no 'wine' on PATH); "
           "install it (Debian: wine, wine32:i386) or run on the headless layer\n";
    return exit_usage;
  }
  const std::string exe = find_tarn_exe();
  if (exe.empty()) {
    err << "tarn: --layer win32 needs tarn.exe, which is neither beside tarn, nor in ../share/tarn from it, nor at "
        << TARN_DEFAULT_TARN_EXE << " (build it with scripts/build.sh win32)\n";
    return exit_usage;
  }
  Environment environment;
  environment.set_default("WINEDEBUG", "-all");
  // No Mono or Gecko: nothing of ours needs them, and Wine would ask to install them.
  environment.set_default("WINEDLLOVERRIDES", "mscoree,mshtml=");
  const bool given = !env("DISPLAY").empty() && !env("WINEPREFIX").empty();
  VirtualDisplay display;
  std::string why;
  if (!given) {
    if (!display.start(why)) {
      err << "tarn: --layer win32: " << why << "\n";
      return exit_usage;
    }
    environment.set("DISPLAY", display.name());
    if (env("WINEPREFIX").empty()) {
      const std::string prefix = own_prefix();
      environment.set("WINEPREFIX", prefix);
      environment.set("WINEARCH", "win32");
      if (!prepare_prefix(prefix, environment, why)) {
        err << "tarn: --layer win32: " << why << "\n";
        return exit_usage;
      }
    }
  }
  std::vector<std::string> argv = {wine, exe, "run", "--layer", "win32"};
  const auto add = [&argv](const char* name, const std::string& value) {
    if (value.empty()) return;
    argv.push_back(name);
    argv.push_back(value);
  };
  // Paths are passed as given, so that tarn.exe names them as the user wrote
  // them: Wine reaches a path from the root of this file system whatever the
  // drive of the working directory (the tests run one inside C:).
  add("--events", o.events_path);
  add("--screenshot", o.screenshot_path);
  add("--window-state", o.window_state_path);
  for (const std::string& image : o.images.images) add("--image", image);
  for (const std::string& dir : o.images.image_dirs) add("--images", dir);
  if (o.timeout_seconds > 0) {
    std::ostringstream t;
    t << o.timeout_seconds;
    add("--timeout", t.str());
  }
  argv.push_back("--");
  argv.push_back(o.script_path);
  out.flush();
  err.flush();
  const pid_t pid = start(argv, environment, false);
  if (pid < 0) {
    err << "tarn: --layer win32: " << wine << " could not be started (" << std::strerror(errno) << ")\n";
    return exit_usage;
  }
  return finish(pid);
}

}  // namespace tarn::tool
