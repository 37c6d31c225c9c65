// Controls of the Win32 layer: the operations by id. What one class does is
// its object's, in controls/, found through the window's registry.
#include "platform/win32/win32_controls.h"

#include <algorithm>

#include "platform/win32/controls/held_redraw.h"
#include "platform/win32/controls/scroll_bar.h"
#include "platform/win32/win32_source_editor.h"

namespace tarn::platform::win32 {

HWND Win32Controls::child(WindowHandle window, int id) const { return id == 0 ? nullptr : shared_.control(window, id); }

bool Win32Controls::create_control(WindowHandle window, const ControlSpec& spec) {
  WindowRecord* w = shared_.find(window);
  // An id already in use by a control is refused, leaving that control as it was.
  if (!w || shared_.control(window, spec.id)) return false;
  auto record = create_control_window(w->hwnd, spec);
  if (!record) return false;
  // A record left under the id is of a control the system has destroyed.
  w->controls.remove(spec.id);
  // The reference is taken before the move empties record; finishing then works on the object the
  // registry holds, already findable by its id.
  Win32Control& kept = *record;
  w->controls.add(spec.id, std::move(record));
  finish_control_window(kept, spec);
  return true;
}

bool Win32Controls::control_exists(WindowHandle window, int id) {
  return id != 0 && shared_.live_record(window, id) != nullptr;
}

std::optional<ControlClass> Win32Controls::control_class(WindowHandle window, int id) {
  const Win32Control* c = shared_.control_record(window, id);
  if (!c) return std::nullopt;
  return c->kind();
}

void Win32Controls::set_control_rect(WindowHandle window, int id, const Rect& rect) {
  if (HWND c = child(window, id)) {
    // Negative sizes become 0, as they do when the control is created.
    MoveWindow(c, rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0), TRUE);
  }
}

Rect Win32Controls::control_rect(WindowHandle window, int id) {
  HWND c = child(window, id);
  RECT r{};
  if (!c || !GetWindowRect(c, &r)) return {};
  // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points turns them
  // into the parent's client coordinates, the ones MoveWindow takes for a child, so a rectangle
  // read here can be passed back to set_control_rect.
  MapWindowPoints(HWND_DESKTOP, GetParent(c), reinterpret_cast<POINT*>(&r), 2);
  return rect_of(r);
}

void Win32Controls::set_control_text(WindowHandle window, int id, const std::string& text) {
  HWND c = child(window, id);
  // A true answer from set_text_of means the text has been dealt with there; other controls take
  // it through SetWindowTextA.
  if (!c || source_.set_text_of(c, text)) return;
  SetWindowTextA(c, text.c_str());
}

std::string Win32Controls::control_text(WindowHandle window, int id) {
  HWND c = child(window, id);
  return c ? window_text(c) : std::string();
}

void Win32Controls::set_control_font(WindowHandle window, int id, const FontSpec& font) {
  if (Win32Control* c = shared_.control_record(window, id)) c->set_font(font);
}

std::optional<FontSpec> Win32Controls::control_font(WindowHandle window, int id) {
  const Win32Control* c = shared_.control_record(window, id);
  return c ? c->font() : std::nullopt;
}

// A class object's own operations release a held list where they must
// (held_redraw.h); an operation on another control releases it here.
Win32Control* Win32Controls::record(WindowHandle window, int id) {
  Win32Control* c = shared_.live_record(window, id);
  // A lookup that finds no live control releases the held list too; only a lookup of the held
  // control itself leaves it held.
  if (!c || !held_redraw::holds(c->hwnd())) held_redraw::release();
  return c;
}

void Win32Controls::set_control_colours(WindowHandle window, int id, const ControlColours& colours) {
  if (Win32Control* c = shared_.control_record(window, id)) c->set_colours(colours);
}

ControlColours Win32Controls::control_colours(WindowHandle window, int id) {
  const Win32Control* c = shared_.control_record(window, id);
  return c ? c->colours() : ControlColours{};
}

void Win32Controls::show_control(WindowHandle window, int id, int command) {
  if (HWND c = child(window, id)) ShowWindow(c, command);
}

bool Win32Controls::control_visible(WindowHandle window, int id) {
  HWND c = child(window, id);
  // Tests the control's own style bit, so a control shown inside a hidden window still counts as
  // visible, which IsWindowVisible would deny.
  return c && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE);
}

void Win32Controls::set_control_notify(WindowHandle window, int id, NotifyFlags flags) {
  if (Win32Control* c = shared_.control_record(window, id)) c->set_notify(flags);
}

NotifyFlags Win32Controls::control_notify(WindowHandle window, int id) {
  const Win32Control* c = shared_.control_record(window, id);
  return c ? c->notify() : NotifyFlags{};
}

// A control's colour request: its colours into the DC, its brush as the
// answer. Requests of a combo box's own field and list come from them.
bool Win32Controls::answer_colour_request(WindowRecord& w, HWND from, HDC dc, LRESULT& answer) {
  // Looks at the asking window, then at its parent, and no further. For a combo box's field, the
  // first pass finds no record of that window and the second finds the combo box.
  for (int hops = 0; from && hops < 2; ++hops, from = GetParent(from)) {
    const Win32Control* found = w.controls.find(GetDlgCtrlID(from));
    // The id alone is not enough: a combo box's inner window may carry an id that another control
    // of the form also has, so the window handle must match as well.
    if (!found || found->hwnd() != from) continue;
    const Win32Control& c = *found;
    // Without a brush there is nothing to answer with, and prepare_face, which may fill with it,
    // is not reached.
    if (!c.brush()) return false;
    SetTextColor(dc, c.colours().text);
    SetBkColor(dc, c.colours().background);
    // The control draws only after this request returns, so what is filled here lies beneath its
    // text.
    c.prepare_face(dc);
    answer = reinterpret_cast<LRESULT>(c.brush());
    return true;
  }
  return false;
}

bool Win32Controls::draw_control(WindowRecord& w, const DRAWITEMSTRUCT& item) {
  const Win32Control* c = w.controls.find(static_cast<int>(item.CtlID));
  // As with colour requests, both id and handle must match; otherwise, or when draw_item declines,
  // the result is false.
  return c && c->hwnd() == item.hwndItem && c->draw_item(item);
}

platform::ScrollBar* Win32Controls::window_scroll_bar(WindowHandle window, Bar bar) {
  WindowRecord* w = shared_.find(window);
  if (!w) return nullptr;
  const int which = bar == Bar::horizontal ? 0 : 1;
  // Made on the first request and kept in the window's record, slot 0 horizontal and slot 1
  // vertical. Later requests return the same object, which the record owns, so callers must not
  // delete it.
  if (!w->bars[which]) w->bars[which] = std::make_unique<Win32Bar>(w->hwnd, which == 0 ? SB_HORZ : SB_VERT);
  return w->bars[which].get();
}

}  // namespace tarn::platform::win32
