#include "platform/headless/headless_input.h"

namespace tarn::platform::headless {

namespace {

// The window and one of its controls as the control sees them while it
// answers the user.
class WindowOfControl final : public ControlHost {
 public:
  WindowOfControl(HeadlessShared& shared, WindowHandle window) : shared_(shared), window_(window) {}
  bool notify(int control_id, int code) override {
    Event e;
    e.kind = event_kind::control_notify;
    e.control_id = control_id;
    e.notify_code = code;
    shared_.deliver(window_, e);
    // No statement removes a control, so it lives while its window does.
    return shared_.find(window_) != nullptr;
  }
  void focus(int control_id) override { shared_.set_focus(window_, control_id); }
  std::vector<Control*> siblings() override {
    std::vector<Control*> all;
    if (const HeadlessWindow* w = shared_.find(window_)) {
      for (const auto& c : w->controls) all.push_back(c.get());
    }
    return all;
  }

 private:
  HeadlessShared& shared_;
  WindowHandle window_;
};

// In 64 bits: a control's right or bottom edge may lie past the end of int.
bool contains(const Rect& r, int x, int y) {
  return x >= r.x && y >= r.y && x < static_cast<long long>(r.x) + r.width && y < static_cast<long long>(r.y) + r.height;
}

// The child the window system finds under a client point: the topmost, and
// children are stacked in creation order with the first on top. A static box
// without SS_NOTIFY lets the mouse through to the window beneath.
Control* child_at(const HeadlessWindow& w, int x, int y) {
  for (const auto& c : w.controls) {
    if (contains(c->rect(), x, y) && !c->lets_mouse_through()) return c.get();
  }
  return nullptr;
}

bool input_is_radio(const Control& c) {
  return c.kind() == ControlClass::button &&
         (c.style() & button_style::type_mask) == button_style::auto_radio_button;
}

std::string control_named(int id) { return "control " + std::to_string(id); }

// Why the user cannot choose these rows of the control, or empty text: a
// list or combo box shows one selected row, a list view several.
std::string row_problem(Control& c, const std::vector<int>& rows) {
  int count = 0;
  bool several = false;
  if (platform::ListBox* l = c.as<platform::ListBox>()) {
    count = l->item_count();
  } else if (platform::ComboBox* box = c.as<platform::ComboBox>()) {
    count = box->item_count();
  } else if (platform::ListView* v = c.as<platform::ListView>()) {
    count = v->row_count();
    several = true;
  } else {
    return "has no rows to choose";
  }
  if (rows.size() > 1 && !several) return "takes one row at a time";
  for (const int r : rows) {
    if (r < 0 || r >= count) return "has no row " + std::to_string(r);
  }
  return {};
}

}  // namespace

// The queued inputs first, then those of the input source.
bool HeadlessInput::next(ScriptedInput& input) {
  input = ScriptedInput{};
  if (inputs_.empty()) return source_ && source_(input);
  input = std::move(inputs_.front());
  inputs_.pop_front();
  return true;
}

void HeadlessInput::skip(const ScriptedInput& input, const std::string& why) {
  if (skip_observer_) skip_observer_(input, why);
}

// One input, handled to its end.
void HeadlessInput::deliver(const ScriptedInput& input) {
  using Type = ScriptedInput::Type;
  const WindowHandle to = input.window != no_window ? input.window : shared_.target();
  HeadlessWindow* w = shared_.find(to);
  if (!w) return skip(input, "no window is open to take it");
  switch (input.type) {
    case Type::event:
    case Type::close:
      return shared_.deliver(to, input.event);
    case Type::notify:
      if (!w->control(input.event.control_id)) return skip(input, "there is no " + control_named(input.event.control_id));
      return shared_.deliver(to, input.event);
    case Type::menu:
      if (!menus_.menu_bar_holds(to, input.event.menu_id)) {
        return skip(input, "the window's menu bar has no item " + std::to_string(input.event.menu_id));
      }
      return shared_.deliver(to, input.event);
    case Type::timer:
      if (!w->timers.count(input.event.code)) return skip(input, "the script's timer is off");
      return shared_.deliver(to, input.event);
    case Type::scroll:
      if (input.event.control_id != 0) {
        Control* c = w->control(input.event.control_id);
        if (!c || !c->as<platform::ScrollBar>()) return skip(input, "there is no scroll bar " + std::to_string(input.event.control_id));
        // The scroll bar reports where its thumb is dragged to; moving it is
        // the window's business, as with a real one.
        if (input.event.code == scroll_code::thumb_track) {
          c->track_to(input.event.track_position);
          shared_.deliver(to, input.event);
          // The drag ends with the event; the control may be gone by then.
          if (Control* after = shared_.control(to, input.event.control_id)) after->end_track();
          return;
        }
      }
      return shared_.deliver(to, input.event);
    case Type::size:
      return shared_.resize(to, {w->spec.x, w->spec.y, input.values.at(0), input.values.at(1)});
    case Type::mouse:
      return deliver_mouse(to, input);
    case Type::key:
      return deliver_key(input);
    case Type::click:
    case Type::double_click:
    case Type::type_text:
    case Type::select:
    case Type::check:
      return deliver_to_control(to, input);
  }
}

// Over a child the child takes the mouse, and the window does not see it: a
// press takes the focus, and a release over the control it went down on
// clicks it.
void HeadlessInput::deliver_mouse(WindowHandle window, const ScriptedInput& input) {
  const HeadlessWindow* w = shared_.find(window);
  Control* c = child_at(*w, input.event.x, input.event.y);
  if (!c) {
    if (input.event.kind == event_kind::left_up) pressed_control_ = 0;
    return shared_.deliver(window, input.event);
  }
  WindowOfControl host(shared_, window);
  if (input.event.kind == event_kind::left_down) {
    pressed_control_ = c->id();
    c->press(host);
  } else if (input.event.kind == event_kind::left_up) {
    const bool clicks = pressed_control_ == c->id();
    pressed_control_ = 0;
    if (clicks) c->click(host);
  }
}

// A key goes to the window or control that has the keyboard focus; only the
// window's own handler sees it as a key-down event.
void HeadlessInput::deliver_key(const ScriptedInput& input) {
  if (!shared_.find(shared_.focus_window)) return skip(input, "no window has the keyboard focus");
  const WindowHandle window = shared_.focus_window;
  if (shared_.focus_control == 0) return shared_.deliver(window, input.event);
  Control* c = shared_.control(window, shared_.focus_control);
  if (!c) return shared_.deliver(window, input.event);
  WindowOfControl host(shared_, window);
  c->key_down(host, input.event.code);
}

// What the user does to one control goes to the control, which answers as
// its class does.
void HeadlessInput::deliver_to_control(WindowHandle window, const ScriptedInput& input) {
  using Type = ScriptedInput::Type;
  Control* c = shared_.control(window, input.control_id);
  if (!c) return skip(input, "there is no " + control_named(input.control_id));
  WindowOfControl host(shared_, window);
  switch (input.type) {
    case Type::click:
      c->click(host);
      break;
    case Type::double_click:
      if (!input.values.empty() && c->as<platform::ListBox>()) {
        if (const std::string why = row_problem(*c, input.values); !why.empty()) {
          return skip(input, control_named(input.control_id) + " " + why);
        }
      }
      c->double_click(host, input.values.empty() ? std::nullopt : std::optional<int>(input.values[0]));
      break;
    case Type::type_text:
      // The click into the box only moves the focus; edit boxes send nothing for it.
      if (!c->as<platform::Edit>()) return skip(input, control_named(input.control_id) + " takes no typing");
      c->click(host);
      c->type_text(host, input.text);
      break;
    case Type::select:
      if (const std::string why = row_problem(*c, input.values); !why.empty()) {
        return skip(input, control_named(input.control_id) + " " + why);
      }
      c->select(host, input.values);
      break;
    case Type::check: {
      platform::Button* b = c->as<platform::Button>();
      if (!b) return skip(input, control_named(input.control_id) + " is no check box or radio button");
      // As many clicks as it takes until the control shows the state: one for
      // a check box; a radio button is set by one and cleared by none.
      const int want = input.values.at(0);
      if (b->check_state() == want) break;
      if (want == check_state::unchecked && input_is_radio(*c)) {
        return skip(input, control_named(input.control_id) + " is a radio button, which a click cannot clear");
      }
      c->click(host);
      break;
    }
    default:
      break;
  }
}

}  // namespace tarn::platform::headless
