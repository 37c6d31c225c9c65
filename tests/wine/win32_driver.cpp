// The shared window tests on the Win32 layer, under Wine: boxes and dialogs
// are answered by the test hooks, a user's input is posted as the window
// messages it would cause, and when the program waits with nothing to do the
// user closes its newest window (and after that the wait is over).
#include <atomic>
#include <deque>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/win32/win32_canvas.h"
#include "platform/win32/win32_layer.h"
#include "platform/win32/win32_window_state.h"
#include "win32_driver.h"

namespace tarn::test {

namespace {

using platform::WindowHandle;
using platform::win32::Win32Layer;

// Stands between the shared tests and a real Win32 layer. Queries look up the native window,
// control or canvas behind a handle and read it directly, giving a neutral value when there is
// none. Most input is posted, so it takes effect only when the layer next pumps messages; a click
// is sent and pumped at once. Boxes, file dialogs and idle moments come back through hooks that
// capture this object, which record what was seen and supply the answers queued beforehand.
class Win32Driver final : public LayerDriver {
 public:
  Win32Driver() {
    // The box is recorded before the action runs, so an action that calls boxes() already finds it
    // there.
    hooks_.message_box = [this](const platform::win32::BoxRecord& b) {
      boxes_.push_back({b.caption, b.text, b.flags});
      if (box_action_) box_action_(boxes_.back());
    };
    // Answers are used up in the order they were queued. With none left the dialog gets an empty
    // string, and its title is recorded either way.
    hooks_.file_dialog = [this](const platform::FileDialogSpec& spec) {
      titles_.push_back(spec.title);
      if (answers_.empty()) return std::string();
      std::string answer = std::move(answers_.front());
      answers_.pop_front();
      return answer;
    };
    hooks_.idle = [this] { on_idle(); };
    layer_.set_test_hooks(hooks_);
  }

  // The error code overload keeps a failed removal from throwing out of the destructor.
  ~Win32Driver() override {
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
  }

  platform::WindowLayer& layer() override { return interfaces_; }
  Win32Layer& win32() { return layer_; }
  std::vector<BoxSeen> boxes() override { return boxes_; }
  void while_box_shown(std::function<void(const BoxSeen&)> action) override { box_action_ = std::move(action); }

  std::string caption(WindowHandle window) override { return layer_.windows().caption(window); }
  // Windows itself adds WS_CLIPSIBLINGS to top-level windows, so the bit is masked out to leave
  // the style comparable with the one asked for.
  std::uint32_t style(WindowHandle window) override {
    HWND h = layer_.native_window(window);
    return h ? static_cast<std::uint32_t>(GetWindowLongA(h, GWL_STYLE)) & ~static_cast<std::uint32_t>(WS_CLIPSIBLINGS)
             : 0;
  }
  bool topmost(WindowHandle window) override {
    HWND h = layer_.native_window(window);
    return h && (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
  }
  // Tests the window's own style bit, which, unlike IsWindowVisible, does not depend on its
  // parents.
  bool visible(WindowHandle window) override {
    HWND h = layer_.native_window(window);
    return h && (GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE);
  }
  // Reads the canvas, not the screen. CLR_INVALID has its high byte set, so it cannot be mistaken
  // for an RGB colour.
  std::uint32_t pixel(WindowHandle window, int x, int y) override {
    platform::Canvas* c = layer_.canvases().canvas(window);
    return c ? c->pixel(x, y) : CLR_INVALID;
  }
  // What is on the screen once the window has painted itself.
  std::uint32_t shown_pixel(WindowHandle window, int x, int y) override {
    HWND h = layer_.native_window(window);
    if (!h) return CLR_INVALID;
    // Delivers a pending WM_PAINT directly, without waiting for the message queue, so the pixel is
    // read after painting.
    UpdateWindow(h);
    HDC dc = GetDC(h);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
  }
  // Read back from the backing bitmap itself, as 32-bit rows from the top.
  std::vector<std::uint32_t> bitmap(WindowHandle window, int x, int y, int width, int height) override {
    // Filled with CLR_INVALID first: whatever lies outside the bitmap, or everything when there is
    // no canvas or the read fails, keeps that value.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), CLR_INVALID);
    auto* c = static_cast<platform::win32::Win32Canvas*>(layer_.canvases().canvas(window));
    if (!c) return out;
    HDC dc = c->bitmap_dc();
    HBITMAP bm = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    BITMAP info{};
    GetObjectA(bm, sizeof info, &info);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for rows from the top down, which the index by * bmWidth + bx relies
    // on. At 32 bits a pixel the rows have no padding.
    bi.bmiHeader.biHeight = -info.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> all(static_cast<std::size_t>(info.bmWidth) * static_cast<std::size_t>(info.bmHeight));
    if (!GetDIBits(dc, bm, 0, static_cast<UINT>(info.bmHeight), all.data(), &bi, DIB_RGB_COLORS)) return out;
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        const int bx = x + col, by = y + row;
        // With x = -2, columns 0 and 1 of the result stay CLR_INVALID and column 2 takes the
        // bitmap's column 0.
        if (bx < 0 || by < 0 || bx >= info.bmWidth || by >= info.bmHeight) continue;
        const std::uint32_t p = all[static_cast<std::size_t>(by) * static_cast<std::size_t>(info.bmWidth) +
                                    static_cast<std::size_t>(bx)];
        // A DIB pixel holds red in the high colour byte, a COLORREF in the low one: 0x00FF8000
        // becomes 0x000080FF.
        out[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] =
            RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      }
    }
    return out;
  }
  std::pair<int, int> position(WindowHandle window) override {
    auto* c = static_cast<platform::win32::Win32Canvas*>(layer_.canvases().canvas(window));
    POINT p{};
    if (c) GetCurrentPositionEx(c->bitmap_dc(), &p);
    return {p.x, p.y};
  }
  // The null check matters: without it a missing control would match when nothing has the focus.
  bool has_focus(WindowHandle window, int control_id) override {
    HWND h = layer_.native_control(window, control_id);
    return h && GetFocus() == h;
  }
  platform::WindowState window_state(WindowHandle window) override { return platform::win32::read_window_state(layer_, window); }
  // What the control shows once it has painted itself.
  std::uint32_t control_pixel(WindowHandle window, int id, int x, int y) override {
    HWND h = layer_.native_control(window, id);
    if (!h) return CLR_INVALID;
    UpdateWindow(h);
    HDC dc = GetDC(h);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
  }
  std::vector<MenuItemSeen> menu_bar(WindowHandle window) override {
    HWND h = layer_.native_window(window);
    return h ? items_of(GetMenu(h)) : std::vector<MenuItemSeen>{};
  }

  void post_close(WindowHandle window) override {
    if (HWND h = layer_.native_window(window)) PostMessageA(h, WM_CLOSE, 0, 0);
  }
  // The events file is read by the headless tool only; a row with input
  // runs on the headless layer.
  void queue_events(const std::string& text) override {
    ADD_FAILURE() << "scripted input is not posted on the Win32 layer: " << text;
  }
  // BM_CLICK presses and releases the mouse button on the control, as a
  // user's click does, and the button answers before it returns.
  void click(WindowHandle window, int control_id) override {
    // Sent rather than posted, so the click is over on return; the pump then delivers whatever it
    // left in the queue.
    if (HWND h = layer_.native_control(window, control_id)) SendMessageA(h, BM_CLICK, 0, 0);
    layer_.windows().dispatch_pending();
  }
  void let_time_pass(WindowHandle window) override {
    if (!layer_.native_window(window)) return;
    // Long enough for a timer of a few milliseconds to come due.
    for (int i = 0; i < 20; ++i) {
      // Windows merges the waiting WM_TIMER messages of one timer, so pumping after each of the 20
      // sleeps lets a repeating timer fire many times, where one long sleep would yield a single
      // tick.
      Sleep(10);
      layer_.windows().dispatch_pending();
    }
  }
  void post_menu_pick(WindowHandle window, int id, int code) override {
    HWND h = layer_.native_window(window);
    // A zero lParam marks the command as coming from no control.
    if (h) PostMessageA(h, WM_COMMAND, MAKEWPARAM(id, code), 0);
  }
  void post_event(WindowHandle window, const platform::Event& e) override {
    HWND h = layer_.native_window(window);
    if (!h) return;
    namespace kind = platform::event_kind;
    // Packs x into the low word and y into the high one: (10, 20) gives 0x0014000A.
    const LPARAM point = MAKELPARAM(e.x, e.y);
    switch (e.kind) {
      case kind::key_down: PostMessageA(h, WM_KEYDOWN, static_cast<WPARAM>(e.code), 1); break;
      case kind::timer: PostMessageA(h, WM_TIMER, static_cast<WPARAM>(e.code), 0); break;
      case kind::control_notify:
        // The id goes in the low word, the notification code in the high word, and the control's
        // handle in lParam.
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(e.control_id, e.notify_code),
                     reinterpret_cast<LPARAM>(layer_.native_control(window, e.control_id)));
        break;
      case kind::hscroll:
      case kind::vscroll:
        // Control id 0 stands for the window's own scroll bar, which Windows reports with a null
        // lParam. The position travels in 16 bits.
        PostMessageA(h, e.kind == kind::hscroll ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(e.code, e.position),
                     reinterpret_cast<LPARAM>(e.control_id ? layer_.native_control(window, e.control_id) : nullptr));
        break;
      case kind::mouse_move: PostMessageA(h, WM_MOUSEMOVE, 0, point); break;
      case kind::left_down: PostMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, point); break;
      case kind::left_up: PostMessageA(h, WM_LBUTTONUP, 0, point); break;
      case kind::right_down: PostMessageA(h, WM_RBUTTONDOWN, MK_RBUTTON, point); break;
      case kind::right_up: PostMessageA(h, WM_RBUTTONUP, 0, point); break;
      default: break;
    }
  }
  void answer_dialog(std::string path) override { answers_.push_back(std::move(path)); }
  std::vector<std::string> dialog_titles() override { return titles_; }
  void set_program_path(std::string path) override {
    // The stored hooks still hold the constructor's callbacks, so handing over the set again
    // changes only the path.
    hooks_.program_path = std::move(path);
    layer_.set_test_hooks(hooks_);
  }

  std::string scratch_directory() override {
    // Made on the first call and reused after. The process id separates concurrent runs, the
    // counter separates drivers within one process.
    if (scratch_.empty()) {
      static std::atomic<int> counter{0};
      char temp[MAX_PATH + 1] = {};
      GetTempPathA(sizeof temp, temp);
      scratch_ = std::filesystem::path(temp) /
                 ("tarn_shared_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(counter++));
      std::filesystem::create_directories(scratch_);
    }
    // Ends in a backslash so that a file name can be appended directly.
    return scratch_.string() + "\\";
  }

 private:
  // With windows A and B open and B newest, the first idle closes B, the next closes A, and the
  // one after quits. A window that is still the newest after its WM_CLOSE leads to the quit too,
  // so the wait cannot repeat forever.
  void on_idle() {
    const WindowHandle w = layer_.newest_visible_window();
    if (w != platform::no_window && w != closed_) {
      closed_ = w;
      PostMessageA(layer_.native_window(w), WM_CLOSE, 0, 0);
    } else {
      PostQuitMessage(0);
    }
  }

  static std::vector<MenuItemSeen> items_of(HMENU menu) {
    std::vector<MenuItemSeen> items;
    if (!menu) return items;
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
      char text[256] = {};
      GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      HMENU sub = GetSubMenu(menu, i);
      // GetMenuItemID gives -1 for an item that opens a submenu, so such items are listed with id
      // 0 and their children. A null submenu yields an empty list, which ends the recursion.
      const int id = sub ? 0 : static_cast<int>(GetMenuItemID(menu, i));
      items.push_back({text, id, items_of(sub)});
    }
    return items;
  }

  Win32Layer layer_;
  // Initialised from layer_, so it must stay declared after it.
  platform::WindowLayer interfaces_ = layer_.interfaces();
  platform::win32::TestHooks hooks_;
  std::vector<BoxSeen> boxes_;
  std::function<void(const BoxSeen&)> box_action_;
  std::deque<std::string> answers_;
  std::vector<std::string> titles_;
  WindowHandle closed_ = platform::no_window;
  std::filesystem::path scratch_;
};

}  // namespace

std::unique_ptr<LayerDriver> make_driver() { return std::make_unique<Win32Driver>(); }

// The reference cast throws std::bad_cast for a driver of another type. The layer belongs to the
// driver and must not be used after it is gone.
Win32Layer& win32_layer_of(LayerDriver& driver) { return dynamic_cast<Win32Driver&>(driver).win32(); }

}  // namespace tarn::test
