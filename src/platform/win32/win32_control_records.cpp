#include "platform/win32/win32_control_records.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_drawn_button.h"
#include "platform/win32_values.h"

namespace tarn::platform::win32 {

namespace {

constexpr const char* own_procedure_property = "TarnOwnProcedure";

HINSTANCE instance() { return GetModuleHandleA(nullptr); }

void load_rich_edit_class() {
  static const bool loaded = LoadLibraryA("riched32.dll") != nullptr;
  (void)loaded;
}

void init_common_controls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}

COLORREF class_colour(ControlClass kind) {
  switch (kind) {
    case ControlClass::button:
    case ControlClass::static_box: return GetSysColor(COLOR_BTNFACE);
    case ControlClass::scroll_bar: return GetSysColor(COLOR_SCROLLBAR);
    default: return GetSysColor(COLOR_WINDOW);
  }
}

}  // namespace

HWND create_child_control(HWND parent, const ControlSpec& spec) {
  if (spec.kind == ControlClass::rich_edit) load_rich_edit_class();
  if (spec.kind == ControlClass::list_view) init_common_controls();
  const DWORD style = WS_CHILD | WS_VISIBLE | spec.style;
  return CreateWindowExA(spec.ex_style, class_name_of(spec.kind), spec.text.c_str(), style, spec.rect.x, spec.rect.y,
                         std::max(spec.rect.width, 0), std::max(spec.rect.height, 0), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance(), nullptr);
}

// ANSI character set, draft quality, default pitch; the face cut to the 31
// characters a font record holds.
HFONT make_control_font(const FontSpec& spec) {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(spec.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  const std::string face = spec.face.substr(0, LF_FACESIZE - 1);
  return CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                     (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

ControlRecords::~ControlRecords() { clear(); }

void ControlRecords::add(int id, HWND control, ControlClass kind) {
  Record& r = records_[id];
  r.control = control;
  r.colours = {GetSysColor(COLOR_BTNTEXT), class_colour(kind)};
  r.brush = CreateSolidBrush(r.colours.background);
}

void ControlRecords::set_colours(int id, const ControlColours& colours) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  Record& r = it->second;
  HBRUSH brush = CreateSolidBrush(colours.background);
  if (!brush) return;
  if (r.brush) DeleteObject(r.brush);
  r.brush = brush;
  r.colours = colours;
  InvalidateRect(r.control, nullptr, TRUE);
}

ControlColours ControlRecords::colours(int id) const {
  auto it = records_.find(id);
  return it == records_.end() ? ControlColours{} : it->second.colours;
}

void ControlRecords::set_font(int id, HFONT font) {
  auto it = records_.find(id);
  if (it == records_.end()) {
    DeleteObject(font);
    return;
  }
  Record& r = it->second;
  SendMessageA(r.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (r.font) DeleteObject(r.font);
  r.font = font;
}

// While Tab or Enter is watched the control runs through the layer's
// procedure first, which turns those characters into reports to the window.
void ControlRecords::set_notify(int id, NotifyFlags flags) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  Record& r = it->second;
  r.notify = flags;
  const bool watch = flags.tab || flags.enter;
  if (watch && !r.own_procedure) {
    r.own_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(r.control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watching_procedure)));
    SetPropA(r.control, own_procedure_property, reinterpret_cast<HANDLE>(r.own_procedure));
  }
  SetPropA(r.control, "TarnTab", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.tab)));
  SetPropA(r.control, "TarnEnter", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.enter)));
}

NotifyFlags ControlRecords::notify(int id) const {
  auto it = records_.find(id);
  return it == records_.end() ? NotifyFlags{} : it->second.notify;
}

LRESULT CALLBACK ControlRecords::watching_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto own = reinterpret_cast<WNDPROC>(GetPropA(hwnd, own_procedure_property));
  if (message == WM_CHAR && (wparam == '\t' || wparam == '\r')) {
    const bool tab = wparam == '\t';
    if (GetPropA(hwnd, tab ? "TarnTab" : "TarnEnter")) {
      const int code = tab ? notify_code::tab_pressed : notify_code::enter_pressed;
      SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
  }
  if (message == WM_NCDESTROY) {
    RemovePropA(hwnd, own_procedure_property);
    RemovePropA(hwnd, "TarnTab");
    RemovePropA(hwnd, "TarnEnter");
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
  }
  return own ? CallWindowProcA(own, hwnd, message, wparam, lparam) : DefWindowProcA(hwnd, message, wparam, lparam);
}

// A combo box passes on the requests of its own edit field and list, so a
// control without a record of its own is looked up by its parent.
const ControlRecords::Record* ControlRecords::find(HWND control) const {
  for (int hops = 0; control && hops < 2; ++hops, control = GetParent(control)) {
    auto it = records_.find(GetDlgCtrlID(control));
    if (it != records_.end() && it->second.control == control) return &it->second;
  }
  return nullptr;
}

bool ControlRecords::answer_colour_request(HWND control, HDC dc, LRESULT& answer) const {
  const Record* r = find(control);
  if (!r || !r->brush) return false;
  SetTextColor(dc, r->colours.text);
  SetBkColor(dc, r->colours.background);
  answer = reinterpret_cast<LRESULT>(r->brush);
  return true;
}

bool ControlRecords::draw_item(const DRAWITEMSTRUCT& item) const {
  if (item.CtlType != ODT_BUTTON) return false;
  const Record* r = find(item.hwndItem);
  if (!r) return false;
  paint_drawn_button(item, r->colours.text, r->colours.background);
  return true;
}

void ControlRecords::clear() {
  for (auto& [id, r] : records_) {
    if (r.brush) DeleteObject(r.brush);
    // The control may outlive the record only while its window is being
    // destroyed; a font is released once nothing uses it.
    if (r.font) {
      if (IsWindow(r.control)) SendMessageA(r.control, WM_SETFONT, 0, FALSE);
      DeleteObject(r.font);
    }
  }
  records_.clear();
}

}  // namespace tarn::platform::win32
