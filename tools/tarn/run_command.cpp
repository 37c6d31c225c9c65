#include "run_command.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "check/finding.h"
#include "check_command.h"
#include "engine/machine.h"
#include "platform/headless/headless_layer.h"
#include "events_file.h"
#include "events/script_window_handler.h"
#include "host/startup.h"
#include "output_file.h"
#include "platform/headless/png_writer.h"
#include "read_file.h"
#include "script_file.h"
#include "watchdog.h"
#ifdef _WIN32
#include "win32_run.h"
#else
#include "wine_run.h"
#endif
#include "window_state_file.h"

namespace tarn::tool {

namespace {

std::string directory_of(const std::string& path) {
  std::filesystem::path dir = std::filesystem::absolute(path).parent_path();
  std::string d = dir.string();
  if (d.empty() || (d.back() != '/' && d.back() != '\\')) d += static_cast<char>(std::filesystem::path::preferred_separator);
  return d;
}

struct Output {
  const char* option;
  const std::string* path;
};

// The outputs may not overwrite the inputs, nor each other, and must be
// writable: checked before the run, so that a long run does not end in a
// refusal. Empty when all is well, else the message.
std::string check_outputs(const RunOptions& o) {
  const Output outputs[] = {{"--screenshot", &o.screenshot_path}, {"--window-state", &o.window_state_path}};
  for (const Output& out : outputs) {
    const std::string& path = *out.path;
    if (path.empty()) continue;
    const std::string name = "tarn: " + printable(path) + ": ";
    if (const char* stream = standard_stream_named(path)) {
      return name + "is tarn's " + stream + ", where the message-box lines and messages go; choose a file of its own for " +
             out.option;
    }
    if (same_file(path, o.script_path)) return name + "is the script itself; choose another " + out.option + " file";
    if (!o.events_path.empty() && same_file(path, o.events_path)) {
      return name + "is the events file itself; choose another " + out.option + " file";
    }
    std::string why;
    if (!check_output(path, why)) return name + "cannot be written (" + why + ")";
  }
  if (o.screenshot_path.empty() || o.window_state_path.empty()) return {};
  std::error_code ec;
  const auto a = std::filesystem::absolute(o.screenshot_path, ec).lexically_normal();
  const auto b = std::filesystem::absolute(o.window_state_path, ec).lexically_normal();
  if (a == b || same_file(o.screenshot_path, o.window_state_path)) {
    return "tarn: " + printable(o.screenshot_path) + ": is given as both --screenshot and --window-state";
  }
  return {};
}

// The picture of the window as it closed. Empty when written, else the message.
std::string write_screenshot(const std::string& path, const platform::headless::HeadlessLayer& layer) {
  const std::string name = "tarn: " + printable(path) + ": ";
  const auto picture = layer.last_picture();
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels.empty()) {
    // A PNG has at least one pixel; a window without a client area has none.
    return name + "the script opened no window, or one whose client area is empty, so there is nothing to picture";
  }
  std::string why;
  const bool written = write_output(
      path, data_mode,
      [&](int fd, std::string& w) {
        return platform::headless::write_png(fd, picture.width, picture.height, picture.pixels, w);
      },
      why);
  return written ? std::string() : name + "cannot be written (" + why + ")";
}

}  // namespace

std::string printable(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string p;
  p.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (append_box_escape(p, c)) continue;
    if (byte < 0x20 || byte == 0x7F) {
      p += "\\x";
      p += hex[byte >> 4];
      p += hex[byte & 0xF];
    } else {
      p += c;
    }
  }
  return p;
}

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err) {
  LoadedRun run;
  std::string why;
  run.script_name = options.script_path;
  if (!load_script(options.script_path, run.script, why)) {
    err << "tarn: " << printable(options.script_path) << ": " << why << "\n";
    return exit_usage;
  }
  if (!options.events_path.empty()) {
    if (!read_whole(options.events_path, events_file, run.events, why)) {
      err << "tarn: " << printable(options.events_path) << ": " << why << "\n";
      return exit_usage;
    }
    EventsFileError bad;
    if (!check_events(run.events, bad)) {
      err << "tarn: " << printable(options.events_path) << ":" << bad.line << ": " << printable(bad.message) << "\n";
      return exit_usage;
    }
  }
  if (const std::string refused = check_outputs(options); !refused.empty()) {
    err << refused << "\n";
    return exit_usage;
  }
  std::vector<ImageInput> images;
  ImageRefusal refusal;
  if (!collect_images(options.images, images, refusal)) {
    err << refusal.message << (refusal.usage ? "\nTry 'tarn --help'." : "") << "\n";
    return exit_usage;
  }
  for (ImageInput& input : images) {
    const bool icon = input.image.icon.has_value();
    const std::u16string name = resources::stored_name(input.image.name);
    const std::string key(name.begin(), name.end());
    run.image_resources[key] = {std::move(input.image.bytes), icon};
    run.image_files[key] = input.path;
  }
  run.start_directory = directory_of(options.script_path);
  if (options.layer == Layer::win32) {
#ifdef _WIN32
    return run_on_win32(run, options, out, err);
#else
    return run_under_wine(options, out, err);
#endif
  }
  return run_loaded(std::move(run), options, out, err);
}

int run_loaded(LoadedRun run, const RunOptions& options, std::ostream& out, std::ostream& err) {
  platform::headless::HeadlessLayer layer;
  layer.set_start_directory(run.start_directory);
  layer.set_image_resources(std::move(run.image_resources));
  bool output_lost = false;
  layer.on_message_box([&out, &output_lost](const platform::headless::RecordedBox& box) {
    if (output_lost) return;
    out << box_line(box.caption, box.text) << std::endl;
    output_lost = !out;
  });
  // An events file of a million inputs that reach nothing must not print a
  // million lines: the first ones are named, the rest counted at the end.
  std::size_t skipped = 0;
  layer.on_skipped_input([&err, &options, &skipped](const platform::headless::ScriptedInput& input,
                                                    const std::string& reason) {
    if (++skipped > skipped_inputs_named) return;
    err << "tarn: " << printable(options.events_path) << ":" << input.line << ": " << reason << ", skipped\n";
  });
  // The events file was checked whole; its inputs are read as they are delivered.
  layer.set_input_source([reader = EventsReader(run.events)](platform::headless::ScriptedInput& input) mutable {
    EventsFileError unused;
    return reader.next(input, unused);
  });
  if (!run.file_root.empty()) layer.confine_files_to(run.file_root);

  Machine machine(layer);
  machine.run.line_budget = run.line_budget;
  bool timed_out = false;
  if (options.timeout_seconds > 0) {
    // A statement that never ends leaves no line to name, and no picture.
    std::ostringstream hard;
    hard << printable(run.script_name) << ": stopped: still running after " << options.timeout_seconds
         << " seconds (--timeout), inside a statement that did not end\n";
    Watchdog watchdog(machine.run, options.timeout_seconds, [message = hard.str()] {
      std::string why;
      write_all(2, message, why);
    });
    host::run_program(machine, run.script);
    timed_out = watchdog.fired() && machine.run.stopped_by == engine::StopCause::stop_request;
  } else {
    host::run_program(machine, run.script);
  }

  if (machine.run.failure_reported) {
    // Beside the box on standard output, the failure as compilers name theirs.
    // and the checker's word on that line, where it has one: the message
    // box's own text often does not name what was wrong.
    const std::vector<check::Finding> findings = check_text(run.script);
    const check::Finding* hint = error_at_line(findings, machine.run.last_failure.line - 1);
    err << printable(run.script_name) << ":" << machine.run.last_failure.line << ": "
        << printable(machine.run.last_failure.text)
        << (hint ? printable(" (tarn check: " + hint->message + " [" + std::string(hint->code) + "])") : "") << "\n";
  }
  if (skipped > skipped_inputs_named) {
    err << "tarn: " << printable(options.events_path) << ": " << skipped - skipped_inputs_named
        << " more inputs were skipped (" << skipped << " in all; only the first " << skipped_inputs_named
        << " are named)\n";
  }
  if (const std::size_t dropped = events::handler(machine).dropped_held; dropped > 0) {
    err << "tarn: " << printable(run.script_name) << ": " << dropped << (dropped == 1 ? " event was" : " events were")
        << " dropped: subroutines caused each other's events more than " << events::max_held_chain
        << " times in a row\n";
  }
  // The script's own failure is what the status tells first; an output that
  // could not be made is named all the same.
  if (timed_out) {
    err << printable(run.script_name) << ":" << machine.run.current_line + 1 << ": stopped: still running after "
        << options.timeout_seconds << " seconds (--timeout)\n";
  }
  int status = timed_out ? exit_timeout : host::ended_in_failure(machine) ? exit_failure : exit_ok;
  if (!options.screenshot_path.empty()) {
    if (const std::string refused = write_screenshot(options.screenshot_path, layer); !refused.empty()) {
      err << refused << "\n";
      if (status == exit_ok) status = exit_usage;
    }
  }
  if (!options.window_state_path.empty()) {
    if (const std::string refused = write_window_state(options.window_state_path, layer); !refused.empty()) {
      err << refused << "\n";
      if (status == exit_ok) status = exit_usage;
    }
  }
  // Lines the disk did not take are silent for the script; not for its user.
  for (const std::string& file : layer.files_cut_short()) {
    err << "tarn: " << printable(file) << ": a line the script wrote could not be written whole (is the disk full?); "
        << "it was left out\n";
    if (status == exit_ok) status = exit_failure;
  }
  if (output_lost || !out.flush()) {
    err << "tarn: standard output cannot be written; message-box lines were lost\n";
    if (status == exit_ok) status = exit_failure;
  }
  return status;
}

}  // namespace tarn::tool
