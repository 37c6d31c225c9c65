// What a report-view list view shows of its selection: with the keyboard
// focus, the highlight (on the row's label, its first cell's text and a few
// pixels after it, or across the row with full-row select); without it,
// nothing, unless it always shows its selection, in the face colour then.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

using platform::ControlClass;
using platform::WindowHandle;
namespace lvs = platform::list_view_style;
namespace ws = platform::window_style;

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t highlight = 0xD77800;  // COLOR_HIGHLIGHT
constexpr std::uint32_t face = platform::system_colour::button_face;

struct SelectionRow {
  const char* name;
  std::uint32_t style;  // besides the report view and its border
  std::uint32_t extended_style;
  bool focused;
  std::uint32_t label;          // just after the selected row's text
  std::uint32_t first_column;   // further on in its column
  std::uint32_t second_column;  // past its cell's text
};

class ListViewPaint : public Contract {};

TEST_F(ListViewPaint, TheSelectionShowsAsTheWindowSystemShowsIt) {
  const SelectionRow rows[] = {
      {"plain, focus elsewhere", 0, 0, false, white, white, white},
      {"full row, focus elsewhere", 0, lvs::ex_full_row_select, false, white, white, white},
      {"plain, focused", 0, 0, true, highlight, white, white},
      {"full row, focused", 0, lvs::ex_full_row_select, true, highlight, highlight, highlight},
      {"always shown, full row, focus elsewhere", lvs::show_selection_always, lvs::ex_full_row_select, false, face,
       face, face},
      {"always shown, plain, focus elsewhere", lvs::show_selection_always, 0, false, face, white, white},
      {"always shown, full row, focused", lvs::show_selection_always, lvs::ex_full_row_select, true, highlight,
       highlight, highlight},
  };
  for (const SelectionRow& row : rows) {
    const WindowHandle w = open_plain(row.name);
    ASSERT_TRUE(layer.controls.create_control(
        w, {ControlClass::list_view, 100, {10, 10, 200, 100}, ws::border | lvs::report | row.style, ""}));
    ASSERT_TRUE(layer.controls.create_control(w, {ControlClass::edit, 101, {10, 120, 80, 20}, ws::border, ""}));
    platform::ListView& view = *layer.controls.list_view(w, 100);
    view.set_extended_style(row.extended_style);
    view.insert_column(0, "Name");
    view.insert_column(1, "Size");
    view.set_column_width(0, 70);
    view.set_column_width(1, 70);
    for (const char* text : {"one", "two", "three"}) view.insert_row(view.row_count(), text);
    view.select_rows({1});
    layer.windows.set_focus(w, row.focused ? 100 : 101);
    // The middle of the second row (under a header and a row of the default
    // font's height, 13, and a few pixels each), clear of the texts and the
    // focus frame.
    constexpr int h = 13;
    const int y = 1 + (h + 4) + (h + 1) + (h + 1) / 2;
    // "two" is 18 pixels wide and starts 7 into the row.
    EXPECT_EQ(driver->control_pixel(w, 100, 1 + 28, y), row.label) << row.name;
    EXPECT_EQ(driver->control_pixel(w, 100, 60, y), row.first_column) << row.name;
    EXPECT_EQ(driver->control_pixel(w, 100, 120, y), row.second_column) << row.name;
    EXPECT_EQ(driver->control_pixel(w, 100, 60, y + h + 1), white) << row.name << ": the row below";
    layer.windows.close_window(w);
  }
}

}  // namespace
}  // namespace tarn::test
