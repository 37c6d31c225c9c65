#include "win32_run.h"

#include "platform/win32/win32_layer.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>

#include "engine/machine.h"
#include "events_file.h"
#include "host/startup.h"
#include "output_file.h"
#include "platform/headless/png_writer.h"
#include "platform/win32/win32_layer.h"
#include "platform/win32/win32_window_state.h"
#include "watchdog.h"

namespace tarn::tool {

namespace {

using platform::Event;
using platform::no_window;
using platform::WindowHandle;
using platform::headless::ScriptedInput;
using platform::win32::Win32Layer;
namespace kind = platform::event_kind;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // red + 256 green + 65536 blue
};

// The client area as the window shows it, its controls included, read from
// the window's own surface once everything in it has painted afresh; the
// windows of other programs over it do not come into it.
Picture client_picture(HWND h) {
  Picture p;
  RECT rc{};
  GetClientRect(h, &rc);
  p.width = rc.right - rc.left;
  p.height = rc.bottom - rc.top;
  if (p.width <= 0 || p.height <= 0) return {};
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC window_dc = GetDC(h);
  HDC dc = CreateCompatibleDC(window_dc);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = p.width;
  bi.bmiHeader.biHeight = -p.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, p.width, p.height, window_dc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* dib = static_cast<const std::uint32_t*>(bits);
    p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
      const std::uint32_t c = dib[i];
      p.pixels[i] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(h, window_dc);
  return p;
}

// The windows interface of the layer, watched: which windows the script
// shows, the timers they run, and the moment before one is destroyed, when
// its picture and state are taken.
class WatchedWindows final : public platform::WindowSystem {
 public:
  WatchedWindows(Win32Layer& layer, std::function<void(WindowHandle)> before_close)
      : layer_(layer), before_close_(std::move(before_close)) {}

  WindowHandle open_window(const platform::WindowSpec& spec, platform::Handler handler) override {
    const WindowHandle w = layer_.windows().open_window(spec, std::move(handler));
    if (w != no_window) shown_[w] = (spec.flags & platform::window_flag::hidden) == 0;
    return w;
  }
  void close_window(WindowHandle window) override {
    if (shown_[window] && layer_.windows().window_exists(window)) before_close_(window);
    timers_.erase(window);
    layer_.windows().close_window(window);
  }
  bool window_exists(WindowHandle window) override { return layer_.windows().window_exists(window); }
  bool wait() override { return layer_.windows().wait(); }
  void dispatch_pending() override { layer_.windows().dispatch_pending(); }
  void set_caption(WindowHandle window, const std::string& caption) override { layer_.windows().set_caption(window, caption); }
  std::string caption(WindowHandle window) override { return layer_.windows().caption(window); }
  void set_window_size(WindowHandle window, const platform::Rect& outer) override {
    layer_.windows().set_window_size(window, outer);
  }
  void centre_window(WindowHandle window) override { layer_.windows().centre_window(window); }
  platform::Rect window_rect(WindowHandle window) override { return layer_.windows().window_rect(window); }
  platform::Rect client_rect(WindowHandle window) override { return layer_.windows().client_rect(window); }
  platform::Rect work_area() override { return layer_.windows().work_area(); }
  void set_focus(WindowHandle window, int control_id) override { layer_.windows().set_focus(window, control_id); }
  void start_timer(WindowHandle window, int timer_id, int interval_ms) override {
    layer_.windows().start_timer(window, timer_id, interval_ms);
    if (layer_.windows().window_exists(window)) timers_[window][timer_id] = interval_ms;
  }
  void stop_timer(WindowHandle window, int timer_id) override {
    layer_.windows().stop_timer(window, timer_id);
    if (auto t = timers_.find(window); t != timers_.end()) t->second.erase(timer_id);
  }

  // The interval of a running timer, or nothing.
  std::optional<int> timer(WindowHandle window, int id) const {
    const auto t = timers_.find(window);
    if (t == timers_.end()) return std::nullopt;
    const auto i = t->second.find(id);
    return i == t->second.end() ? std::nullopt : std::optional<int>(i->second);
  }
  // Whether a window message is a tick of one of the script's timers.
  bool is_script_tick(const MSG& m) const {
    for (const auto& [window, timers] : timers_) {
      if (layer_.native_window(window) == m.hwnd && timers.count(static_cast<int>(m.wParam))) return true;
    }
    return false;
  }

 private:
  Win32Layer& layer_;
  std::function<void(WindowHandle)> before_close_;
  std::map<WindowHandle, bool> shown_;
  std::map<WindowHandle, std::map<int, int>> timers_;
};

bool is_class(HWND h, const char* name) {
  char found[64] = {};
  GetClassNameA(h, found, sizeof found);
  return _stricmp(found, name) == 0;
}

// While a message box is open, a thread timer (which the box's modal loop
// dispatches) looks for the box of this thread and clicks its OK button,
// once per box, as a user would answer it.
class BoxAnswer {
 public:
  BoxAnswer() { timer_ = SetTimer(nullptr, 0, 5, on_tick); }
  ~BoxAnswer() {
    KillTimer(nullptr, timer_);
    clicked_ = nullptr;
  }
  BoxAnswer(const BoxAnswer&) = delete;
  BoxAnswer& operator=(const BoxAnswer&) = delete;

 private:
  static BOOL CALLBACK find_box(HWND h, LPARAM found) {
    if (!IsWindowVisible(h) || !is_class(h, "#32770")) return TRUE;
    *reinterpret_cast<HWND*>(found) = h;
    return FALSE;
  }
  static void CALLBACK on_tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_box, reinterpret_cast<LPARAM>(&box));
    if (!box || box == clicked_) return;
    clicked_ = box;
    if (HWND ok = GetDlgItem(box, IDOK)) {
      PostMessageA(ok, BM_CLICK, 0, 0);
    } else {
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
  }
  UINT_PTR timer_ = 0;
  static inline HWND clicked_ = nullptr;
};

// Message boxes shown for real: the line is written, then the box is
// opened and answered (BoxAnswer). File dialogs, which only the hidden host
// window opens, are cancelled without being shown.
class AnsweredDialogs final : public platform::Dialogs {
 public:
  AnsweredDialogs(Win32Layer& layer, std::function<void(const std::string&, const std::string&)> seen)
      : layer_(layer), seen_(std::move(seen)) {}
  void message_box(WindowHandle owner, const std::string& text, const std::string& caption, unsigned flags) override {
    seen_(caption, text);
    BoxAnswer answer;
    layer_.dialogs().message_box(owner, text, caption, flags);
  }
  std::string open_file_dialog(WindowHandle, const platform::FileDialogSpec&) override { return {}; }
  std::string save_file_dialog(WindowHandle, const platform::FileDialogSpec&) override { return {}; }

 private:
  Win32Layer& layer_;
  std::function<void(const std::string&, const std::string&)> seen_;
};


LPARAM point_of(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

POINT centre_of(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  return {(r.right - r.left) / 2, (r.bottom - r.top) / 2};
}

// A press and a release of the left button at a point of the control, as
// the mouse gives them to the window under it; with twice, a double click
// (the second press a double click where the class asks for them).
void post_click(HWND h, POINT p, bool twice = false, WPARAM keys = 0) {
  PostMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON | keys, point_of(p.x, p.y));
  PostMessageA(h, WM_LBUTTONUP, keys, point_of(p.x, p.y));
  if (!twice) return;
  const bool double_clicks = (GetClassLongA(h, GCL_STYLE) & CS_DBLCLKS) != 0;
  PostMessageA(h, double_clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON | keys, point_of(p.x, p.y));
  PostMessageA(h, WM_LBUTTONUP, keys, point_of(p.x, p.y));
}

// A key's press and release, with the scan code and transition bits the
// keyboard gives; the message wait translates the press into its character.
void post_key(HWND h, int vk) {
  const auto scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), 0) & 0xFF) << 16;
  PostMessageA(h, WM_KEYDOWN, static_cast<WPARAM>(vk), 1 | scan);
  PostMessageA(h, WM_KEYUP, static_cast<WPARAM>(vk), 1 | scan | (LPARAM{1} << 30) | static_cast<LPARAM>(1u << 31));
}

// The point of a list box's row, scrolled into view first as a user would
// scroll to it; false when the list has no such row.
bool list_row_point(HWND list, int row, POINT& p) {
  RECT item{}, client{};
  GetClientRect(list, &client);
  if (SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
    return false;
  }
  if (item.top < client.top || item.bottom > client.bottom) {
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
  p = {item.left + 2, (item.top + item.bottom) / 2};
  return true;
}

bool list_view_row_point(HWND view, int row, POINT& p) {
  SendMessageA(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT item{};
  item.left = LVIR_LABEL;
  if (!SendMessageA(view, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))) return false;
  p = {item.left + 2, (item.top + item.bottom) / 2};
  return true;
}

int items_of(HWND h, bool combo) {
  if (is_class(h, WC_LISTVIEWA)) return static_cast<int>(SendMessageA(h, LVM_GETITEMCOUNT, 0, 0));
  return static_cast<int>(SendMessageA(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
}

bool menu_holds(HMENU menu, int id) {
  const int n = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < n; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (menu_holds(sub, id)) return true;
    } else if (static_cast<int>(GetMenuItemID(menu, i)) == id) {
      return true;
    }
  }
  return false;
}

// Wine's registry key of desktop sizes: a desktop named there is a virtual
// desktop, one X window of that size that holds its windows.
constexpr const char* wine_desktops_key = "Software\\Wine\\Explorer\\Desktops";

bool under_wine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// A desktop of the run's own, made the thread's before it has a window: its
// windows' activation and keyboard focus are theirs alone, so that runs on
// one display at once (a test suite in parallel) cannot take the focus from
// one another, as windows of one desktop do. Under Wine it is a virtual
// desktop, whose windows the X server does not see, so that no other
// program's window taking the X focus deactivates them.
class OwnDesktop {
 public:
  OwnDesktop() : name_("tarn-run-" + std::to_string(GetCurrentProcessId())) {
    if (under_wine() && RegCreateKeyExA(HKEY_CURRENT_USER, wine_desktops_key, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                        &sizes_, nullptr) == ERROR_SUCCESS) {
      const char size[] = "1024x768";
      RegSetValueExA(sizes_, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(size), sizeof size);
    }
    desktop_ = CreateDesktopA(name_.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (desktop_ && !SetThreadDesktop(desktop_)) {
      CloseDesktop(desktop_);
      desktop_ = nullptr;
    }
  }
  ~OwnDesktop() {
    if (desktop_) CloseDesktop(desktop_);
    if (sizes_) {
      RegDeleteValueA(sizes_, name_.c_str());
      RegCloseKey(sizes_);
    }
  }
  OwnDesktop(const OwnDesktop&) = delete;
  OwnDesktop& operator=(const OwnDesktop&) = delete;

 private:
  std::string name_;
  HKEY sizes_ = nullptr;
  HDESK desktop_ = nullptr;
};

class RealRun;
thread_local RealRun* current_run = nullptr;

class RealRun {
 public:
  RealRun(const LoadedRun& run, const RunOptions& options, std::ostream& out, std::ostream& err)
      : run_(run), options_(options), out_(out), err_(err), reader_(run.events) {
    platform::win32::TestHooks hooks;
    hooks.idle = [this] { on_idle(); };
    // The program as tarn build would make it, beside the script: its
    // directory is the script's start directory.
    hooks.program_path = run.start_directory + "tarn-run.exe";
    // Its pictures and icons are the files given on the command line, as a
    // headless run has them, and none that tarn.exe itself carries.
    std::map<std::string, platform::win32::ImageFile> files;
    for (const auto& [name, path] : run.image_files) files[name] = {path, run.image_resources.at(name).icon};
    hooks.image_files = std::move(files);
    layer_.set_test_hooks(hooks);
    current_run = this;
    tick_hook_ = SetWindowsHookExA(WH_GETMESSAGE, on_get_message, nullptr, GetCurrentThreadId());
  }
  ~RealRun() {
    if (tick_hook_) UnhookWindowsHookEx(tick_hook_);
    current_run = nullptr;
  }
  RealRun(const RealRun&) = delete;
  RealRun& operator=(const RealRun&) = delete;

  int run();

 private:
  static LRESULT CALLBACK on_get_message(int code, WPARAM wparam, LPARAM lparam);
  void take_snapshot(WindowHandle window);
  void on_idle();
  // Delivers one input; false when it was skipped (nothing was posted).
  bool deliver(const ScriptedInput& input);
  bool deliver_to_control(HWND window, WindowHandle handle, const ScriptedInput& input);
  bool deliver_mouse(HWND window, const ScriptedInput& input);
  bool skip(const ScriptedInput& input, const std::string& why);
  std::string write_outputs(int& status);

  const LoadedRun& run_;
  const RunOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  EventsReader reader_;
  OwnDesktop desktop_;
  Win32Layer layer_;
  WatchedWindows windows_{layer_, [this](WindowHandle w) { take_snapshot(w); }};
  AnsweredDialogs dialogs_{layer_, [this](const std::string& caption, const std::string& text) {
                             if (output_lost_) return;
                             out_ << box_line(caption, text) << std::endl;
                             output_lost_ = !out_;
                           }};
  platform::WindowLayer interfaces_{layer_.source(), windows_, layer_.canvases(), layer_.controls(), layer_.menus(), dialogs_, layer_.host()};
  HHOOK tick_hook_ = nullptr;
  bool output_lost_ = false;
  bool inputs_done_ = false;
  bool close_sent_ = false;
  bool tick_wanted_ = false;
  Picture picture_;
  std::optional<platform::WindowState> state_;
};

// The script's timers tick only when the events ask for a tick: any other
// tick is taken out of the queue unseen, so that a run does not depend on
// how fast the machine is.
LRESULT CALLBACK RealRun::on_get_message(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && wparam == PM_REMOVE && current_run) {
    MSG& m = *reinterpret_cast<MSG*>(lparam);
    if (m.message == WM_TIMER && current_run->windows_.is_script_tick(m)) {
      if (current_run->tick_wanted_) {
        current_run->tick_wanted_ = false;
      } else {
        m.message = WM_NULL;
      }
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void RealRun::take_snapshot(WindowHandle window) {
  HWND h = layer_.native_window(window);
  if (!h) return;
  picture_ = client_picture(h);
  platform::WindowState s = platform::win32::read_window_state(layer_, window);
  if (const auto interval = windows_.timer(window, 1)) s.timer = {true, *interval};
  state_ = std::move(s);
}

bool RealRun::skip(const ScriptedInput& input, const std::string& why) {
  err_ << "tarn: " << printable(options_.events_path) << ":" << input.line << ": " << why << ", skipped\n";
  return false;
}

// The queue is empty, so the last input has been handled to its end: the
// next one is posted. After the last the window's close box is clicked;
// a window that stays open after it ends the wait.
void RealRun::on_idle() {
  if (tick_wanted_) return;
  while (!inputs_done_) {
    ScriptedInput input;
    EventsFileError unused;
    if (!reader_.next(input, unused)) {
      inputs_done_ = true;
      break;
    }
    if (deliver(input)) {
      // Something wakes the wait even when the input was sent, not posted.
      PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
      return;
    }
  }
  const WindowHandle target = layer_.newest_visible_window();
  if (!close_sent_ && target != no_window) {
    close_sent_ = true;
    PostMessageA(layer_.native_window(target), WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  PostQuitMessage(0);
}

bool RealRun::deliver(const ScriptedInput& input) {
  using Type = ScriptedInput::Type;
  const WindowHandle target = layer_.newest_visible_window();
  HWND h = target == no_window ? nullptr : layer_.native_window(target);
  if (!h) return skip(input, "no window is open to take it");
  const Event& e = input.event;
  switch (input.type) {
    case Type::event:
      return false;
    case Type::close:
      PostMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case Type::notify: {
      HWND c = layer_.native_control(target, e.control_id);
      if (!c) return skip(input, "there is no control " + std::to_string(e.control_id));
      PostMessageA(h, WM_COMMAND, MAKEWPARAM(e.control_id, e.notify_code), reinterpret_cast<LPARAM>(c));
      return true;
    }
    case Type::menu:
      if (!menu_holds(GetMenu(h), e.menu_id)) {
        return skip(input, "the window's menu bar has no item " + std::to_string(e.menu_id));
      }
      PostMessageA(h, WM_COMMAND, MAKEWPARAM(e.menu_id, 0), 0);
      return true;
    case Type::timer:
      if (!windows_.timer(target, e.code)) return skip(input, "the script's timer is off");
      tick_wanted_ = true;
      return true;
    case Type::scroll: {
      HWND bar = nullptr;
      if (e.control_id != 0) {
        bar = layer_.native_control(target, e.control_id);
        if (!bar || !is_class(bar, "SCROLLBAR")) {
          return skip(input, "there is no scroll bar " + std::to_string(e.control_id));
        }
      }
      PostMessageA(h, e.kind == kind::hscroll ? WM_HSCROLL : WM_VSCROLL,
                   MAKEWPARAM(static_cast<WORD>(e.code), static_cast<WORD>(e.position)), reinterpret_cast<LPARAM>(bar));
      return true;
    }
    case Type::size: {
      RECT r{};
      GetWindowRect(h, &r);
      SetWindowPos(h, nullptr, 0, 0, input.values.at(0), input.values.at(1),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case Type::mouse:
      return deliver_mouse(h, input);
    case Type::key: {
      HWND focus = GetFocus();
      if (!focus) return skip(input, "no window has the keyboard focus");
      post_key(focus, e.code);
      return true;
    }
    case Type::click:
    case Type::double_click:
    case Type::type_text:
    case Type::select:
    case Type::check:
      return deliver_to_control(h, target, input);
  }
  return false;
}

// Over a child the child takes the mouse, in its own coordinates; a static
// box without SS_NOTIFY lets it through to the window beneath.
bool RealRun::deliver_mouse(HWND window, const ScriptedInput& input) {
  const Event& e = input.event;
  HWND to = window;
  POINT p{e.x, e.y};
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    if (is_class(child, "STATIC") && !(GetWindowLongA(child, GWL_STYLE) & SS_NOTIFY)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    if (e.x >= r.left && e.x < r.right && e.y >= r.top && e.y < r.bottom) {
      to = child;
      p = {e.x - r.left, e.y - r.top};
      break;
    }
  }
  struct Button {
    int kind;
    UINT message;
    WPARAM keys;
  };
  static constexpr Button buttons[] = {{kind::mouse_move, WM_MOUSEMOVE, 0},   {kind::left_down, WM_LBUTTONDOWN, MK_LBUTTON},
                                       {kind::left_up, WM_LBUTTONUP, 0},      {kind::right_down, WM_RBUTTONDOWN, MK_RBUTTON},
                                       {kind::right_up, WM_RBUTTONUP, 0}};
  for (const Button& b : buttons) {
    if (b.kind == e.kind) {
      PostMessageA(to, b.message, b.keys, point_of(p.x, p.y));
      return true;
    }
  }
  return false;
}

// What the user does to one control: a click is a press and a release over
// it (list boxes, combo boxes, list views and scroll bars, where a press
// would choose a row or move the bar, are given the focus only, as the
// events file's click means); typing is a click into it, the caret at the
// end, and each character as the keyboard gives it.
bool RealRun::deliver_to_control(HWND window, WindowHandle handle, const ScriptedInput& input) {
  using Type = ScriptedInput::Type;
  using platform::ControlClass;
  const std::string name = "control " + std::to_string(input.control_id);
  HWND c = layer_.native_control(handle, input.control_id);
  const std::optional<ControlClass> cls = layer_.controls().control_class(handle, input.control_id);
  if (!c || !cls) return skip(input, "there is no " + name);
  const bool presses = *cls == ControlClass::button || *cls == ControlClass::static_box ||
                       *cls == ControlClass::edit || *cls == ControlClass::rich_edit;
  const bool combo = *cls == ControlClass::combo_box;
  switch (input.type) {
    case Type::click:
      if (presses) {
        post_click(c, centre_of(c));
      } else {
        SetFocus(c);
      }
      return true;
    case Type::double_click: {
      POINT p = centre_of(c);
      if (!input.values.empty() && *cls == ControlClass::list_box) {
        if (!list_row_point(c, input.values[0], p)) {
          return skip(input, name + " has no row " + std::to_string(input.values[0]));
        }
      } else if (!presses && *cls != ControlClass::list_box) {
        SetFocus(c);
        return true;
      }
      post_click(c, p, true);
      return true;
    }
    case Type::type_text: {
      if (*cls != ControlClass::edit && *cls != ControlClass::rich_edit) return skip(input, name + " takes no typing");
      SetFocus(c);
      const auto length = static_cast<WPARAM>(GetWindowTextLengthA(c));
      SendMessageA(c, EM_SETSEL, length, static_cast<LPARAM>(length));
      for (const char ch : input.text) {
        if (ch == '\t') {
          post_key(c, VK_TAB);
        } else if (ch == '\n') {
          post_key(c, VK_RETURN);
        } else {
          PostMessageA(c, WM_CHAR, static_cast<unsigned char>(ch), 1);
        }
      }
      return true;
    }
    case Type::select: {
      const bool view = *cls == ControlClass::list_view;
      if (*cls != ControlClass::list_box && !combo && !view) return skip(input, name + " has no rows to choose");
      if (input.values.size() > 1 && !view) return skip(input, name + " takes one row at a time");
      const int count = items_of(c, combo);
      for (const int r : input.values) {
        if (r < 0 || r >= count) return skip(input, name + " has no row " + std::to_string(r));
      }
      if (combo) {
        // The row chosen from the dropped list, which closes it and tells the window.
        SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(input.values[0]), 0);
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(input.control_id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
        return true;
      }
      bool first = true;
      for (const int r : input.values) {
        POINT p{};
        if (!(view ? list_view_row_point(c, r, p) : list_row_point(c, r, p))) continue;
        post_click(c, p, false, first ? 0 : MK_CONTROL);
        first = false;
      }
      return true;
    }
    case Type::check: {
      if (*cls != ControlClass::button) return skip(input, name + " is no check box or radio button");
      const int want = input.values.at(0);
      const auto shown = static_cast<int>(SendMessageA(c, BM_GETCHECK, 0, 0));
      if (shown == want) return false;
      const auto type = static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE)) & BS_TYPEMASK;
      if (want == 0 && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)) {
        return skip(input, name + " is a radio button, which a click cannot clear");
      }
      post_click(c, centre_of(c));
      return true;
    }
    default:
      return false;
  }
}

std::string RealRun::write_outputs(int& status) {
  const auto refuse = [&](const std::string& why) {
    err_ << why << "\n";
    if (status == exit_ok) status = exit_usage;
  };
  if (!options_.screenshot_path.empty()) {
    const std::string name = "tarn: " + printable(options_.screenshot_path) + ": ";
    if (picture_.pixels.empty()) {
      refuse(name + "the script opened no window, or one whose client area is empty, so there is nothing to picture");
    } else {
      std::string why;
      const bool written = write_output(
          options_.screenshot_path, data_mode,
          [&](int fd, std::string& w) {
            return platform::headless::write_png(fd, picture_.width, picture_.height, picture_.pixels, w);
          },
          why);
      if (!written) refuse(name + "cannot be written (" + why + ")");
    }
  }
  if (!options_.window_state_path.empty()) {
    const std::string name = "tarn: " + printable(options_.window_state_path) + ": ";
    std::string why;
    if (!state_) {
      refuse(name + "the script opened no window, so it has no state to write");
    } else if (!write_output(options_.window_state_path, data_mode, platform::window_state_json(*state_), why)) {
      refuse(name + "cannot be written (" + why + ")");
    }
  }
  return {};
}

int RealRun::run() {
  Machine machine(interfaces_);
  machine.run.line_budget = run_.line_budget;
  bool timed_out = false;
  if (options_.timeout_seconds > 0) {
    Watchdog watchdog(machine.run, options_.timeout_seconds);
    host::run_program(machine, run_.script);
    timed_out = watchdog.fired() && machine.run.stopped_by == engine::StopCause::stop_request;
  } else {
    host::run_program(machine, run_.script);
  }
  // A window still open at the end (the run was stopped) is pictured as it is.
  if (const WindowHandle open = layer_.newest_visible_window(); open != no_window) take_snapshot(open);

  if (machine.run.failure_reported) {
    err_ << printable(run_.script_name) << ":" << machine.run.last_failure.line << ": "
         << printable(machine.run.last_failure.text) << "\n";
  }
  if (timed_out) {
    err_ << printable(run_.script_name) << ":" << machine.run.current_line + 1
         << ": stopped: still running after " << options_.timeout_seconds << " seconds (--timeout)\n";
  }
  int status = timed_out ? exit_timeout : host::ended_in_failure(machine) ? exit_failure : exit_ok;
  write_outputs(status);
  if (output_lost_ || !out_.flush()) {
    err_ << "tarn: standard output cannot be written; message-box lines were lost\n";
    if (status == exit_ok) status = exit_failure;
  }
  return status;
}

}  // namespace

int run_on_win32(const LoadedRun& run, const RunOptions& options, std::ostream& out, std::ostream& err) {
  RealRun real(run, options, out, err);
  return real.run();
}

}  // namespace tarn::tool
