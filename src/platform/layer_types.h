// The small types every interface of the window layer shares: handles,
// rectangles, fonts and the events a window's handler receives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarn::platform {

// A window of the layer. 0 is "no window": operations on it do nothing.
using WindowHandle = std::uint32_t;
constexpr WindowHandle no_window = 0;

// A menu of the layer (a menu bar or a drop-down menu). 0 is "no menu".
using MenuHandle = std::uint32_t;
constexpr MenuHandle no_menu = 0;

// An open text file of the layer. 0 is "no file".
using FileHandle = std::int32_t;
constexpr FileHandle no_file = 0;

// Event kinds the handler receives (the numbers are the system's own).
namespace event_kind {
constexpr int create = 1;
constexpr int key_down = 256;
constexpr int timer = 275;
constexpr int hscroll = 276;
constexpr int vscroll = 277;
constexpr int mouse_move = 512;
constexpr int left_down = 513;
constexpr int left_up = 514;
constexpr int left_double = 515;
constexpr int right_down = 516;
constexpr int right_up = 517;
constexpr int right_double = 518;
constexpr int close_request = 32770;
constexpr int menu_pick = 32771;
constexpr int control_notify = 32772;
constexpr int size_change = 32777;
}  // namespace event_kind

// One event with its data, as the handler sees it.
struct Event {
  int kind = 0;
  int code = 0;        // low word of wParam: scroll code, virtual-key code
  int position = 0;    // high word of wParam: thumb position
  int control_id = 0;  // control that sent it; 0 for the window itself
  int menu_id = 0;
  int notify_code = 0;
  int x = 0;
  int y = 0;
  // A scroll-bar control's track position (nTrackPos) when its thumb is
  // dragged (scroll code 5), taken as the event arrives.
  int track_position = 0;
};

using Handler = std::function<void(WindowHandle, const Event&)>;

// A rectangle in pixels: where it starts and how large it is.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// A font: face, size in points, weight (400 normal, 700 bold), style flags.
namespace font_style {
constexpr unsigned italic = 1;
constexpr unsigned underline = 2;
constexpr unsigned strikeout = 4;
}  // namespace font_style

struct FontSpec {
  std::string face;
  int points = 0;
  int weight = 400;
  unsigned style = 0;
  bool operator==(const FontSpec&) const = default;
};

}  // namespace tarn::platform
