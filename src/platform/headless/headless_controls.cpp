/*
 * Carries out each operation by looking the control up by window and id and passing the call to
 * the object found. When there is none, setters do nothing and getters return an empty or default
 * value, so callers need not check first. Text alone has a second route: for the attached source
 * editor it is written to and read from source_ instead of the control.
 */
#include "platform/headless/headless_controls.h"

namespace tarn::platform::headless {

// The control is made only once the window is found; after that the result is what the registry's
// add reports.
bool HeadlessControls::create_control(WindowHandle window, const ControlSpec& spec) {
  HeadlessWindow* w = shared_.find(window);
  return w && w->controls.add(spec.id, make_control(spec));
}

bool HeadlessControls::control_exists(WindowHandle window, int id) { return shared_.control(window, id) != nullptr; }

std::optional<ControlClass> HeadlessControls::control_class(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  if (!c) return std::nullopt;
  return c->kind();
}

void HeadlessControls::set_control_rect(WindowHandle window, int id, const Rect& rect) {
  if (Control* c = shared_.control(window, id)) c->set_rect(rect);
}

Rect HeadlessControls::control_rect(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  return c ? c->rect() : Rect{};
}

void HeadlessControls::set_control_text(WindowHandle window, int id, const std::string& text) {
  Control* c = shared_.control(window, id);
  if (!c) return;
  // The control must exist even for the editor: without it the function has already returned and
  // the source stays unchanged.
  if (source_.is_editor(window, id)) {
    source_.set_source_text(text);
  } else {
    c->set_text(text);
  }
}

std::string HeadlessControls::control_text(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  if (!c) return {};
  return source_.is_editor(window, id) ? source_.source_text() : c->text();
}

void HeadlessControls::set_control_font(WindowHandle window, int id, const FontSpec& font) {
  if (Control* c = shared_.control(window, id)) c->set_font(font);
}

std::optional<FontSpec> HeadlessControls::control_font(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  // Empty has two meanings here: no such control, or a control with no font set.
  return c ? c->font() : std::nullopt;
}

void HeadlessControls::set_control_colours(WindowHandle window, int id, const ControlColours& colours) {
  if (Control* c = shared_.control(window, id)) c->set_colours(colours);
}

ControlColours HeadlessControls::control_colours(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  return c ? c->colours() : ControlColours{};
}

void HeadlessControls::show_control(WindowHandle window, int id, int command) {
  // Every command but hide shows the control, so one that asks for a minimised or maximised state
  // only makes it visible.
  if (Control* c = shared_.control(window, id)) c->set_visible(command != show_command::hide);
}

bool HeadlessControls::control_visible(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  return c && c->visible();
}

void HeadlessControls::set_control_notify(WindowHandle window, int id, NotifyFlags flags) {
  if (Control* c = shared_.control(window, id)) c->set_notify_flags(flags);
}

NotifyFlags HeadlessControls::control_notify(WindowHandle window, int id) {
  const Control* c = shared_.control(window, id);
  return c ? c->notify_flags() : NotifyFlags{};
}

// The pointer leads into the window's own record, so it must not outlive that record.
platform::ScrollBar* HeadlessControls::window_scroll_bar(WindowHandle window, Bar bar) {
  HeadlessWindow* w = shared_.find(window);
  if (!w) return nullptr;
  return bar == Bar::horizontal ? &w->horizontal_bar : &w->vertical_bar;
}

}  // namespace tarn::platform::headless
