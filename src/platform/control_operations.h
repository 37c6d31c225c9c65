// The list, scroll-bar, check-state, edit-line and list-view operations as
// statements call them: by window and id, whatever the control's class. Each
// serves its own classes and, like the Win32 messages sent to a control of
// another class, does nothing or gives a neutral answer for any other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/layer_types.h"

namespace tarn::platform {

// The longest line get-line delivers: what a string variable holds.
constexpr int longest_line = 254;

// List boxes and combo boxes; anything else: nothing, empty text, -1.
void add_list_item(Controls& c, WindowHandle w, int id, std::string_view text);
std::string list_item_text(Controls& c, WindowHandle w, int id, int index);
int selected_index(Controls& c, WindowHandle w, int id);

// Scroll-bar controls; anything else: 0, nothing.
int scroll_position(Controls& c, WindowHandle w, int id);
int thumb_position(Controls& c, WindowHandle w, int id);
void set_scroll_range(Controls& c, WindowHandle w, int id, int min, int max);
void set_scroll_position(Controls& c, WindowHandle w, int id, int position);
void set_window_scroll_range(Controls& c, WindowHandle w, Bar bar, int min, int max);

// Buttons; anything else: -1.
int button_check(Controls& c, WindowHandle w, int id);

// Edit and rich-edit controls; anything else: 0, no text.
int line_count(Controls& c, WindowHandle w, int id);
std::string edit_line(Controls& c, WindowHandle w, int id, int index);

// List views; anything else: nothing, no rows, empty text.
void insert_list_view_column(Controls& c, WindowHandle w, int id, int index, std::string_view title);
void insert_list_view_row(Controls& c, WindowHandle w, int id, int index, std::string_view text);
void set_list_view_cell(Controls& c, WindowHandle w, int id, int row, int column, std::string_view text);
std::string list_view_cell(Controls& c, WindowHandle w, int id, int row, int column);
int list_view_row_count(Controls& c, WindowHandle w, int id);
bool list_view_row_selected(Controls& c, WindowHandle w, int id, int row);
void set_list_view_column_width(Controls& c, WindowHandle w, int id, int column, int width);

}  // namespace tarn::platform
