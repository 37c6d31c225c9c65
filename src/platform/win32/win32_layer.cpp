// The Win32 layer as a whole: its window class, the window procedure that
// turns messages into the handler's events, and the records of its windows.
#include "platform/win32/win32_layer.h"

#include <commctrl.h>
#include <algorithm>

namespace tarn::platform::win32 {

namespace {

// Translates a window message into the handler's event kinds and data.
Event event_of(UINT message, WPARAM wparam, LPARAM lparam) {
  Event e;
  e.kind = static_cast<int>(message);
  e.code = LOWORD(wparam);
  e.position = HIWORD(wparam);
  switch (message) {
    case WM_CREATE:
      e.kind = event_kind::create;
      break;
    case WM_CLOSE:
      e.kind = event_kind::close_request;
      break;
    case WM_COMMAND:
      if (lparam != 0) {
        e.kind = event_kind::control_notify;
        e.control_id = LOWORD(wparam);
      } else {
        e.kind = event_kind::menu_pick;
        e.menu_id = LOWORD(wparam);
      }
      e.notify_code = HIWORD(wparam);
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      e.kind = event_kind::control_notify;
      e.control_id = static_cast<int>(header->idFrom);
      e.notify_code = static_cast<int>(header->code);
      break;
    }
    case WM_SIZE:
      e.kind = event_kind::size_change;
      e.x = LOWORD(lparam);
      e.y = HIWORD(lparam);
      break;
    case WM_SIZING:
      e.kind = event_kind::size_change;
      break;
    case WM_TIMER:
      e.code = static_cast<int>(wparam);
      break;
    case WM_KEYDOWN:
      e.code = static_cast<int>(wparam);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      e.control_id = lparam ? GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) : 0;
      // The drag's position as it is now: a held event must not read it later.
      if (lparam && LOWORD(wparam) == SB_THUMBTRACK) {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(reinterpret_cast<HWND>(lparam), SB_CTL, &info)) e.track_position = info.nTrackPos;
      }
      break;
    default:
      if (message >= WM_MOUSEFIRST && message <= WM_RBUTTONDBLCLK) {
        e.x = static_cast<short>(LOWORD(lparam));
        e.y = static_cast<short>(HIWORD(lparam));
      }
      break;
  }
  return e;
}

}  // namespace

Rect rect_of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::string window_text(HWND hwnd) {
  const int n = GetWindowTextLengthA(hwnd);
  if (n <= 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  const int got = GetWindowTextA(hwnd, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

// The window class of every window the layer opens, registered once per
// process; riched32 registers the rich-edit class when it loads, comctl32
// the list view.
Win32Layer::Win32Layer() {
  static const bool registered = [] {
    LoadLibraryA("riched32.dll");
    INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&common);
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Win32Layer::window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The program's own icon (number 1), where the program has one.
    wc.hIcon = LoadIcon(wc.hInstance, MAKEINTRESOURCE(1));
    if (!wc.hIcon) wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.lpszClassName = layer_window_class;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
}

Win32Layer::~Win32Layer() {
  close_all_files();
  while (!windows_.empty()) {
    const WindowHandle handle = windows_.begin()->first;
    close_window(handle);
    windows_.erase(handle);  // in case the system had destroyed it already
  }
  if (own_editor_) DestroyWindow(own_editor_);
  for (const auto& [handle, menu] : menus_) {
    if (IsMenu(menu)) DestroyMenu(menu);
  }
}

LRESULT CALLBACK Win32Layer::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = nullptr;
  if (message == WM_NCCREATE) {
    w = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    w->hwnd = hwnd;
    w->canvas->set_window(hwnd);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
  } else {
    w = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  }
  if (!w) return DefWindowProcA(hwnd, message, wparam, lparam);
  return w->layer->on_message(*w, hwnd, message, wparam, lparam);
}

// Every message reaches the handler, one at a time with its own data. The
// handler may close the window, so the record is looked up again after it.
LRESULT Win32Layer::on_message(Window& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const WindowHandle handle = w.handle;
  if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE && attached_editor_ &&
      reinterpret_cast<HWND>(lparam) == attached_editor_) {
    ++source_revision_;
  }
  if (message != WM_NCCREATE && message != WM_NCDESTROY) {
    const Handler handler = w.handler;
    if (handler) handler(handle, event_of(message, wparam, lparam));
  }
  switch (message) {
    case WM_CLOSE:
      return 0;  // the window stays open unless the handler closed it
    case WM_ERASEBKGND:
      return 1;  // the backing bitmap covers the client area
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      if (Window* still = find(handle)) {
        LRESULT brush = 0;
        if (answer_colour_request(*still, reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam), brush)) {
          return brush;
        }
      }
      break;
    case WM_DRAWITEM:
      if (Window* still = find(handle)) {
        if (draw_control(*still, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
      }
      break;
    case WM_PAINT:
      if (Window* still = find(handle)) {
        still->canvas->paint();
        return 0;
      }
      break;
    case WM_NCDESTROY:
      release(handle);
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void Win32Layer::release(WindowHandle handle) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) return;
  Window& w = *it->second;
  if (attached_editor_ && GetParent(attached_editor_) == w.hwnd) {
    // The editor goes with its window; the layer's own, empty, takes over.
    attached_editor_ = nullptr;
    if (own_editor_) put_editor_text(own_editor_, "");
  }
  windows_.erase(it);
}

Win32Layer::Window* Win32Layer::find(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

Canvas* Win32Layer::canvas(WindowHandle window) {
  Window* w = find(window);
  return w && w->hwnd ? w->canvas.get() : nullptr;
}

// Test side.

HWND Win32Layer::native_window(WindowHandle window) const {
  const Window* w = find(window);
  return w ? w->hwnd : nullptr;
}

HWND Win32Layer::native_control(WindowHandle window, int id) const { return control(window, id); }

WindowHandle Win32Layer::newest_visible_window() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    HWND h = it->second->hwnd;
    if (h && IsWindowVisible(h) && !GetWindow(h, GW_OWNER)) return it->first;
  }
  return no_window;
}

}  // namespace tarn::platform::win32
