// Every example in the user's guide and the language reference runs as shown.
//
// An example is a ```basic block, optionally a ```events block, then a
// ```text block, with only blank lines between them. A plain text block is
// what `tarn run` prints on standard output, line by line; the run must exit 1
// when it shows an "[Error]" box and 0 otherwise.
//
// A text block whose first line starts with "$ " is a shell transcript: its
// "$ " lines are run one after another by the shell, with `tarn` on the PATH,
// in a directory that holds a copy of examples/ and the script and events
// blocks before it (if any), and together they must print the block's other
// lines, standard output and standard error as a terminal shows them. A
// transcript stands on its own too, with no script block before it.
//
// The script block is written to example.rvo (its events to example.events);
// when the paragraph just before it ends in "`NAME.rvo`:", to NAME.rvo (and
// NAME.events), and a name under examples/ must hold exactly the blocks.
//
// In the guide every fenced block is an example: a script block without its
// text block, or a block of any other kind, is a fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/analysis.h"
#include "pe_fixture.h"
#include "shared/shared_harness.h"
#include "tarn_process.h"

namespace fs = std::filesystem;

namespace {

struct Example {
  int line = 0;  // where the example's first block starts, 1-based
  std::string named_file;
  std::string script;
  std::string events;
  std::string output;
  int status = 0;
  bool transcript = false;
  std::string commands;  // of a transcript: one a line
};

struct Doc {
  std::vector<Example> examples;
  std::vector<std::string> faults;  // blocks that are no example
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
// the index of the line after its closing fence.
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

// Output and status of a plain text block, or the commands and output of a
// transcript.
void read_expectation(const std::string& text, Example& e) {
  e.transcript = text.starts_with("$ ");
  if (!e.transcript) {
    e.output = text;
    e.status = text.find("[Error]") != std::string::npos ? 1 : 0;
    return;
  }
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (l.starts_with("$ ")) {
      e.commands += l.substr(2) + "\n";
    } else {
      e.output += l + "\n";
    }
  }
}

// "`NAME.rvo`:" ending the paragraph just above a script block names its file.
std::string named_file(const std::vector<std::string>& lines, std::size_t i) {
  if (i < 2 || !lines[i - 1].empty()) return {};
  const std::string& line = lines[i - 2];
  const std::string caption = line.substr(line.rfind(' ') == std::string::npos ? 0 : line.rfind(' ') + 1);
  const bool names = caption.size() > 7 && caption.front() == '`' && caption.ends_with(".rvo`:") &&
                     caption.find('`', 1) == caption.size() - 2;
  return names ? caption.substr(1, caption.size() - 3) : std::string();
}

Doc read_doc(const std::string& doc) {
  const std::vector<std::string> lines = lines_of(fs::path(TARN_SOURCE_DIR) / "docs" / doc);
  Doc d;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("```")) continue;
    const std::string where = doc + ":" + std::to_string(i + 1);
    Example e{static_cast<int>(i + 1)};
    const Block script = block_at(lines, i, "basic");
    std::size_t k = i;
    if (script.found) {
      e.named_file = named_file(lines, i);
      e.script = script.body;
      k = skip_blank(lines, script.next);
      const Block events = block_at(lines, k, "events");
      if (events.found) {
        e.events = events.body;
        k = skip_blank(lines, events.next);
      }
    }
    const Block output = block_at(lines, k, "text");
    if (output.found && (script.found || output.body.starts_with("$ "))) {
      read_expectation(output.body, e);
      d.examples.push_back(e);
      i = output.next - 1;
      continue;
    }
    d.faults.push_back(where + ": " + (script.found ? "a script with no text block after it" : "a block that is no example: " + lines[i]));
    // Past the block, so that its closing fence is not taken for an opening one.
    std::size_t j = i + 1;
    while (j < lines.size() && lines[j] != "```") ++j;
    i = j;
  }
  return d;
}

// Where a transcript runs: tarn as an installed one is, its runner found
// beside it (a stand-in laid out as the linker lays out the runner, so that
// resources can be written into it; no transcript starts the programs it
// builds), and a
// copy of the examples.
fs::path make_workshop(const fs::path& dir) {
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "share" / "tarn");
  fs::copy_file(TARN_BINARY, dir / "bin" / "tarn", fs::copy_options::overwrite_existing);
  tarn::test::write_bytes((dir / "share" / "tarn" / "ScriptRunner.exe").string(), tarn::test::linked_image());
  return dir / "bin";
}

std::string file_of(const Example& e) { return e.named_file.empty() ? "example.rvo" : e.named_file; }

tarn::test::Outcome run_example(const Example& e, const fs::path& work, const fs::path& bin) {
  fs::copy(fs::path(TARN_SOURCE_DIR) / "examples", work / "examples", fs::copy_options::recursive);
  const fs::path script = work / file_of(e);
  if (!e.script.empty()) {
    fs::create_directories(script.parent_path());
    std::ofstream(script, std::ios::binary) << e.script;
  }
  fs::path events = script;
  events.replace_extension(".events");
  if (!e.events.empty()) std::ofstream(events, std::ios::binary) << e.events;
  if (e.transcript) {
    std::ofstream(work / "transcript.sh", std::ios::binary) << e.commands;
    return tarn::test::run_command("cd '" + work.string() + "' && PATH='" + bin.string() +
                                   "':\"$PATH\" bash transcript.sh 2>&1");
  }
  std::string args = "run '" + script.string() + "'";
  if (!e.events.empty()) args += " --events '" + events.string() + "'";
  return tarn::test::run_tarn_in(work.string(), args);
}

class DocsExamples : public ::testing::TestWithParam<std::string> {};

TEST_P(DocsExamples, RunAsShown) {
  const std::string doc = GetParam();
  const Doc d = read_doc(doc);
  ASSERT_FALSE(d.examples.empty()) << "no examples found in " << doc;
  if (doc == "guide.md") {
    for (const std::string& fault : d.faults) ADD_FAILURE() << fault;
  }
  const fs::path dir = fs::temp_directory_path() / ("tarn_docs_" + std::to_string(::getpid()) + "_" + doc);
  fs::remove_all(dir);
  const fs::path bin = make_workshop(dir);
  for (const Example& e : d.examples) {
    SCOPED_TRACE(doc + ":" + std::to_string(e.line));
    if (e.named_file.starts_with("examples/")) {
      EXPECT_EQ(read_whole(fs::path(TARN_SOURCE_DIR) / e.named_file), e.script)
          << e.named_file << " differs from the block that names it";
      if (!e.events.empty()) {
        fs::path events = fs::path(TARN_SOURCE_DIR) / e.named_file;
        EXPECT_EQ(read_whole(events.replace_extension(".events")), e.events)
            << events << " differs from the events block of " << e.named_file;
      }
    }
    // Each example in a clean directory of its own: scripts may write files.
    const fs::path work = dir / std::to_string(e.line);
    fs::create_directories(work);
    const tarn::test::Outcome o = run_example(e, work, bin);
    EXPECT_EQ(o.output, e.output);
    if (!e.transcript) {
      EXPECT_EQ(o.status, e.status);
    }
    // An example that runs clean is one the checker finds no error in; one
    // that shows a failure is there to show a mistake. Warnings may name what
    // an example shows on purpose (a "&" without its blanks).
    if (!e.transcript && e.status == 0) {
      for (const tarn::check::Finding& f : tarn::check::analyse(e.script).findings) {
        if (f.severity != tarn::check::Severity::error) continue;
        ADD_FAILURE() << "the checker finds, in the example at line " << e.line << ":\n  "
                      << tarn::check::gcc_line("example", f);
      }
    }
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsExamples, ::testing::Values("guide.md", "language.md"),
                         [](const auto& param_info) { return param_info.param == "guide.md" ? "guide" : "reference"; });

}  // namespace
