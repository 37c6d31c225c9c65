// The user's scripted input on the headless layer: the queue the message
// wait takes it from, and what each input reaches and what the window then
// receives, by Win32's rules. An input that can reach nothing is skipped
// and reported.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_shared.h"

namespace tarn::platform::headless {

// Input a user makes, queued for the message wait. What it reaches (the
// window, the control under the mouse, the one with the focus) and what the
// window then receives is the layer's to find out, by Win32's rules.
struct ScriptedInput {
  enum class Type {
    event,         // the event as it is, to the window (for tests)
    click,         // control_id
    double_click,  // control_id, values: the row when given
    notify,        // event: a control notification from event.control_id
    menu,          // event: a menu pick
    timer,         // event: a tick of timer 1
    key,           // event: key down, to the focus
    type_text,     // control_id, text
    select,        // control_id, values: the rows
    check,         // control_id, values: the state
    scroll,        // event: a scroll event; for code 5 on a control, position is its track position too
    mouse,         // event: a mouse event at x, y, to what is under the point
    size,          // values: the new outer width and height
    close,         // a close request
  };
  Type type = Type::event;
  Event event;
  int control_id = 0;
  std::vector<int> values;
  std::string text;
  WindowHandle window = no_window;  // where it goes; no_window: the target window
  int line = 0;                     // of the events file, for a warning
};

class HeadlessInput {
 public:
  HeadlessInput(HeadlessShared& shared, const HeadlessMenus& menus) : shared_(shared), menus_(menus) {}

  void queue(ScriptedInput input) { inputs_.push_back(std::move(input)); }
  // Inputs after the queued ones, asked for one at a time, so that a long
  // events file is never held as inputs all at once. False when none is left.
  using Source = std::function<bool(ScriptedInput&)>;
  void set_source(Source source) { source_ = std::move(source); }
  // Told of each input that can reach nothing (no window, no such control or
  // menu item, the timer off...) and is skipped, with the reason.
  using SkipObserver = std::function<void(const ScriptedInput&, const std::string&)>;
  void on_skipped(SkipObserver observer) { skip_observer_ = std::move(observer); }

  // The queued inputs first, then those of the source; false when none is left.
  bool next(ScriptedInput& input);
  // One input, handled to its end.
  void deliver(const ScriptedInput& input);

 private:
  void skip(const ScriptedInput& input, const std::string& why);
  void deliver_mouse(WindowHandle window, const ScriptedInput& input);
  void deliver_key(const ScriptedInput& input);
  void deliver_to_control(WindowHandle window, const ScriptedInput& input);

  HeadlessShared& shared_;
  const HeadlessMenus& menus_;
  std::deque<ScriptedInput> inputs_;
  Source source_;
  SkipObserver skip_observer_;
  // The control a left button went down on, which a release over it clicks.
  int pressed_control_ = 0;
};

}  // namespace tarn::platform::headless
