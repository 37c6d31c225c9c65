// Windows of the Win32 layer: opening and closing them, their geometry,
// focus and timers, the message wait, and the window procedure.
#include "platform/win32/win32_windows.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/controls/held_redraw.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_menus.h"
#include "platform/win32/win32_source_editor.h"

namespace tarn::platform::win32 {

// The window class of every window the layer opens, registered once per
// process; riched32 registers the rich-edit class when it loads, comctl32
// the list view.
Win32Windows::Win32Windows(Win32Shared& shared, Win32SourceEditor& source, Win32Controls& controls,
                           Win32Menus& menus)
    : shared_(shared), source_(source), controls_(controls), menus_(menus) {
  // The static's initialiser runs once, at the first construction, so later objects neither load
  // the libraries nor register the class again.
  static const bool registered = [] {
    LoadLibraryA("riched32.dll");
    INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&common);
    WNDCLASSA wc{};
    // Without CS_DBLCLKS the system sends a second plain button press in place of the double-click
    // messages.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Win32Windows::window_proc;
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

Win32Windows::~Win32Windows() {
  // The first window is looked up afresh each round, since closing a window also destroys those it
  // owns and their records go with them. Handlers still run during this, and release calls
  // source_, so the objects referred to must outlive this one.
  while (!shared_.windows.empty()) {
    const WindowHandle handle = shared_.windows.begin()->first;
    close_window(handle);
    shared_.windows.erase(handle);  // in case the system had destroyed it already
  }
}

namespace {

// Translates a window message into the handler's event kinds and data.
Event event_of(UINT message, WPARAM wparam, LPARAM lparam) {
  Event e;
  e.kind = static_cast<int>(message);
  // Both halves of wparam are filled in for any message; the cases below replace them where the
  // message packs its data otherwise.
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
      // A control puts its HWND in lparam; menu picks leave it 0. From a control, wparam
      // 0x00010005 means id 5 with notify code 1.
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
      // The header's code is unsigned, and the common controls count theirs down from zero: as an
      // int, NM_CLICK reads as -2. The values are copied because the header belongs to the sender.
      e.notify_code = static_cast<int>(header->code);
      break;
    }
    case WM_SIZE:
      e.kind = event_kind::size_change;
      e.x = LOWORD(lparam);
      e.y = HIWORD(lparam);
      break;
    case WM_SIZING:
      // x and y are not filled in here: lparam points to the drag rectangle and holds no client
      // size.
      e.kind = event_kind::size_change;
      break;
    case WM_TIMER:
      // The whole wparam, since a timer id may be larger than the low word taken above.
      e.code = static_cast<int>(wparam);
      break;
    case WM_KEYDOWN:
      e.code = static_cast<int>(wparam);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // A null lparam means one of the window's own bars, which goes by id 0.
      e.control_id = lparam ? GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) : 0;
      // The drag's position as it is now: a held event must not read it later.
      if (lparam && LOWORD(wparam) == SB_THUMBTRACK) {
        // The message carries only 16 bits of the position, so 70000 would arrive as 4464;
        // SIF_TRACKPOS gives all of it.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(reinterpret_cast<HWND>(lparam), SB_CTL, &info)) e.track_position = info.nTrackPos;
      }
      break;
    default:
      if (message >= WM_MOUSEFIRST && message <= WM_RBUTTONDBLCLK) {
        // Signed, because a captured mouse can be left of or above the client area: 0xFFFF is -1,
        // not 65535.
        e.x = static_cast<short>(LOWORD(lparam));
        e.y = static_cast<short>(HIWORD(lparam));
      }
      break;
  }
  return e;
}

// A list a handler filled repaints before the next message is taken.
void pump_one(MSG& msg) {
  // Turns key presses into WM_CHAR messages, which are queued and come out in a later round.
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  held_redraw::release();
}

}  // namespace

WindowHandle Win32Windows::open_window(const WindowSpec& spec, Handler handler) {
  // The counter only goes up, so an old handle does not come to mean a newer window.
  const WindowHandle handle = next_window_++;
  auto record = std::make_unique<WindowRecord>();
  record->owner = this;
  record->handle = handle;
  record->handler = std::move(handler);
  record->canvas = std::make_unique<Win32Canvas>();
  WindowRecord* w = record.get();
  // The record has to be complete and in the map before CreateWindowExA, which sends WM_NCCREATE
  // and WM_CREATE before it returns: the window procedure takes the record from the last argument,
  // and the handler may already look the window up.
  shared_.windows[handle] = std::move(record);
  const DWORD ex_style = (spec.flags & window_flag::topmost) ? WS_EX_TOPMOST : 0;
  const WindowRecord* parent = shared_.find(spec.parent);
  const Rect r = window_geometry({spec.x, spec.y, spec.width, spec.height});
  HWND hwnd = CreateWindowExA(ex_style, layer_window_class, spec.caption.c_str(), style_of_flags(spec.flags), r.x, r.y,
                              r.width, r.height, parent ? parent->hwnd : nullptr, nullptr, GetModuleHandleA(nullptr), w);
  if (!hwnd) {
    // Does nothing if WM_NCDESTROY has already removed the record during a failed creation.
    release(handle);
    return no_window;
  }
  return handle;
}

// The menu handles are forgotten first, while GetMenu can still name the bar; DestroyWindow frees
// it with the window. Closing a handle that is not open does nothing.
void Win32Windows::close_window(WindowHandle window) {
  WindowRecord* w = shared_.find(window);
  if (!w) return;
  if (w->hwnd && IsWindow(w->hwnd)) {
    // The window takes its menu bar with it.
    if (HMENU bar = GetMenu(w->hwnd)) menus_.forget_menu_tree(bar);
    DestroyWindow(w->hwnd);  // WM_NCDESTROY releases the record
  }
  // w may point to a freed record by now, so only the handle is used. This call matters for a
  // record whose native window was already gone.
  release(window);
}

bool Win32Windows::window_exists(WindowHandle window) {
  const WindowRecord* w = shared_.live_window(window);
  return w && w->hwnd && IsWindow(w->hwnd);
}

// One pass: block for a message, then dispatch everything queued. False once
// the queue was told to quit.
bool Win32Windows::wait() {
  MSG msg;
  held_redraw::release();
  // GetMessageA takes WM_QUIT off the queue, so the flag has to remember it; without it the next
  // call would block.
  if (quit_seen_) return false;
  // PM_NOREMOVE only looks, leaving a message for GetMessageA. The hook runs just before the block
  // and can post the message that ends it.
  if (shared_.hooks.idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) shared_.hooks.idle();
  const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  // 0 is WM_QUIT and -1 an error; both end the loop for good.
  if (got == 0 || got == -1) {
    quit_seen_ = true;
    return false;
  }
  pump_one(msg);
  dispatch_pending();
  // dispatch_pending may have met the quit message after the first one was handled.
  return !quit_seen_;
}

void Win32Windows::dispatch_pending() {
  MSG msg;
  held_redraw::release();
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageA returns WM_QUIT like any other message, so it is tested for here and noted for
    // wait.
    if (msg.message == WM_QUIT) {
      quit_seen_ = true;
      return;
    }
    pump_one(msg);
  }
}

void Win32Windows::set_caption(WindowHandle window, const std::string& caption) {
  if (const WindowRecord* w = shared_.find(window)) SetWindowTextA(w->hwnd, caption.c_str());
}

std::string Win32Windows::caption(WindowHandle window) {
  const WindowRecord* w = shared_.find(window);
  return w && w->hwnd ? window_text(w->hwnd) : std::string();
}

void Win32Windows::set_window_size(WindowHandle window, const Rect& outer) {
  const WindowRecord* w = shared_.find(window);
  if (!w) return;
  // Restored first, because moving a maximized or minimized window would leave it in that state
  // with a size that does not belong to it.
  if (IsIconic(w->hwnd) || IsZoomed(w->hwnd)) ShowWindow(w->hwnd, SW_RESTORE);
  const Rect r = window_geometry(outer);
  MoveWindow(w->hwnd, r.x, r.y, r.width, r.height, TRUE);
}

void Win32Windows::centre_window(WindowHandle window) {
  const WindowRecord* w = shared_.find(window);
  if (!w) return;
  RECT r;
  GetWindowRect(w->hwnd, &r);
  const Rect c = centred_in(work_area(), r.right - r.left, r.bottom - r.top);
  // SWP_NOSIZE makes the two zeros ignored, so only the position changes, without activating the
  // window or raising it.
  SetWindowPos(w->hwnd, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Windows::window_rect(WindowHandle window) {
  const WindowRecord* w = shared_.find(window);
  RECT r{};
  if (!w || !GetWindowRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

// A client rectangle starts at 0, 0, so only width and height tell anything.
Rect Win32Windows::client_rect(WindowHandle window) {
  const WindowRecord* w = shared_.find(window);
  RECT r{};
  if (!w || !GetClientRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

Rect Win32Windows::work_area() {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return rect_of(r);
}

void Win32Windows::set_focus(WindowHandle window, int control_id) {
  if (HWND target = shared_.control(window, control_id)) SetFocus(target);
}

void Win32Windows::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (const WindowRecord* w = shared_.find(window)) {
    // A negative interval becomes 0 rather than a huge unsigned number. With no callback given,
    // the timer arrives as WM_TIMER; starting an id again replaces its timer.
    SetTimer(w->hwnd, static_cast<UINT_PTR>(timer_id), static_cast<UINT>(std::max(interval_ms, 0)), nullptr);
  }
}

void Win32Windows::stop_timer(WindowHandle window, int timer_id) {
  if (const WindowRecord* w = shared_.find(window)) KillTimer(w->hwnd, static_cast<UINT_PTR>(timer_id));
}

LRESULT CALLBACK Win32Windows::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowRecord* w = nullptr;
  // WM_NCCREATE brings the record given to CreateWindowExA, and the user data keeps it for later
  // messages. Messages sent before it, such as WM_GETMINMAXINFO, find no record and get the
  // default handling.
  if (message == WM_NCCREATE) {
    w = static_cast<WindowRecord*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    w->hwnd = hwnd;
    w->canvas->set_window(hwnd);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
  } else {
    w = reinterpret_cast<WindowRecord*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  }
  if (!w) return DefWindowProcA(hwnd, message, wparam, lparam);
  return w->owner->on_message(*w, hwnd, message, wparam, lparam);
}

// Every message reaches the handler, one at a time with its own data. The
// handler may close the window, so the record is looked up again after it.
LRESULT Win32Windows::on_message(WindowRecord& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const WindowHandle handle = w.handle;
  // Told before the handler runs, so a handler that reads source lines on EN_CHANGE gets the new
  // text and not the cached one.
  if (message == WM_COMMAND) source_.control_notified(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
  if (message != WM_NCCREATE && message != WM_NCDESTROY) {
    // A copy, because the handler may close its own window and free the record, and with it the
    // function being run. For the same reason w is not used after this call.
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
      // The live lookup, as this is asked while controls paint; find would release the held redraw
      // in the middle of it.
      if (WindowRecord* still = shared_.live_window(handle)) {
        LRESULT brush = 0;
        HWND from = reinterpret_cast<HWND>(lparam);
        if (controls_.answer_colour_request(*still, from, reinterpret_cast<HDC>(wparam), brush)) return brush;
      }
      break;
    case WM_DRAWITEM:
      if (WindowRecord* still = shared_.live_window(handle)) {
        if (controls_.draw_control(*still, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
      }
      break;
    case WM_PAINT:
      if (WindowRecord* still = shared_.live_window(handle)) {
        still->canvas->paint();
        return 0;
      }
      break;
    case WM_NCDESTROY:
      // Frees the record at the window's last message; the default handling below needs only the
      // HWND.
      release(handle);
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void Win32Windows::release(WindowHandle handle) {
  auto it = shared_.windows.find(handle);
  if (it == shared_.windows.end()) return;
  // Before the erase, which frees the record the HWND is read from.
  source_.window_released(it->second->hwnd);
  shared_.windows.erase(it);
}

WindowHandle Win32Windows::newest_visible_window() const {
  // The map is ordered by handle and handles grow, so going backwards meets the newest window
  // first. Hidden windows and those owned by another are passed over.
  for (auto it = shared_.windows.rbegin(); it != shared_.windows.rend(); ++it) {
    HWND h = it->second->hwnd;
    if (h && IsWindowVisible(h) && !GetWindow(h, GW_OWNER)) return it->first;
  }
  return no_window;
}

}  // namespace tarn::platform::win32
