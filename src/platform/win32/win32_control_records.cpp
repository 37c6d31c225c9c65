/*
 * Creates child controls, makes their fonts, picks their class colours and diverts typed Tab and
 * Enter. The diversion swaps the control's window procedure: watch_typed_keys keeps the former
 * procedure and two flags as window properties, and watching_procedure reads them back as messages
 * arrive, so the state belongs to the window itself.
 */
#include "platform/win32/win32_control_records.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/win32_values.h"

namespace tarn::platform::win32 {

namespace {

// Window properties of a watched control: its own procedure and the flags.
constexpr const char* own_procedure = "TarnOwnProcedure";
constexpr const char* tab_watched = "TarnTab";
constexpr const char* enter_watched = "TarnEnter";

void load_rich_edit_class() {
  // The static makes the load happen once, on the first call; a failure is not retried.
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

LRESULT CALLBACK watching_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Read before the cleanup below: WM_NCDESTROY removes the property but must still reach the
  // control's own procedure.
  const auto own = reinterpret_cast<WNDPROC>(GetPropA(hwnd, own_procedure));
  if (message == WM_CHAR && (wparam == '\t' || wparam == '\r')) {
    const bool tab = wparam == '\t';
    if (GetPropA(hwnd, tab ? tab_watched : enter_watched)) {
      const int code = tab ? notify_code::tab_pressed : notify_code::enter_pressed;
      // Sent rather than posted, so the parent has handled the key before it is swallowed here.
      SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    RemovePropA(hwnd, own_procedure);
    RemovePropA(hwnd, tab_watched);
    RemovePropA(hwnd, enter_watched);
  }
  return own ? CallWindowProcA(own, hwnd, message, wparam, lparam) : DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

HWND create_child_control(HWND parent, const ControlSpec& spec) {
  if (spec.kind == ControlClass::rich_edit) load_rich_edit_class();
  if (spec.kind == ControlClass::list_view) init_common_controls();
  return CreateWindowExA(spec.ex_style, class_name_of(spec.kind), spec.text.c_str(), WS_CHILD | WS_VISIBLE | spec.style,
                         spec.rect.x, spec.rect.y, std::max(spec.rect.width, 0), std::max(spec.rect.height, 0), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), GetModuleHandleA(nullptr), nullptr);
}

HFONT make_control_font(const FontSpec& spec) {
  HDC screen = GetDC(nullptr);
  // A negative height asks for the em size: 12 points at 96 pixels per inch give MulDiv(12, 96,
  // 72) = 16, hence -16.
  const int height = -MulDiv(spec.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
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
  // Swapped in at most once: a second swap would store watching_procedure as its own predecessor,
  // and forwarding a message would recurse without end.
  if ((flags.tab || flags.enter) && !GetPropA(control, own_procedure)) {
    const LONG_PTR own =
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watching_procedure));
    SetPropA(control, own_procedure, reinterpret_cast<HANDLE>(own));
  }
  // A cleared flag is stored as a null handle, which GetPropA reports like a missing property; the
  // procedure stays installed and passes the key on.
  SetPropA(control, tab_watched, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.tab)));
  SetPropA(control, enter_watched, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(flags.enter)));
}

}  // namespace tarn::platform::win32
