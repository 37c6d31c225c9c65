#include "platform/headless/controls/button.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

bool ButtonControl::is_check_box() const {
  return (style() & button_style::type_mask) == button_style::auto_check_box;
}

bool ButtonControl::is_radio_button() const {
  return (style() & button_style::type_mask) == button_style::auto_radio_button;
}

// Windows moves WS_TABSTOP with a radio button's check, so that Tab reaches
// a group at its checked button; until a check is set the style is the one
// the button was made with.
void ButtonControl::set_check(int state) {
  check_ = state;
  if (is_radio_button()) tab_stop_ = state == check_state::checked;
}

std::uint32_t ButtonControl::shown_style() const {
  const std::uint32_t s = Control::shown_style();
  if (!tab_stop_) return s;
  return *tab_stop_ ? s | window_style::tab_stop : s & ~window_style::tab_stop;
}

// As an auto button answers a click: a check box toggles, a radio button is
// checked and the window's other auto radio buttons are cleared; then every
// button tells its window it was clicked.
bool ButtonControl::click_and_tell(ControlHost& host) {
  host.focus(id());
  if (is_check_box()) {
    set_check(check_ == check_state::checked ? check_state::unchecked : check_state::checked);
  } else if (is_radio_button()) {
    for (Control* other : host.siblings()) {
      auto* b = dynamic_cast<ButtonControl*>(other);
      if (b && b != this && b->is_radio_button()) b->set_check(check_state::unchecked);
    }
    set_check(check_state::checked);
  }
  return host.notify(id(), notify_code::clicked);
}

void ButtonControl::click(ControlHost& host) { click_and_tell(host); }

void ButtonControl::set_check_state(int state) {
  const int most = (is_check_box() || is_radio_button()) ? check_state::checked : check_state::unchecked;
  set_check(state < check_state::unchecked ? check_state::unchecked : state > most ? most : state);
}

// Buttons that the layer draws, and radio buttons, report the second click
// of a double click as a double click; the others take it as one more click.
void ButtonControl::double_click(ControlHost& host, std::optional<int>) {
  const std::uint32_t type = style() & button_style::type_mask;
  if (!click_and_tell(host)) return;
  if (type == button_style::owner_draw || type == button_style::auto_radio_button) {
    host.notify(id(), notify_code::double_clicked);
  } else {
    click_and_tell(host);
  }
}

// The space bar clicks the button that has the focus.
void ButtonControl::key_down(ControlHost& host, int virtual_key) {
  if (virtual_key == virtual_key::space) click(host);
}

std::uint32_t ButtonControl::face_colour() const { return system_colour::button_face; }

std::uint32_t ButtonControl::class_background() const { return system_colour::button_face; }

void ButtonControl::describe(ControlState& state) const {
  Control::describe(state);
  state.check = check_;
}

// Push buttons: the layer's own (owner-drawn) in the control's colours, the
// system's in its button colours; check boxes and radio buttons on the
// control's background with their box and caption beside it.
void ButtonControl::paint(Bitmap& b) const {
  const std::uint32_t type = style() & button_style::type_mask;
  const bool flat = (style() & button_style::flat) != 0;
  const Rect outer = paint::paint_box(rect());
  if (type == button_style::owner_draw || type == button_style::push_button) {
    const bool drawn = type == button_style::owner_draw;
    b.fill(outer, drawn ? colours().background : system_colour::button_face);
    if (flat && drawn) {
      paint::frame(b, outer, paint::colour::frame);
    } else if (flat) {
      // The system's flat push button: a frame, and a white ring inside it.
      paint::frame(b, outer, paint::colour::frame);
      paint::frame(b, paint::inset(outer, 1), paint::colour::white);
    } else {
      paint::raised_edge(b, outer);
    }
    if (style() & button_style::bitmap) return;
    paint::text_line(b, paint::inset(outer, 2), text(), font(), drawn ? colours().text : system_colour::button_text,
                     paint::Align::centre);
    return;
  }
  const Rect r = paint_frame(b);
  b.fill(r, colours().background);
  if (is_check_box()) {
    const Rect box{r.x, r.y + (r.height - 13) / 2, 13, 13};
    // BS_FLAT changes nothing here: the box is sunken all the same.
    b.fill(box, paint::colour::white);
    paint::sunken_edge(b, box);
    if (check_ != platform::check_state::unchecked) paint::check_mark(b, box, paint::colour::black);
  } else if (is_radio_button()) {
    paint::radio(b, {r.x, r.y + (r.height - 12) / 2, 12, 12}, check_ == platform::check_state::checked);
  }
  paint::text_line(b, {r.x + 17, r.y, std::max(r.width - 17, 0), r.height}, text(), font(), colours().text,
                   paint::Align::left);
}

}  // namespace tarn::platform::headless
