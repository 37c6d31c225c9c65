// The small types every interface of the window layer shares: handles,
// rectangles, fonts and the events a window's handler receives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32_values.h"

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

// Event kinds the handler receives: the window system's own message numbers,
// and numbers of the layer's own above them for what it translates.
namespace event_kind {
constexpr int create = message::create;
constexpr int key_down = message::key_down;
constexpr int timer = message::timer;
constexpr int hscroll = message::hscroll;
constexpr int vscroll = message::vscroll;
constexpr int mouse_move = message::mouse_move;
constexpr int left_down = message::left_down;
constexpr int left_up = message::left_up;
constexpr int left_double = message::left_double;
constexpr int right_down = message::right_down;
constexpr int right_up = message::right_up;
constexpr int right_double = message::right_double;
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
