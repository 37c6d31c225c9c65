/*
 * Runs scripts on a fresh driver and machine and turns the outcome, the boxes shown and the exit
 * status, into values a test can compare. A Session is driven either by run, which takes the whole
 * program, or by start, then run_lines as often as needed, then close_by_user, so that a test can
 * look at the open window between steps. expect_case is the table's way through run. The remaining
 * functions build a minimal program image and move raw bytes to and from files.
 */
#include "shared_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "box_line.h"
#include "case_export.h"
#include "events/script_window_handler.h"
#include "host/runner_mark.h"
#include "host/startup.h"

namespace tarn::test {

// Depends on the declaration order driver, layer, machine: layer refers into what driver owns, and
// machine is built on layer.
Session::Session() : driver(make_driver()), layer(driver->layer()), machine(layer) {}

void Session::run(const std::string& script, const std::string& events) {
  export_case(script, events);
  // Queued first, because run_program returns only after the whole program has run.
  if (!events.empty()) driver->queue_events(events);
  host::run_program(machine, script);
}

void Session::start(const std::string& script) { host::start_program(machine, script); }

void Session::run_lines(const std::string& text) {
  layer.source.set_source_text(text);
  machine.run.start_line = 0;
  events::run_guarded(machine);
}

void Session::close_by_user() {
  driver->post_close(machine.run.script_window);
  host::serve_events(machine);
}

std::vector<std::string> Session::box_lines() {
  std::vector<std::string> lines;
  for (const BoxSeen& b : driver->boxes()) lines.push_back(tool::box_line(b.caption, b.text));
  return lines;
}

int Session::exit_status() const { return host::ended_in_failure(machine) ? 1 : 0; }

void expect_case(const ScriptCase& c) {
  Session s;
  s.run(c.script, c.events);
  EXPECT_EQ(s.box_lines(), c.boxes) << "script:\n" << c.script;
  EXPECT_EQ(s.exit_status(), c.exit) << "script:\n" << c.script;
  EXPECT_FALSE(s.layer.windows.window_exists(s.machine.run.script_window)) << "the window outlived the program";
  if (case_observer) case_observer(c);
}

CaseObserver case_observer = nullptr;

namespace {

// Low byte first: 0x14C is stored as 4C 01.
void put16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

}  // namespace

// MZ header pointing at PE at 0x40; a file header of one section with a
// 224-byte optional header; headers 0x200 long; the section's raw data runs
// from 0x200 to image_size.
std::string fake_runner_image(std::size_t image_size) {
  // image_size must be at least 0x200, or the raw size below wraps around; the default 0x400 gives
  // a section of 0x200 bytes.
  std::string b(image_size, '\0');
  b[0] = 'M';
  b[1] = 'Z';
  put32(b, 0x3C, 0x40);
  // The length is given because the literal alone would end at its first zero byte, and replacing
  // four bytes by two would shift everything after them.
  b.replace(0x40, 4, std::string("PE\0\0", 4));
  put16(b, 0x44, 0x14C);   // i386
  put16(b, 0x46, 1);       // one section
  put16(b, 0x54, 0xE0);    // optional header size
  put16(b, 0x56, 0x0102);  // executable, 32-bit
  const std::size_t opt = 0x58;
  put16(b, opt, 0x10B);
  put32(b, opt + 60, 0x200);  // SizeOfHeaders
  put32(b, opt + 92, 16);     // data directories
  const std::size_t section = opt + 0xE0;
  b.replace(section, 5, ".text");
  put32(b, section + 16, static_cast<std::uint32_t>(image_size - 0x200));
  put32(b, section + 20, 0x200);
  // The mark the runner build writes, in the section's data.
  if (image_size >= 0x200 + host::runner_mark.size()) b.replace(0x200, host::runner_mark.size(), host::runner_mark);
  return b;
}

bool write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tarn::test
