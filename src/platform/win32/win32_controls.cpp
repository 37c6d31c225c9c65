// Controls of the Win32 layer: the operations by id, and the class objects.
#include "platform/win32/win32_controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>

#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_control_records.h"
#include "platform/win32/win32_drawn_button.h"
#include "platform/win32/win32_layer.h"
#include "platform/win32/win32_list_controls.h"

namespace tarn::platform::win32 {

Win32Control::~Win32Control() {
  if (font_) DeleteObject(font_);
  if (brush_) DeleteObject(brush_);
}

void Win32Control::set_colours(const ControlColours& colours) {
  HBRUSH b = CreateSolidBrush(colours.background);
  if (!b) return;
  if (brush_) DeleteObject(brush_);
  brush_ = b;
  colours_ = colours;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Control::set_notify(NotifyFlags flags) {
  notify_ = flags;
  watch_typed_keys(hwnd_, flags);
}

void Win32ListView::set_extended_style(std::uint32_t style) {
  SendMessageA(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style));
}

std::uint32_t Win32ListView::extended_style() {
  return static_cast<std::uint32_t>(SendMessageA(hwnd(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

void Win32Control::set_font(const FontSpec& spec) {
  HFONT f = make_control_font(spec);
  if (!f) return;
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
  if (font_) DeleteObject(font_);
  font_ = f;
}

std::optional<FontSpec> Win32Control::font() const {
  if (!font_) return std::nullopt;
  return spec_of_font(reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0)));
}

std::unique_ptr<Win32Control> make_control_record(HWND hwnd, ControlClass kind) {
  switch (kind) {
    case ControlClass::button: return std::make_unique<Win32Button>(hwnd, kind);
    case ControlClass::edit: return std::make_unique<Win32Edit>(hwnd, kind);
    case ControlClass::rich_edit: return std::make_unique<Win32RichEdit>(hwnd, kind);
    case ControlClass::list_box: return std::make_unique<Win32ListBox>(hwnd, kind);
    case ControlClass::combo_box: return std::make_unique<Win32ComboBox>(hwnd, kind);
    case ControlClass::scroll_bar: return std::make_unique<Win32ScrollBar>(hwnd, kind);
    case ControlClass::list_view: return std::make_unique<Win32ListView>(hwnd, kind);
    case ControlClass::static_box: break;
  }
  return std::make_unique<Win32Control>(hwnd, kind);
}

int Win32Button::check_state() { return static_cast<int>(SendMessageA(hwnd(), BM_GETCHECK, 0, 0)); }

void Win32Button::set_check_state(int state) { SendMessageA(hwnd(), BM_SETCHECK, static_cast<WPARAM>(state), 0); }

int Win32Edit::line_count() { return edit_line_count(hwnd()); }

std::string Win32Edit::line(int index, int max_length) { return edit_line(hwnd(), index, max_length); }

void Win32Edit::set_margins(int left, int right) {
  SendMessageA(hwnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
}

Edit::Margins Win32Edit::margins() {
  const LRESULT m = SendMessageA(hwnd(), EM_GETMARGINS, 0, 0);
  return {LOWORD(m), HIWORD(m)};
}

Win32RichEdit::Win32RichEdit(HWND hwnd, ControlClass kind)
    : Win32Edit(hwnd, kind), background_(GetSysColor(COLOR_WINDOW)) {}

void Win32RichEdit::set_margins(int left, int right) {
  Win32Edit::set_margins(left, right);
  margins_ = {left, right};
}

void Win32RichEdit::set_background(std::uint32_t colour) {
  SendMessageA(hwnd(), EM_SETBKGNDCOLOR, 0, colour);
  background_ = colour;
}

void Win32RichEdit::set_text_colour(std::uint32_t colour) {
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour;
  // The default format, for text put in later, and the text there is now.
  SendMessageA(hwnd(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(hwnd(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

namespace {

CHARFORMATA default_format(HWND hwnd) {
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  SendMessageA(hwnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  return format;
}

}  // namespace

std::uint32_t Win32RichEdit::text_colour() {
  const CHARFORMATA format = default_format(hwnd());
  if (format.dwEffects & CFE_AUTOCOLOR) return GetSysColor(COLOR_WINDOWTEXT);
  return format.crTextColor;
}

// The height of a character format is in twentieths of a point.
std::optional<FontSpec> Win32RichEdit::font() const {
  if (!has_own_font()) return std::nullopt;
  const CHARFORMATA format = default_format(hwnd());
  FontSpec spec;
  spec.face = format.szFaceName;
  spec.points = static_cast<int>((format.yHeight + 10) / 20);
  spec.weight = (format.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  spec.style = ((format.dwEffects & CFE_ITALIC) ? font_style::italic : 0u) |
               ((format.dwEffects & CFE_UNDERLINE) ? font_style::underline : 0u) |
               ((format.dwEffects & CFE_STRIKEOUT) ? font_style::strikeout : 0u);
  return spec;
}

// The layer's operations on controls.

HWND Win32Layer::control(WindowHandle window, int id) const {
  const Window* w = find(window);
  if (!w || !w->hwnd) return nullptr;
  return id == 0 ? w->hwnd : GetDlgItem(w->hwnd, id);
}

Win32Control* Win32Layer::control_record(WindowHandle window, int id) const {
  const Window* w = find(window);
  if (!w) return nullptr;
  auto it = w->controls.find(id);
  if (it == w->controls.end() || !IsWindow(it->second->hwnd())) return nullptr;
  return it->second.get();
}

bool Win32Layer::create_control(WindowHandle window, const ControlSpec& spec) {
  Window* w = find(window);
  if (!w || GetDlgItem(w->hwnd, spec.id)) return false;
  HWND child = create_child_control(w->hwnd, spec);
  if (!child) return false;
  auto record = make_control_record(child, spec.kind);
  record->set_colours(class_colours(spec.kind));
  w->controls[spec.id] = std::move(record);
  return true;
}

bool Win32Layer::control_exists(WindowHandle window, int id) { return id != 0 && control(window, id) != nullptr; }

std::optional<ControlClass> Win32Layer::control_class(WindowHandle window, int id) {
  const Win32Control* c = control_record(window, id);
  if (!c) return std::nullopt;
  return c->kind();
}

void Win32Layer::set_control_rect(WindowHandle window, int id, const Rect& rect) {
  if (id == 0) return;
  if (HWND c = control(window, id)) {
    MoveWindow(c, rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0), TRUE);
  }
}

Rect Win32Layer::control_rect(WindowHandle window, int id) {
  HWND c = id == 0 ? nullptr : control(window, id);
  RECT r{};
  if (!c || !GetWindowRect(c, &r)) return {};
  MapWindowPoints(HWND_DESKTOP, GetParent(c), reinterpret_cast<POINT*>(&r), 2);
  return rect_of(r);
}

void Win32Layer::set_control_text(WindowHandle window, int id, const std::string& text) {
  HWND c = id == 0 ? nullptr : control(window, id);
  if (!c) return;
  if (c == attached_editor_) {
    put_editor_text(c, text);
  } else {
    SetWindowTextA(c, text.c_str());
  }
}

std::string Win32Layer::control_text(WindowHandle window, int id) {
  HWND c = id == 0 ? nullptr : control(window, id);
  return c ? window_text(c) : std::string();
}

void Win32Layer::set_control_font(WindowHandle window, int id, const FontSpec& font) {
  if (Win32Control* c = control_record(window, id)) c->set_font(font);
}

std::optional<FontSpec> Win32Layer::control_font(WindowHandle window, int id) {
  const Win32Control* c = control_record(window, id);
  return c ? c->font() : std::nullopt;
}

platform::Button* Win32Layer::button(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_button() : nullptr;
}

platform::Edit* Win32Layer::edit(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_edit() : nullptr;
}

platform::RichEdit* Win32Layer::rich_edit(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_rich_edit() : nullptr;
}

platform::ListBox* Win32Layer::list_box(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_list_box() : nullptr;
}

platform::ComboBox* Win32Layer::combo_box(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_combo_box() : nullptr;
}

platform::ScrollBar* Win32Layer::scroll_bar(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_scroll_bar() : nullptr;
}

platform::ListView* Win32Layer::list_view(WindowHandle window, int id) {
  Win32Control* c = control_record(window, id);
  return c ? c->as_list_view() : nullptr;
}

void Win32Layer::set_control_colours(WindowHandle window, int id, const ControlColours& colours) {
  if (Win32Control* c = control_record(window, id)) c->set_colours(colours);
}

ControlColours Win32Layer::control_colours(WindowHandle window, int id) {
  const Win32Control* c = control_record(window, id);
  return c ? c->colours() : ControlColours{};
}

void Win32Layer::show_control(WindowHandle window, int id, int command) {
  if (HWND c = id == 0 ? nullptr : control(window, id)) ShowWindow(c, command);
}

bool Win32Layer::control_visible(WindowHandle window, int id) {
  HWND c = id == 0 ? nullptr : control(window, id);
  return c && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE);
}

void Win32Layer::set_control_notify(WindowHandle window, int id, NotifyFlags flags) {
  if (Win32Control* c = control_record(window, id)) c->set_notify(flags);
}

NotifyFlags Win32Layer::control_notify(WindowHandle window, int id) {
  const Win32Control* c = control_record(window, id);
  return c ? c->notify() : NotifyFlags{};
}

// A control's colour request: its colours into the DC, its brush as the
// answer. Requests of a combo box's own field and list come from them.
bool Win32Layer::answer_colour_request(Window& w, HWND from, HDC dc, LRESULT& answer) {
  for (int hops = 0; from && hops < 2; ++hops, from = GetParent(from)) {
    auto it = w.controls.find(GetDlgCtrlID(from));
    if (it == w.controls.end() || it->second->hwnd() != from) continue;
    const Win32Control& c = *it->second;
    if (!c.brush()) return false;
    SetTextColor(dc, c.colours().text);
    SetBkColor(dc, c.colours().background);
    // A simple static box paints only behind its text and leaves the rest
    // of itself unpainted: its whole face gets the background here, before
    // it draws the text.
    if (c.kind() == ControlClass::static_box &&
        (GetWindowLongA(from, GWL_STYLE) & SS_TYPEMASK) == SS_SIMPLE) {
      RECT r;
      GetClientRect(from, &r);
      FillRect(dc, &r, c.brush());
    }
    answer = reinterpret_cast<LRESULT>(c.brush());
    return true;
  }
  return false;
}

bool Win32Layer::draw_control(Window& w, const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return false;
  auto it = w.controls.find(static_cast<int>(item.CtlID));
  if (it == w.controls.end() || it->second->hwnd() != item.hwndItem) return false;
  paint_drawn_button(item, it->second->colours().text, it->second->colours().background);
  return true;
}

platform::ScrollBar* Win32Layer::window_scroll_bar(WindowHandle window, Bar bar) {
  Window* w = find(window);
  if (!w) return nullptr;
  const int which = bar == Bar::horizontal ? 0 : 1;
  if (!w->bars[which]) w->bars[which] = std::make_unique<Win32Bar>(w->hwnd, which == 0 ? SB_HORZ : SB_VERT);
  return w->bars[which].get();
}

}  // namespace tarn::platform::win32
