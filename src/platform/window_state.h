// A script window as a script author's test sees it: its own state and every
// control's, in the form tarn run --window-state writes. Both backends fill
// it (the headless layer from its models, the Win32 tests from the real
// windows), so one writer serves both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarn::platform {

struct FontState {
  std::string face;
  int points = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontState&) const = default;
};

struct ScrollState {
  int min = 0;
  int max = 100;
  int position = 0;
  bool operator==(const ScrollState&) const = default;
};

// A command item (id, text) or a drop-down menu (text, items).
struct MenuEntryState {
  bool dropdown = false;
  int id = 0;
  std::string text;
  std::vector<MenuEntryState> items;
  bool operator==(const MenuEntryState&) const = default;
};

struct ColumnState {
  std::string title;
  int width = 0;
  bool operator==(const ColumnState&) const = default;
};

// Class names as written: upper case.
namespace state_class {
constexpr const char* button = "BUTTON";
constexpr const char* edit = "EDIT";
constexpr const char* rich_edit = "RICHEDIT";
constexpr const char* combo_box = "COMBOBOX";
constexpr const char* list_box = "LISTBOX";
constexpr const char* scroll_bar = "SCROLLBAR";
constexpr const char* list_view = "SYSLISTVIEW32";
constexpr const char* static_box = "STATIC";
}  // namespace state_class

struct ControlState {
  int id = 0;
  std::string class_name;  // one of state_class
  std::uint32_t style = 0;
  std::uint32_t ex_style = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  std::string text;
  std::optional<FontState> font;  // none: the system's font
  std::uint32_t text_colour = 0;
  std::uint32_t background = 0;
  bool notify_tab = false;
  bool notify_enter = false;
  // By class: BUTTON
  int check = 0;
  // LISTBOX, COMBOBOX
  std::vector<std::string> items;
  int selected = -1;
  // SCROLLBAR
  ScrollState scroll;
  // SYSLISTVIEW32
  std::uint32_t extended_style = 0;
  std::vector<ColumnState> columns;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> selected_rows;
  bool operator==(const ControlState&) const = default;
};

struct TimerState {
  bool on = false;
  int interval = 0;
  bool operator==(const TimerState&) const = default;
};

struct WindowState {
  std::string caption;
  std::uint32_t style = 0;
  int client_width = 0;
  int client_height = 0;
  std::uint32_t colour = 0;
  std::uint32_t text_colour = 0;
  std::uint32_t text_background = 0;
  std::optional<FontState> font;
  int focus = -1;  // a control's id, 0 the window itself, -1 neither
  TimerState timer;
  ScrollState horizontal;
  ScrollState vertical;
  std::vector<MenuEntryState> menu;
  std::vector<ControlState> controls;  // in creation order
};

// The JSON text: keys in a fixed order, styles "0x" and eight upper-case hex
// digits, colours "#RRGGBB", texts as the controls hold them.
std::string window_state_json(const WindowState& state);

// The pieces, for tests that compare one field.
std::string style_text(std::uint32_t style);
std::string colour_text(std::uint32_t colour);
std::string json_string(const std::string& text);

}  // namespace tarn::platform
