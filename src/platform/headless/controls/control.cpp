#include "platform/headless/controls/control.h"

#include <algorithm>

#include "platform/headless/controls/button.h"
#include "platform/headless/controls/combo_box.h"
#include "platform/headless/controls/edit.h"
#include "platform/headless/controls/list_box.h"
#include "platform/headless/controls/list_view.h"
#include "platform/headless/controls/paint_pieces.h"
#include "platform/headless/controls/rich_edit.h"
#include "platform/headless/controls/scroll_bar.h"
#include "platform/headless/controls/static_box.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// As the classic look paints a control that its parent gives no colours.
std::uint32_t Control::face_colour() const { return system_colour::window; }

std::uint32_t Control::class_background() const { return system_colour::window; }

std::uint32_t Control::shown_style() const {
  const std::uint32_t s = style() | window_style::child;
  return visible_ ? s | window_style::visible : s & ~window_style::visible;
}

void Control::describe(ControlState& s) const {
  s.id = id();
  s.class_name = class_name_of(kind());
  for (char& c : s.class_name) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  s.style = shown_style();
  s.ex_style = shown_ex_style();
  s.x = rect().x;
  s.y = rect().y;
  s.width = rect().width;
  s.height = rect().height;
  s.visible = visible_;
  s.text = text();
  if (font_) {
    s.font = FontState{font_->face, font_->points, font_->weight, (font_->style & font_style::italic) != 0,
                       (font_->style & font_style::underline) != 0};
  }
  s.text_colour = colours_.text;
  s.background = colours_.background;
  s.notify_tab = notify_.tab;
  s.notify_enter = notify_.enter;
}

// The scroll bars a style shows are painted at the range 0 to 100, as a
// new window system bar is, and enabled where the control can scroll.
// With both, each bar reaches one pixel into the corner between them.
Rect Control::paint_frame(Bitmap& b) const {
  constexpr int bar = paint::scroll_bar_size;
  Rect r = paint::paint_box(rect());
  const std::uint32_t s = shown_style();
  // ES_SUNKEN gives a rich edit no edge of its own, as Wine draws it. A
  // border beside the client edge is a ring of the face colour around it.
  if (shown_ex_style() & window_ex_style::client_edge) {
    if (s & window_style::border) {
      paint::frame(b, r, system_colour::button_face);
      r = paint::inset(r, 1);
    }
    paint::sunken_edge(b, r);
    r = paint::inset(r, 2);
  } else if (s & window_style::border) {
    paint::frame(b, r, paint::colour::frame);
    r = paint::inset(r, 1);
  }
  const bool v = (s & window_style::vscroll) != 0 && r.width > bar;
  const bool h = (s & window_style::hscroll) != 0 && r.height > bar;
  const Rect room{r.x, r.y, std::max(r.width - (v ? bar : 0), 0), std::max(r.height - (h ? bar : 0), 0)};
  const ScrollState fresh{0, 100, 0};
  const Rect& at = rect();
  if (v) {
    paint::own_scroll_bar(b, {r.x + r.width - bar, r.y, bar, r.height - (h ? bar - 1 : 0)}, true, fresh,
                          own_bar_scrolls(true, room), at.x, at.y);
  }
  if (h) {
    paint::own_scroll_bar(b, {r.x, r.y + r.height - bar, r.width - (v ? bar - 1 : 0), bar}, false, fresh,
                          own_bar_scrolls(false, room), at.x, at.y);
  }
  if (v && h) b.fill({r.x + r.width - bar + 1, r.y + r.height - bar + 1, bar - 1, bar - 1}, system_colour::button_face);
  return room;
}

bool Control::own_bar_scrolls(bool, const Rect&) const { return true; }

namespace {

std::unique_ptr<Control> make_of_class(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlClass::button: return std::make_unique<ButtonControl>(spec);
    case ControlClass::edit: return std::make_unique<EditControl>(spec);
    case ControlClass::rich_edit: return std::make_unique<RichEditControl>(spec);
    case ControlClass::static_box: return std::make_unique<StaticControl>(spec);
    case ControlClass::list_box: return std::make_unique<ListBoxControl>(spec);
    case ControlClass::combo_box: return std::make_unique<ComboBoxControl>(spec);
    case ControlClass::scroll_bar: return std::make_unique<ScrollBarControl>(spec);
    case ControlClass::list_view: return std::make_unique<ListViewControl>(spec);
  }
  return std::make_unique<StaticControl>(spec);
}

}  // namespace

std::unique_ptr<Control> make_control(const ControlSpec& spec) {
  std::unique_ptr<Control> c = make_of_class(spec);
  c->set_colours({system_colour::button_text, c->class_background()});
  if (spec.font) c->set_font(*spec.font);
  return c;
}

}  // namespace tarn::platform::headless
