// File statements: a line written, a line read, and READFILE of a file past
// its limit, on host files of the headless layer.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "data/variables.h"
#include "script_bench.h"
#include "data/data_state.h"

namespace tarn::bench {
namespace {

constexpr int lines = 1000;

// A folder of its own for one benchmark, removed afterwards.
class Folder {
 public:
  Folder() {
    std::string name = (std::filesystem::temp_directory_path() / "tarn_bench_XXXXXX").string();
    if (::mkdtemp(name.data())) path_ = name;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  bool ok() const { return !path_.empty(); }
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void set_string(ScriptBench& b, const char* name, const std::string& value) {
  data::vars(b.machine).declare(data::VarKind::string, name);
  data::store_string(b.machine, name, value);
}

// Opens the file, runs `lines` copies of line, closes it.
void run_file_lines(benchmark::State& state, const char* mode, const std::string& line, const std::string& content) {
  Folder folder;
  if (!folder.ok()) return state.SkipWithError("no temporary folder");
  const std::string path = folder.file("data.txt");
  std::ofstream(path, std::ios::binary) << content;
  ScriptBench b("DEFFILE f\r\nOPENFILE f " + std::string(mode) + " name$\r\n" + repeat_line(line, lines) +
                "CLOSEFILE f");
  set_string(b, "name$", path);
  set_string(b, "text$", "a line of text of a usual length, as a log or a table row has it");
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  report_per_line(state, lines + 4);
}

void writefile_lines(benchmark::State& state) { run_file_lines(state, "<WRITE>", "WRITEFILE f text$", ""); }

void readstring_lines(benchmark::State& state) {
  run_file_lines(state, "<READ>", "READSTRING f text$",
                 repeat_line("a line of text of a usual length, as a log or a table row has it", lines));
}

// READFILE of a file of 1000 lines of 64 characters: about 250 are kept.
void readfile_past_the_limit(benchmark::State& state) {
  Folder folder;
  if (!folder.ok()) return state.SkipWithError("no temporary folder");
  const std::string path = folder.file("data.txt");
  std::ofstream(path, std::ios::binary) << repeat_line(std::string(64, 'x'), lines);
  ScriptBench b("DEFFILE f\r\nDEFLSTR all$\r\nOPENFILE f <READ> name$\r\nREADFILE f all$\r\nCLOSEFILE f");
  set_string(b, "name$", path);
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * lines * 66);
}

BENCHMARK(writefile_lines);
BENCHMARK(readstring_lines);
BENCHMARK(readfile_past_the_limit);

}  // namespace
}  // namespace tarn::bench
