// The interpreter's whole state: one object, built fresh for every test case.
#pragma once

#include "data/data_state.h"
#include "data/variables.h"
#include "engine/line_source.h"
#include "engine/run_state.h"
#include "events/script_window_handler.h"
#include "platform/window_layer.h"
#include "window/script_window.h"

namespace tarn {

struct Machine {
  explicit Machine(platform::WindowLayer window_layer) : layer(window_layer) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  platform::WindowLayer layer;
  engine::RunState run;
  engine::LineTable lines;
  engine::StatementWords words;
  data::VariableStore vars;
  data::DataState data;
  window::ScriptWindow script_window;

  // Events held while a run is in progress, and the script timer.
  events::HandlerState handler;
  // The hidden host window that holds the SourceEditor.
  platform::WindowHandle host_window = platform::no_window;

  // The raw statement text: the cleaned text of the line being executed.
  const std::string& statement_text() const { return lines.text(run.current_line); }
  // The line whose statement is running, for the form the statement keeps.
  engine::PreparedLine& executing_line() { return *lines.executing; }
  const std::string& word(int k) const { return words[k]; }
};

}  // namespace tarn
