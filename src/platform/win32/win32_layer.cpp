#include "platform/win32/win32_layer.h"

#include <commdlg.h>
#include <richedit.h>

#include <algorithm>
#include <iterator>

#include "host/payload.h"

namespace tarn::platform::win32 {

namespace {

constexpr const char* window_class = "TarnWindow";
constexpr const char* rich_edit_class = "RICHEDIT";  // riched32.dll
constexpr std::size_t line_buffer = 254;             // characters the line source delivers
constexpr LPARAM editor_text_limit = 1 << 20;        // the host cuts scripts itself

HINSTANCE instance() { return GetModuleHandleA(nullptr); }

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

Rect rect_of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

void pump_one(MSG& msg) {
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace

// The window class of every window the layer opens, registered once per
// process; riched32 registers the rich-edit class when it loads.
Win32Layer::Win32Layer() {
  static const bool registered = [] {
    LoadLibraryA("riched32.dll");
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Win32Layer::window_proc;
    wc.hInstance = instance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.lpszClassName = window_class;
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

// Windows.

LRESULT CALLBACK Win32Layer::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = nullptr;
  if (message == WM_NCCREATE) {
    w = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    w->hwnd = hwnd;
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
    case WM_PAINT:
      if (Window* still = find(handle)) {
        paint(*still);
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

// A bitmap of screen size, in the system window colour, with the drawing
// state of a new window: pen black and one pixel wide at 0,0, black text on
// an opaque white background.
void Win32Layer::create_backing(Window& w) {
  HDC screen = GetDC(nullptr);
  w.dc = CreateCompatibleDC(screen);
  w.bitmap = CreateCompatibleBitmap(screen, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  ReleaseDC(nullptr, screen);
  w.first_bitmap = SelectObject(w.dc, w.bitmap);
  w.colour = GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(w.colour);
  const RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  FillRect(w.dc, &all, brush);
  DeleteObject(brush);
  w.first_pen = SelectObject(w.dc, GetStockObject(BLACK_PEN));
  w.first_font = GetCurrentObject(w.dc, OBJ_FONT);
  SetBkMode(w.dc, OPAQUE);
  SetBkColor(w.dc, RGB(255, 255, 255));
  SetTextColor(w.dc, RGB(0, 0, 0));
  MoveToEx(w.dc, 0, 0, nullptr);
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
  if (w.dc) {
    SelectObject(w.dc, w.first_bitmap);
    SelectObject(w.dc, w.first_pen);
    SelectObject(w.dc, w.first_font);
    DeleteDC(w.dc);
  }
  if (w.bitmap) DeleteObject(w.bitmap);
  if (w.pen) DeleteObject(w.pen);
  for (HFONT f : w.fonts) DeleteObject(f);
  windows_.erase(it);
}

void Win32Layer::paint(Window& w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w.hwnd, &ps);
  const RECT& r = ps.rcPaint;
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, w.dc, r.left, r.top, SRCCOPY);
  // A client area larger than the screen shows the window colour beyond it.
  const int sw = GetSystemMetrics(SM_CXSCREEN);
  const int sh = GetSystemMetrics(SM_CYSCREEN);
  if (r.right > sw || r.bottom > sh) {
    HBRUSH brush = CreateSolidBrush(w.colour);
    const RECT right{std::max<LONG>(r.left, sw), r.top, r.right, r.bottom};
    const RECT below{r.left, std::max<LONG>(r.top, sh), r.right, r.bottom};
    if (right.left < right.right) FillRect(dc, &right, brush);
    if (below.top < below.bottom) FillRect(dc, &below, brush);
    DeleteObject(brush);
  }
  EndPaint(w.hwnd, &ps);
}

Win32Layer::Window* Win32Layer::find(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

HWND Win32Layer::control(WindowHandle window, int id) const {
  const Window* w = find(window);
  if (!w || !w->hwnd) return nullptr;
  return id == 0 ? w->hwnd : GetDlgItem(w->hwnd, id);
}

WindowHandle Win32Layer::open_window(const WindowSpec& spec, Handler handler) {
  const WindowHandle handle = next_window_++;
  auto record = std::make_unique<Window>();
  record->layer = this;
  record->handle = handle;
  record->handler = std::move(handler);
  create_backing(*record);
  Window* w = record.get();
  windows_[handle] = std::move(record);
  const DWORD ex_style = (spec.flags & window_flag::topmost) ? WS_EX_TOPMOST : 0;
  const Window* parent = find(spec.parent);
  HWND hwnd = CreateWindowExA(ex_style, window_class, spec.caption.c_str(), style_of_flags(spec.flags), spec.x,
                              spec.y, spec.width, spec.height, parent ? parent->hwnd : nullptr, nullptr,
                              instance(), w);
  if (!hwnd) {
    release(handle);
    return no_window;
  }
  return handle;
}

void Win32Layer::close_window(WindowHandle window) {
  Window* w = find(window);
  if (!w) return;
  if (w->hwnd && IsWindow(w->hwnd)) {
    // The window takes its menu bar with it.
    if (HMENU bar = GetMenu(w->hwnd)) forget_menu_tree(bar);
    DestroyWindow(w->hwnd);  // WM_NCDESTROY releases the record
  }
  release(window);
}

bool Win32Layer::window_exists(WindowHandle window) {
  const Window* w = find(window);
  return w && w->hwnd && IsWindow(w->hwnd);
}

void Win32Layer::message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                             unsigned flags) {
  const unsigned shown = flags == 0 ? MB_OK | MB_ICONEXCLAMATION : flags;
  if (hooks_.message_box) {
    hooks_.message_box({caption, text, shown});
    return;
  }
  const Window* w = find(owner);
  MessageBoxA(w ? w->hwnd : nullptr, text.c_str(), caption.c_str(), shown);
}

// One pass: block for a message, then dispatch everything queued. False once
// the queue was told to quit.
bool Win32Layer::wait() {
  MSG msg;
  if (quit_seen_) return false;
  if (hooks_.idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) hooks_.idle();
  const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    quit_seen_ = true;
    return false;
  }
  pump_one(msg);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit_seen_ = true;
      return false;
    }
    pump_one(msg);
  }
  return true;
}

void Win32Layer::dispatch_pending() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit_seen_ = true;
      return;
    }
    pump_one(msg);
  }
}

std::uint32_t Win32Layer::tick_count() { return GetTickCount(); }

std::string Win32Layer::program_path() {
  if (!hooks_.program_path.empty()) return hooks_.program_path;
  // Long enough for any path the system gives, not the 254 of a fixed field.
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::string Win32Layer::start_directory() {
  const std::string path = program_path();
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The window as a whole.

void Win32Layer::set_caption(WindowHandle window, const std::string& caption) {
  if (const Window* w = find(window)) SetWindowTextA(w->hwnd, caption.c_str());
}

void Win32Layer::set_window_size(WindowHandle window, const Rect& outer) {
  const Window* w = find(window);
  if (!w) return;
  if (IsIconic(w->hwnd) || IsZoomed(w->hwnd)) ShowWindow(w->hwnd, SW_RESTORE);
  MoveWindow(w->hwnd, outer.x, outer.y, std::max(outer.width, 0), std::max(outer.height, 0), TRUE);
}

void Win32Layer::centre_window(WindowHandle window) {
  const Window* w = find(window);
  if (!w) return;
  RECT r;
  GetWindowRect(w->hwnd, &r);
  const Rect c = centred_in(work_area(), r.right - r.left, r.bottom - r.top);
  SetWindowPos(w->hwnd, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Layer::window_rect(WindowHandle window) {
  const Window* w = find(window);
  RECT r{};
  if (!w || !GetWindowRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

Rect Win32Layer::client_rect(WindowHandle window) {
  const Window* w = find(window);
  RECT r{};
  if (!w || !GetClientRect(w->hwnd, &r)) return {};
  return rect_of(r);
}

Rect Win32Layer::work_area() {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return rect_of(r);
}

void Win32Layer::set_window_colour(WindowHandle window, std::uint32_t colour) {
  Window* w = find(window);
  if (!w) return;
  w->colour = colour;
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  FillRect(w->dc, &all, brush);
  DeleteObject(brush);
  InvalidateRect(w->hwnd, nullptr, FALSE);
}

void Win32Layer::set_text_background(WindowHandle window, std::uint32_t colour) {
  if (Window* w = find(window)) SetBkColor(w->dc, colour);
}

HFONT Win32Layer::make_font(Window& w, const FontSpec& spec) {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(spec.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontA(height, 0, 0, 0, spec.weight, (spec.style & font_style::italic) != 0,
                           (spec.style & font_style::underline) != 0, (spec.style & font_style::strikeout) != 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
  if (font) w.fonts.push_back(font);
  return font;
}

void Win32Layer::set_font(WindowHandle window, int control_id, const FontSpec& font) {
  Window* w = find(window);
  HWND target = control(window, control_id);
  if (!w || !target) return;
  HFONT f = make_font(*w, font);
  if (!f) return;
  if (control_id == 0) {
    SelectObject(w->dc, f);
  } else {
    SendMessageA(target, WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
  }
}

void Win32Layer::set_focus(WindowHandle window, int control_id) {
  if (HWND target = control(window, control_id)) SetFocus(target);
}

// Drawing.

void Win32Layer::set_pen(WindowHandle window, std::uint32_t colour, int width) {
  Window* w = find(window);
  if (!w) return;
  HPEN pen = CreatePen(PS_SOLID, std::max(width, 1), colour);
  if (!pen) return;
  SelectObject(w->dc, pen);
  if (w->pen) DeleteObject(w->pen);
  w->pen = pen;
}

void Win32Layer::move_to(WindowHandle window, int x, int y) {
  if (Window* w = find(window)) MoveToEx(w->dc, x, y, nullptr);
}

void Win32Layer::line_to(WindowHandle window, int x, int y) {
  Window* w = find(window);
  if (!w) return;
  POINT from;
  GetCurrentPositionEx(w->dc, &from);
  LineTo(w->dc, x, y);
  LOGPEN pen{};
  GetObjectA(GetCurrentObject(w->dc, OBJ_PEN), sizeof pen, &pen);
  const LONG grow = std::max<LONG>(pen.lopnWidth.x, 1);
  const RECT touched{std::min<LONG>(from.x, x) - grow, std::min<LONG>(from.y, y) - grow,
                     std::max<LONG>(from.x, x) + grow + 1, std::max<LONG>(from.y, y) + grow + 1};
  InvalidateRect(w->hwnd, &touched, FALSE);
}

// Controls.

bool Win32Layer::create_control(WindowHandle window, const ControlSpec& spec) {
  const Window* w = find(window);
  if (!w || GetDlgItem(w->hwnd, spec.id)) return false;
  const char* class_name = rich_edit_class;
  switch (spec.kind) {
    case ControlClass::rich_edit:
      class_name = rich_edit_class;
      break;
  }
  HWND child = CreateWindowExA(0, class_name, spec.text.c_str(), WS_CHILD | WS_VISIBLE | spec.style, spec.rect.x,
                               spec.rect.y, std::max(spec.rect.width, 0), std::max(spec.rect.height, 0), w->hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance(), nullptr);
  return child != nullptr;
}

bool Win32Layer::control_exists(WindowHandle window, int id) { return id != 0 && control(window, id) != nullptr; }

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

std::string Win32Layer::window_text(HWND hwnd) const {
  const int n = GetWindowTextLengthA(hwnd);
  if (n <= 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  const int got = GetWindowTextA(hwnd, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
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

void Win32Layer::set_edit_margins(WindowHandle window, int id, int left, int right) {
  if (HWND c = id == 0 ? nullptr : control(window, id)) {
    SendMessageA(c, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
  }
}

void Win32Layer::set_edit_background(WindowHandle window, int id, std::uint32_t colour) {
  if (HWND c = id == 0 ? nullptr : control(window, id)) SendMessageA(c, EM_SETBKGNDCOLOR, 0, colour);
}

void Win32Layer::set_edit_text_colour(WindowHandle window, int id, std::uint32_t colour) {
  HWND c = id == 0 ? nullptr : control(window, id);
  if (!c) return;
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour;
  // The default format, for text put in later, and the text there is now.
  SendMessageA(c, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(c, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

// The line source.

void Win32Layer::attach_source_editor(WindowHandle window, int id) {
  HWND c = id == 0 ? nullptr : control(window, id);
  if (!c) return;
  attached_editor_ = c;
  SendMessageA(c, EM_EXLIMITTEXT, 0, editor_text_limit);
  SendMessageA(c, EM_SETEVENTMASK, 0, ENM_CHANGE);
  ++source_revision_;
}

// The attached SourceEditor, or before there is one a hidden rich-edit
// control of the layer's own.
HWND Win32Layer::editor() {
  if (attached_editor_ && IsWindow(attached_editor_)) return attached_editor_;
  if (attached_editor_) ++source_revision_;  // the editor is gone, and its text with it
  attached_editor_ = nullptr;
  if (!own_editor_) {
    own_editor_ = CreateWindowExA(0, rich_edit_class, "", WS_POPUP | ES_MULTILINE | ES_AUTOHSCROLL, 0, 0, 400,
                                  200, nullptr, nullptr, instance(), nullptr);
    SendMessageA(own_editor_, EM_EXLIMITTEXT, 0, editor_text_limit);
  }
  return own_editor_;
}

void Win32Layer::put_editor_text(HWND editor, const std::string& text) {
  // The rich-edit control keeps CR LF as one break; a lone CR or LF would stay in the line.
  SetWindowTextA(editor, host::with_crlf_line_ends(text).c_str());
  ++source_revision_;
}

// The text changes only through put_editor_text, a change notification of
// the attached editor, or a change of editor; each moves the revision.
void Win32Layer::refresh_line_cache() {
  HWND e = editor();
  LineCache& c = line_cache_;
  if (c.revision == source_revision_ && c.editor == e) return;
  c.revision = source_revision_;
  c.editor = e;
  const LRESULT n = SendMessageA(e, EM_GETLINECOUNT, 0, 0);
  c.count = n < 1 ? 1 : static_cast<int>(n);
  c.lines.assign(static_cast<std::size_t>(c.count), std::string());
  c.read.assign(static_cast<std::size_t>(c.count), false);
}

int Win32Layer::source_line_count() {
  refresh_line_cache();
  return line_cache_.count;
}

// EM_GETLINE gives the line with whatever break the control keeps after it
// (none for a line cut at the buffer's end); every line is delivered with
// CR LF, cut to the 254 characters of the buffer.
void Win32Layer::source_line(int index, std::string& out) {
  out.clear();
  refresh_line_cache();
  LineCache& c = line_cache_;
  if (index < 0 || index >= c.count) return;
  const auto i = static_cast<std::size_t>(index);
  if (!c.read[i]) {
    char buffer[line_buffer + 2];
    *reinterpret_cast<WORD*>(buffer) = static_cast<WORD>(line_buffer);
    const LRESULT got =
        SendMessageA(c.editor, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    std::size_t n = got < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(got), line_buffer);
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n')) --n;
    std::string& line = c.lines[i];
    line.assign(buffer, n);
    line += "\r\n";
    if (line.size() > line_buffer) line.resize(line_buffer);
    c.read[i] = true;
  }
  out = c.lines[i];
}

void Win32Layer::set_source_text(const std::string& text) { put_editor_text(editor(), text); }

std::string Win32Layer::source_text() { return window_text(editor()); }

// Menus.

MenuHandle Win32Layer::create_menu() {
  HMENU menu = CreateMenu();
  if (!menu) return no_menu;
  menus_[next_menu_] = menu;
  return next_menu_++;
}

MenuHandle Win32Layer::create_popup_menu() {
  HMENU menu = CreatePopupMenu();
  if (!menu) return no_menu;
  menus_[next_menu_] = menu;
  return next_menu_++;
}

HMENU Win32Layer::native_menu(MenuHandle menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

void Win32Layer::append_menu_item(MenuHandle menu, int id, const std::string& text) {
  if (HMENU m = native_menu(menu)) AppendMenuA(m, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
}

void Win32Layer::append_submenu(MenuHandle menu, MenuHandle popup, const std::string& text) {
  insert_submenu(menu, -1, popup, text);
}

void Win32Layer::insert_submenu(MenuHandle menu, int position, MenuHandle popup, const std::string& text) {
  HMENU m = native_menu(menu);
  HMENU p = native_menu(popup);
  if (!m || !p || menu_holds(p, m)) return;
  // As an unsigned position, -1 lies past the end: the popup is appended.
  InsertMenuA(m, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(p),
              text.c_str());
}

// Whether inner is menu or a drop-down inserted into it at any depth.
bool Win32Layer::menu_holds(HMENU menu, HMENU inner) {
  if (menu == inner) return true;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (sub && menu_holds(sub, inner)) return true;
  }
  return false;
}

// Takes keep out of menu's tree, so that destroying the tree spares it.
void Win32Layer::detach_menu(HMENU menu, HMENU keep) {
  for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
    HMENU sub = GetSubMenu(menu, i);
    if (sub == keep) {
      RemoveMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    } else if (sub) {
      detach_menu(sub, keep);
    }
  }
}

// The system destroys a menu with its drop-downs, and may hand the same
// values out again: the layer's handles of the whole tree go first.
void Win32Layer::forget_menu_tree(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) forget_menu_tree(sub);
  }
  for (auto it = menus_.begin(); it != menus_.end();) {
    it = it->second == menu ? menus_.erase(it) : std::next(it);
  }
}

// GetMenu for the old bar, SetMenu with the new one, DestroyMenu of the old
// one (sparing the new bar should it lie inside it), DrawMenuBar.
void Win32Layer::set_menu(WindowHandle window, MenuHandle menu) {
  const Window* w = find(window);
  if (!w || (menu != no_menu && !native_menu(menu))) return;
  HMENU old = GetMenu(w->hwnd);
  HMENU bar = native_menu(menu);
  SetMenu(w->hwnd, bar);
  if (old && old != bar) {
    if (bar) detach_menu(old, bar);
    forget_menu_tree(old);
    DestroyMenu(old);
  }
  DrawMenuBar(w->hwnd);
}

// Timers.

void Win32Layer::start_timer(WindowHandle window, int timer_id, int interval_ms) {
  if (const Window* w = find(window)) {
    SetTimer(w->hwnd, static_cast<UINT_PTR>(timer_id), static_cast<UINT>(std::max(interval_ms, 0)), nullptr);
  }
}

void Win32Layer::stop_timer(WindowHandle window, int timer_id) {
  if (const Window* w = find(window)) KillTimer(w->hwnd, static_cast<UINT_PTR>(timer_id));
}

// File dialogs.

std::string Win32Layer::run_file_dialog(WindowHandle owner, const FileDialogSpec& spec, bool save) {
  if (hooks_.file_dialog) return hooks_.file_dialog(spec);
  std::string filter = spec.filter;
  std::replace(filter.begin(), filter.end(), '|', '\0');
  filter += '\0';
  std::string path(MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  const Window* w = find(owner);
  ofn.hwndOwner = w ? w->hwnd : nullptr;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrTitle = spec.title.c_str();
  ofn.lpstrDefExt = spec.default_extension.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) return {};
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

std::string Win32Layer::open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, false);
}

std::string Win32Layer::save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, true);
}

// Test side.

HWND Win32Layer::native_window(WindowHandle window) const {
  const Window* w = find(window);
  return w ? w->hwnd : nullptr;
}

HWND Win32Layer::native_control(WindowHandle window, int id) const { return control(window, id); }

COLORREF Win32Layer::backing_pixel(WindowHandle window, int x, int y) const {
  const Window* w = find(window);
  return w ? GetPixel(w->dc, x, y) : CLR_INVALID;
}

WindowHandle Win32Layer::newest_visible_window() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    HWND h = it->second->hwnd;
    if (h && IsWindowVisible(h) && !GetWindow(h, GW_OWNER)) return it->first;
  }
  return no_window;
}

}  // namespace tarn::platform::win32
