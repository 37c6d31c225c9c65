// The events file of tarn run: one input a line, checked whole before a run.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_layer.h"

namespace tarn::tool {

struct EventsFileError {
  int line = 0;  // 1-based
  std::string message;
};

// Parses the text of an events file. On the first bad line returns false and
// fills error; nothing is delivered from a file with a bad line.
bool parse_events(const std::string& text, std::vector<platform::headless::ScriptedInput>& inputs,
                  EventsFileError& error);

}  // namespace tarn::tool
