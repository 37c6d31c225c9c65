// Controls of the headless layer: the operations by id, and the lookups
// by class, which the registry answers. What each class does is in controls/.
#include "platform/headless/headless_layer.h"

namespace tarn::platform::headless {

Control* HeadlessLayer::find_control(WindowHandle window, int id) {
  HeadlessWindow* w = find(window);
  return w ? w->control(id) : nullptr;
}

bool HeadlessLayer::create_control(WindowHandle window, const ControlSpec& spec) {
  HeadlessWindow* w = find(window);
  return w && w->controls.add(spec.id, make_control(spec));
}

bool HeadlessLayer::control_exists(WindowHandle window, int id) { return find_control(window, id) != nullptr; }

std::optional<ControlClass> HeadlessLayer::control_class(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  if (!c) return std::nullopt;
  return c->kind();
}

void HeadlessLayer::set_control_rect(WindowHandle window, int id, const Rect& rect) {
  if (Control* c = find_control(window, id)) c->set_rect(rect);
}

Rect HeadlessLayer::control_rect(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  return c ? c->rect() : Rect{};
}

void HeadlessLayer::set_control_text(WindowHandle window, int id, const std::string& text) {
  Control* c = find_control(window, id);
  if (!c) return;
  if (is_source_editor(window, id)) {
    set_source_text(text);
  } else {
    c->set_text(text);
  }
}

std::string HeadlessLayer::control_text(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  if (!c) return {};
  return is_source_editor(window, id) ? source_text() : c->text();
}

void HeadlessLayer::set_control_font(WindowHandle window, int id, const FontSpec& font) {
  if (Control* c = find_control(window, id)) c->set_font(font);
}

std::optional<FontSpec> HeadlessLayer::control_font(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  return c ? c->font() : std::nullopt;
}

void HeadlessLayer::set_control_colours(WindowHandle window, int id, const ControlColours& colours) {
  if (Control* c = find_control(window, id)) c->set_colours(colours);
}

ControlColours HeadlessLayer::control_colours(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  return c ? c->colours() : ControlColours{};
}

void HeadlessLayer::show_control(WindowHandle window, int id, int command) {
  if (Control* c = find_control(window, id)) c->set_visible(command != show_command::hide);
}

bool HeadlessLayer::control_visible(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  return c && c->visible();
}

void HeadlessLayer::set_control_notify(WindowHandle window, int id, NotifyFlags flags) {
  if (Control* c = find_control(window, id)) c->set_notify_flags(flags);
}

NotifyFlags HeadlessLayer::control_notify(WindowHandle window, int id) {
  const Control* c = find_control(window, id);
  return c ? c->notify_flags() : NotifyFlags{};
}

platform::ScrollBar* HeadlessLayer::window_scroll_bar(WindowHandle window, Bar bar) {
  HeadlessWindow* w = find(window);
  if (!w) return nullptr;
  return bar == Bar::horizontal ? &w->horizontal_bar : &w->vertical_bar;
}

}  // namespace tarn::platform::headless
