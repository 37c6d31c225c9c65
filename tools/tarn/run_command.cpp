#include "run_command.h"

#include <filesystem>
#include <ostream>

#include "engine/machine.h"
#include "events_file.h"
#include "host/startup.h"
#include "platform/headless/headless_layer.h"
#include "platform/headless/png_writer.h"
#include "read_file.h"

namespace tarn::tool {

namespace {

std::string directory_of(const std::string& path) {
  std::filesystem::path dir = std::filesystem::absolute(path).parent_path();
  std::string d = dir.string();
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

}  // namespace

std::string box_line(const std::string& caption, const std::string& text) {
  std::string line = "[" + caption + "] ";
  for (char c : text) {
    switch (c) {
      case '\r': line += "\\r"; break;
      case '\n': line += "\\n"; break;
      case '\\': line += "\\\\"; break;
      default: line += c;
    }
  }
  return line;
}

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::string script;
  std::string why;
  if (!read_whole(options.script_path, script, why)) {
    err << "tarn: " << options.script_path << ": " << why << "\n";
    return exit_usage;
  }
  std::vector<platform::headless::ScriptedInput> inputs;
  if (!options.events_path.empty()) {
    std::string events;
    if (!read_whole(options.events_path, events, why)) {
      err << "tarn: " << options.events_path << ": " << why << "\n";
      return exit_usage;
    }
    EventsFileError bad;
    if (!parse_events(events, inputs, bad)) {
      err << "tarn: " << options.events_path << ":" << bad.line << ": " << bad.message << "\n";
      return exit_usage;
    }
  }

  platform::headless::HeadlessLayer layer;
  layer.set_start_directory(directory_of(options.script_path));
  layer.on_message_box([&out](const platform::headless::RecordedBox& box) {
    out << box_line(box.caption, box.text) << std::endl;
  });
  for (auto& input : inputs) layer.queue_input(std::move(input));

  Machine machine(layer);
  host::run_program(machine, host::script_text(script));

  if (machine.run.failure_reported) {
    // Beside the box on standard output, the failure as compilers name theirs.
    err << options.script_path << ":" << machine.run.last_failure.line << ": " << machine.run.last_failure.text
        << "\n";
  }
  if (!options.screenshot_path.empty()) {
    const platform::headless::Bitmap picture = layer.last_picture();
    if (picture.pixels.empty() && picture.width == 0 && picture.height == 0) {
      err << "tarn: " << options.screenshot_path << ": the script opened no window, so there is nothing to picture\n";
      return exit_usage;
    }
    if (!platform::headless::write_png(options.screenshot_path, picture.width, picture.height, picture.pixels,
                                       why)) {
      err << "tarn: " << options.screenshot_path << ": " << why << "\n";
      return exit_usage;
    }
  }
  return host::ended_in_failure(machine) ? exit_failure : exit_ok;
}

}  // namespace tarn::tool
