// The JSON form of a window's state: keys in their order, styles, colours,
// texts escaped, and the fields each class adds.
#include <gtest/gtest.h>

#include "platform/window_state.h"

namespace tarn::platform {
namespace {

// Each control sets what its class adds to the JSON, so the expected text shows that "check" goes
// with the button, "items" with the list box, "scroll" with the scroll bar and the columns and
// rows with the list view, while the edit adds nothing.
TEST(WindowStateJson, AFormWithOneControlOfEachShape) {
  WindowState s;
  s.caption = "Order \"1\"";
  s.style = 0x92C80000;
  s.client_width = 380;
  s.client_height = 451;
  s.colour = 0xF0F0F0;
  // Red sits in the low byte here but comes first in the JSON, so 0x0000FF must be written
  // #FF0000. The greys and white read the same both ways and could not show a swap.
  s.text_colour = 0x0000FF;  // red
  s.text_background = 0xFFFFFF;
  s.font = FontState{"Microsoft Sans serif", 8, 400, false, false};
  s.focus = 101;
  s.timer = {true, 250};
  // The horizontal range is left alone, so the JSON shows its defaults: 0 to 100, position 0.
  s.vertical = {0, 10, 3};
  // The outer entry is written with its text and items and without its id 0; the inner ones are
  // written with id and text.
  s.menu = {{true, 0, "&File", {{false, 5, "Open", {}}, {false, 6, "Quit", {}}}}};
  ControlState button;
  button.id = 100;
  button.class_name = state_class::button;
  button.style = 0x5000000B;
  button.x = 40;
  button.y = 120;
  button.width = 50;
  button.height = 20;
  button.text = "OK";
  button.font = FontState{"MS Sans Serif", 8, 400, false, true};
  button.background = 0xF0F0F0;
  button.check = 1;
  ControlState edit;
  edit.id = 101;
  edit.class_name = state_class::edit;
  edit.style = 0x50B04084;
  edit.ex_style = 0x200;
  edit.visible = false;
  edit.text = "a\\b\r\nc\t\x01\xE9";
  edit.notify_enter = true;
  ControlState list;
  list.id = 102;
  list.class_name = state_class::list_box;
  list.items = {"one", "two"};
  list.selected = 1;
  ControlState bar;
  bar.id = 103;
  bar.class_name = state_class::scroll_bar;
  bar.scroll = {0, 50, 50};
  ControlState view;
  view.id = 104;
  view.class_name = state_class::list_view;
  view.extended_style = 0x4121;
  view.columns = {{"Name", 80}, {"Age", 40}};
  // The empty second cell must stay as "", so that the row keeps its two cells.
  view.rows = {{"Ada", "36"}, {"Alan", ""}};
  view.selected_rows = {0, 1};
  s.controls = {button, edit, list, bar, view};

  // The whole text is compared, so key order, spacing, line breaks and the last newline all count,
  // and a field added to the JSON must be added here too. In the raw string a backslash stands for
  // itself: \r below is two characters of JSON, not a carriage return.
  EXPECT_EQ(window_state_json(s), R"({
  "caption": "Order \"1\"",
  "style": "0x92C80000",
  "client": {"width": 380, "height": 451},
  "colour": "#F0F0F0",
  "text_colour": "#FF0000",
  "text_background": "#FFFFFF",
  "font": {"face": "Microsoft Sans serif", "points": 8, "weight": 400, "italic": false, "underline": false},
  "focus": 101,
  "timer": {"on": true, "interval": 250},
  "scroll": {"horizontal": {"min": 0, "max": 100, "position": 0}, "vertical": {"min": 0, "max": 10, "position": 3}},
  "menu": [{"text": "&File", "items": [{"id": 5, "text": "Open"}, {"id": 6, "text": "Quit"}]}],
  "controls": [
    {"id": 100, "class": "BUTTON", "style": "0x5000000B", "ex_style": "0x00000000",
     "x": 40, "y": 120, "width": 50, "height": 20, "visible": true, "text": "OK",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": true},
     "text_colour": "#000000", "background": "#F0F0F0", "notify": {"tab": false, "enter": false}, "check": 1},
    {"id": 101, "class": "EDIT", "style": "0x50B04084", "ex_style": "0x00000200",
     "x": 0, "y": 0, "width": 0, "height": 0, "visible": false, "text": "a\\b\r\nc\t\u0001\u00E9",
     "font": null,
     "text_colour": "#000000", "background": "#000000", "notify": {"tab": false, "enter": true}},
    {"id": 102, "class": "LISTBOX", "style": "0x00000000", "ex_style": "0x00000000",
     "x": 0, "y": 0, "width": 0, "height": 0, "visible": true, "text": "",
     "font": null,
     "text_colour": "#000000", "background": "#000000", "notify": {"tab": false, "enter": false}, "items": ["one", "two"], "selected": 1},
    {"id": 103, "class": "SCROLLBAR", "style": "0x00000000", "ex_style": "0x00000000",
     "x": 0, "y": 0, "width": 0, "height": 0, "visible": true, "text": "",
     "font": null,
     "text_colour": "#000000", "background": "#000000", "notify": {"tab": false, "enter": false}, "scroll": {"min": 0, "max": 50, "position": 50}},
    {"id": 104, "class": "SYSLISTVIEW32", "style": "0x00000000", "ex_style": "0x00000000",
     "x": 0, "y": 0, "width": 0, "height": 0, "visible": true, "text": "",
     "font": null,
     "text_colour": "#000000", "background": "#000000", "notify": {"tab": false, "enter": false}, "extended_style": "0x00004121", "columns": [{"title": "Name", "width": 80}, {"title": "Age", "width": 40}], "rows": [["Ada", "36"], ["Alan", ""]], "selected_rows": [0, 1]}
  ]
}
)");
}

// A state with nothing set still writes these keys, as null or an empty array, so a reader finds
// them in each case.
TEST(WindowStateJson, NoControlsNoMenuNoFont) {
  WindowState s;
  const std::string json = window_state_json(s);
  EXPECT_NE(json.find("\"font\": null,\n"), std::string::npos);
  // The match runs to the closing brace, so it also shows that "controls" is the last key and has
  // no comma after it.
  EXPECT_NE(json.find("\"menu\": [],\n  \"controls\": []\n}"), std::string::npos) << json;
}

}  // namespace
}  // namespace tarn::platform
