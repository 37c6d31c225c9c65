// The fuzz target over the whole of tarn run: a script and an events file on
// the headless layer, checked and run as tarn run checks and runs them.
//
// An input is the script's bytes, a zero byte, then the events file's bytes
// (a script cannot hold a zero byte, so the split is never ambiguous). Each
// input may execute a bounded number of lines, so a script that loops for
// ever is a finished input and not a hang; the files it names are kept in a
// scratch directory of this process, emptied before every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "data/numbers.h"
#include "events_file.h"
#include "run_command.h"
#include "script_file.h"

namespace {

constexpr std::uint64_t lines_per_input = 20000;

const std::string& scratch_directory() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarn-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  return dir;
}

void empty_scratch_directory() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_directory(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
}

// Array words of many elements are left out. Their path is that of small
// ones, and under the sanitizers each would take seconds, which the fuzzer
// would spend again on every input it derives from one.
bool declares_a_large_array(std::string_view script) {
  for (std::size_t open = script.find('['); open != std::string_view::npos; open = script.find('[', open + 1)) {
    const std::size_t close = script.find(']', open + 1);
    const std::string_view count = script.substr(open + 1, close == std::string_view::npos ? 0 : close - open - 1);
    if (tarn::data::number_from_text(count) > 10000) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::tool;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  LoadedRun run;
  std::string why;
  if (!check_script(input.substr(0, zero), run.script, why) || declares_a_large_array(run.script)) return 0;
  if (zero != std::string_view::npos) run.events = std::string(input.substr(zero + 1));
  EventsFileError bad;
  if (!check_events(run.events, bad)) return 0;
  empty_scratch_directory();
  run.script_name = "fuzz.rvo";
  run.start_directory = scratch_directory();
  run.file_root = scratch_directory();
  run.line_budget = lines_per_input;
  std::ostringstream out;
  std::ostringstream err;
  run_loaded(std::move(run), RunOptions{}, out, err);
  return 0;
}
