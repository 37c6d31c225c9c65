// The events file of tarn run: one input a line, checked whole before a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_layer.h"

namespace tarn::tool {

struct EventsFileError {
  int line = 0;  // 1-based
  std::string message;
};

// The inputs of an events file one at a time, each parsed when it is asked
// for, so that a long file is held as its text only (which must outlive the
// reader).
class EventsReader {
 public:
  explicit EventsReader(std::string_view text);
  // The next input; false at the end, or at a bad line with error filled.
  bool next(platform::headless::ScriptedInput& input, EventsFileError& error);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

// Checks every line of an events file; false with error at the first bad one.
bool check_events(const std::string& text, EventsFileError& error);

// Parses the text of an events file. On the first bad line returns false and
// fills error; nothing is delivered from a file with a bad line.
bool parse_events(const std::string& text, std::vector<platform::headless::ScriptedInput>& inputs,
                  EventsFileError& error);

}  // namespace tarn::tool
