/*
 * Creates child controls, wraps each window in the record class for its kind, and handles the
 * fonts, colours and typed-key watching the kinds share. Creation has two steps:
 * create_control_window makes the window and its record with class colours, then
 * finish_control_window sends the font and shows a window that was made hidden. The record shares
 * ownership of its font and brush, so a replacement is obtained before the old object is let go.
 * Key watching replaces the window procedure and keeps its state in window properties, not in the
 * record.
 */
#include "platform/win32/controls/control.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/win32/controls/button.h"
#include "platform/win32/controls/combo_box.h"
#include "platform/win32/controls/edit.h"
#include "platform/win32/controls/list_box.h"
#include "platform/win32/controls/list_view.h"
#include "platform/win32/controls/rich_edit.h"
#include "platform/win32/controls/scroll_bar.h"
#include "platform/win32/controls/static_box.h"
#include "platform/win32/win32_canvas.h"
#include "platform/win32_values.h"

namespace tarn::platform::win32 {

namespace {

// Window properties of a watched control: its own procedure and the flags.
constexpr const char* own_procedure = "TarnOwnProcedure";
constexpr const char* tab_watched = "TarnTab";
constexpr const char* enter_watched = "TarnEnter";

void load_rich_edit_class() {
  // The static makes the load run once, however many rich edits are created. The library is not
  // freed here, so the window class it registers stays available to later ones.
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

// Stands in front of a control's own procedure and hands on whatever it does not swallow. Its
// state comes from window properties, since a window procedure is given only the handle.
LRESULT CALLBACK watching_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto own = reinterpret_cast<WNDPROC>(GetPropA(hwnd, own_procedure));
  if (message == WM_CHAR && (wparam == '\t' || wparam == '\r')) {
    const bool tab = wparam == '\t';
    if (GetPropA(hwnd, tab ? tab_watched : enter_watched)) {
      const int code = tab ? notify_code::tab_pressed : notify_code::enter_pressed;
      // Sent rather than posted, so the parent has dealt with the key before this returns.
      // Returning 0 without calling the own procedure is what keeps the character out of the
      // control.
      SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
  }
  // This is the last message a window gets, so the properties are removed here. The own procedure
  // was read at the top, before its property goes, and so the call below still reaches it.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    RemovePropA(hwnd, own_procedure);
    RemovePropA(hwnd, tab_watched);
    RemovePropA(hwnd, enter_watched);
  }
  return own ? CallWindowProcA(own, hwnd, message, wparam, lparam) : DefWindowProcA(hwnd, message, wparam, lparam);
}

std::unique_ptr<Win32Control> make_record(HWND hwnd, ControlClass kind) {
  switch (kind) {
    case ControlClass::button: return std::make_unique<Win32Button>(hwnd, kind);
    case ControlClass::edit: return std::make_unique<Win32Edit>(hwnd, kind);
    case ControlClass::rich_edit: return std::make_unique<Win32RichEdit>(hwnd, kind);
    case ControlClass::static_box: return std::make_unique<Win32StaticBox>(hwnd, kind);
    case ControlClass::list_box: return std::make_unique<Win32ListBox>(hwnd, kind);
    case ControlClass::combo_box: return std::make_unique<Win32ComboBox>(hwnd, kind);
    case ControlClass::scroll_bar: return std::make_unique<Win32ScrollBar>(hwnd, kind);
    case ControlClass::list_view: return std::make_unique<Win32ListView>(hwnd, kind);
  }
  // A kind with no case above gets the plain base record, which still carries font, colours and
  // key flags.
  return std::make_unique<Win32Control>(hwnd, kind);
}

}  // namespace

void Win32Control::take_first_colours(const ControlColours& colours) {
  SharedBrush b = shared_brush(colours.background);
  // Without a brush neither member changes, so colours_ and brush_ go on describing the same
  // background.
  if (!b) return;
  brush_ = std::move(b);
  colours_ = colours;
}

void Win32Control::set_colours(const ControlColours& colours) {
  SharedBrush b = shared_brush(colours.background);
  if (!b) return;
  brush_ = std::move(b);
  colours_ = colours;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Control::set_notify(NotifyFlags flags) {
  notify_ = flags;
  watch_typed_keys(hwnd_, flags);
}

namespace {

// Whether the control's whole client area is waiting to be painted, as a new
// control's is: a redraw now would only repeat the paint that comes.
bool whole_face_unpainted(HWND hwnd) {
  RECT client{};
  // An empty client area counts as painted, so set_font then asks for the redraw.
  if (!GetClientRect(hwnd, &client) || IsRectEmpty(&client)) return false;
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  HRGN face = CreateRectRgnIndirect(&client);
  bool whole = false;
  if (update && face && GetUpdateRgn(hwnd, update, FALSE) != NULLREGION) {
    // Takes the waiting region away from the face; nothing left means all of it is waiting. With a
    // face 100 wide and an update region covering only the left 50, the right half remains and the
    // answer is false.
    whole = CombineRgn(face, face, update, RGN_DIFF) == NULLREGION;
  }
  if (update) DeleteObject(update);
  if (face) DeleteObject(face);
  return whole;
}

}  // namespace

void Win32Control::set_font(const FontSpec& spec) {
  SharedFont f = shared_font(spec);
  if (!f) return;
  const BOOL redraw = whole_face_unpainted(hwnd_) ? FALSE : TRUE;
  // The control must have the new font before font_ is replaced: the assignment may delete the old
  // one, which the control would otherwise still be drawing with.
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(f.get()), redraw);
  font_ = std::move(f);
}

void Win32Control::take_first_font(const FontSpec& spec) {
  SharedFont f = shared_font(spec);
  if (!f) return;
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(f.get()), FALSE);
  font_ = std::move(f);
}

std::optional<FontSpec> Win32Control::font() const {
  // A control that was given no font through this record reports none, without asking the window.
  if (!font_) return std::nullopt;
  return spec_of_font(reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0)));
}

namespace {

// A combo box lays its field and list out again for a new font and resizes
// itself to the field; shown, each of those layouts paints it and the strip
// of the parent it leaves there and then (under Wine the font then costs 0.4
// of the whole creation). Made hidden, it takes its font with nothing to
// paint and is shown once, laid out in it.
bool shown_after_its_font(const ControlSpec& spec) { return spec.font && spec.kind == ControlClass::combo_box; }

}  // namespace

std::unique_ptr<Win32Control> create_control_window(HWND parent, const ControlSpec& spec) {
  if (spec.kind == ControlClass::rich_edit) load_rich_edit_class();
  if (spec.kind == ControlClass::list_view) init_common_controls();
  // Visibility is decided here alone: any WS_VISIBLE in spec.style is masked out below before this
  // value is added.
  const DWORD shown = shown_after_its_font(spec) ? 0 : WS_VISIBLE;
  HWND child = CreateWindowExA(spec.ex_style, class_name_of(spec.kind), spec.text.c_str(),
                               ((WS_CHILD | spec.style) & ~DWORD{WS_VISIBLE}) | shown, spec.rect.x, spec.rect.y,
                               std::max(spec.rect.width, 0), std::max(spec.rect.height, 0), parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), GetModuleHandleA(nullptr),
                               nullptr);
  if (!child) return nullptr;
  auto record = make_record(child, spec.kind);
  record->take_first_colours(class_colours(spec.kind));
  return record;
}

void finish_control_window(Win32Control& control, const ControlSpec& spec) {
  // A window is made hidden only when a font was asked for, so without one it is already visible
  // and nothing remains to be done.
  if (!spec.font) return;
  if (!shown_after_its_font(spec)) return control.set_font(*spec.font);
  control.take_first_font(*spec.font);
  // SW_SHOWNA shows the control without activating it.
  ShowWindow(control.hwnd(), SW_SHOWNA);
}

HFONT make_control_font(const FontSpec& spec) {
  static const int pixels_per_inch = [] {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
  }();
  // A negative height asks for the character height without internal leading. At 96 pixels per
  // inch, 10 points give 13.33, which MulDiv rounds to 13, so the height is -13.
  const int height = -MulDiv(spec.points, pixels_per_inch, 72);
  const std::string face = spec.face.substr(0, LF_FACESIZE - 1);
  return CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                     (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     face.c_str());
}

ControlColours class_colours(ControlClass kind) {
  int background = COLOR_WINDOW;
  if (kind == ControlClass::button || kind == ControlClass::static_box) background = COLOR_BTNFACE;
  if (kind == ControlClass::scroll_bar) background = COLOR_SCROLLBAR;
  return {GetSysColor(COLOR_BTNTEXT), GetSysColor(background)};
}

void watch_typed_keys(HWND control, NotifyFlags flags) {
  // Replaces the procedure once only. A second replacement would store watching_procedure as the
  // control's own, and it would then call itself without end.
  if ((flags.tab || flags.enter) && !GetPropA(control, own_procedure)) {
    const LONG_PTR own =
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watching_procedure));
    SetPropA(control, own_procedure, reinterpret_cast<HANDLE>(own));
  }
  // A cleared flag is stored as a null handle, which GetPropA returns just as it does for a
  // missing property. With both flags cleared the watching procedure stays in place and passes
  // everything on.
  SetPropA(control, tab_watched, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.tab)));
  SetPropA(control, enter_watched, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.enter)));
}

}  // namespace tarn::platform::win32
