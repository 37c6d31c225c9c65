// Every example in the user's guide and the language reference runs as shown.
//
// An example is a ```basic block, optionally a ```events block, then a
// ```text block, with only blank lines between them. The text block is what
// `tarn run` prints on standard output, line by line; the run must exit 1 when
// it shows an "[Error]" box and 0 otherwise. A text block that is a shell
// transcript (its first line starts with "$ tarn run") holds the output after
// that line, up to a "$ echo $?" line whose next line is the exit status.
// When the paragraph just before the script block is "`examples/NAME.rvo`:",
// that file must hold exactly the block.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/analysis.h"
#include "tarn_process.h"

namespace fs = std::filesystem;

namespace {

struct Example {
  std::string doc;
  int line = 0;  // where the script block starts, 1-based
  std::string named_file;
  std::string script;
  std::string events;
  std::string output;
  int status = 0;
};

std::vector<std::string> lines_of(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fenced block opening at lines[i] (with the given tag): its body, and
// the index of the line after its closing fence; npos when it does not open here.
struct Block {
  bool found = false;
  std::string body;
  std::size_t next = 0;
};

Block block_at(const std::vector<std::string>& lines, std::size_t i, const std::string& tag) {
  Block b;
  if (i >= lines.size() || lines[i] != "```" + tag) return b;
  std::size_t j = i + 1;
  for (; j < lines.size() && lines[j] != "```"; ++j) b.body += lines[j] + "\n";
  b.found = j < lines.size();
  b.next = j + 1;
  return b;
}

std::size_t skip_blank(const std::vector<std::string>& lines, std::size_t i) {
  while (i < lines.size() && lines[i].empty()) ++i;
  return i;
}

// Output and status of a text block, plain or a transcript.
void read_expectation(const std::string& text, Example& e) {
  if (text.rfind("$ tarn run", 0) != 0) {
    e.output = text;
    e.status = text.find("[Error]") != std::string::npos ? 1 : 0;
    return;
  }
  std::istringstream in(text);
  std::string l;
  std::getline(in, l);  // the command
  while (std::getline(in, l)) {
    if (l == "$ echo $?") {
      std::getline(in, l);
      e.status = std::stoi(l);
      break;
    }
    e.output += l + "\n";
  }
}

std::vector<Example> examples_in(const std::string& doc) {
  const std::vector<std::string> lines = lines_of(fs::path(TARN_SOURCE_DIR) / "docs" / doc);
  std::vector<Example> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Block script = block_at(lines, i, "basic");
    if (!script.found) continue;
    std::size_t k = skip_blank(lines, script.next);
    const Block events = block_at(lines, k, "events");
    if (events.found) k = skip_blank(lines, events.next);
    const Block output = block_at(lines, k, "text");
    if (!output.found) continue;
    Example e{doc, static_cast<int>(i + 1)};
    const std::size_t before = i >= 2 ? i - 2 : 0;
    const std::string& caption = lines[before];
    const bool names_example = caption.rfind("`examples/", 0) == 0 && caption.size() > 6 &&
                               caption.substr(caption.size() - 6) == ".rvo`:" &&
                               caption.find('`', 1) == caption.size() - 2;
    if (i >= 2 && lines[i - 1].empty() && names_example) {
      e.named_file = caption.substr(1, caption.size() - 3);
    }
    e.script = script.body;
    e.events = events.body;
    read_expectation(output.body, e);
    found.push_back(e);
    i = output.next - 1;
  }
  return found;
}

class DocsExamples : public ::testing::TestWithParam<std::string> {};

TEST_P(DocsExamples, RunAsShown) {
  const std::vector<Example> examples = examples_in(GetParam());
  ASSERT_FALSE(examples.empty()) << "no examples found in " << GetParam();
  const fs::path dir = fs::temp_directory_path() / ("tarn-docs-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const Example& e : examples) {
    SCOPED_TRACE(e.doc + ":" + std::to_string(e.line));
    if (!e.named_file.empty()) {
      EXPECT_EQ(read_whole(fs::path(TARN_SOURCE_DIR) / e.named_file), e.script)
          << e.named_file << " differs from the block that names it";
    }
    // Each example in a clean directory of its own: scripts may write files.
    const fs::path work = dir / std::to_string(e.line);
    fs::remove_all(work);
    fs::create_directories(work);
    { std::ofstream(work / "example.rvo", std::ios::binary) << e.script; }
    std::string args = "run '" + (work / "example.rvo").string() + "'";
    if (!e.events.empty()) {
      { std::ofstream(work / "example.events", std::ios::binary) << e.events; }
      args += " --events '" + (work / "example.events").string() + "'";
    }
    const tarn::test::Outcome o = tarn::test::run_tarn_in(work.string(), args);
    EXPECT_EQ(o.output, e.output);
    EXPECT_EQ(o.status, e.status);
    // An example that runs clean is one the checker finds no error in; one
    // that shows a failure is there to show a mistake. Warnings may name what
    // an example shows on purpose (a "&" without its blanks).
    if (e.status == 0) {
      for (const tarn::check::Finding& f : tarn::check::analyse(e.script).findings) {
        if (f.severity != tarn::check::Severity::error) continue;
        ADD_FAILURE() << "the checker finds, in the example at " << e.doc << ":" << e.line << ":\n  "
                      << tarn::check::gcc_line("example", f);
      }
    }
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsExamples, ::testing::Values("guide.md", "language.md"),
                         [](const auto& param_info) { return param_info.param == "guide.md" ? "guide" : "reference"; });

}  // namespace
