/*
 * Translates column, row, cell and selection operations into list-view messages. Inserting rows
 * and setting cells hold the list's redraw, so a run of them paints once; the other methods
 * release the hold before they send, so they work on a list that redraws again. Text going in is
 * copied to a zero-terminated string that lives until the message returns.
 */
#include "platform/win32/controls/list_view.h"

#include <commctrl.h>

#include "platform/win32/controls/held_redraw.h"

namespace tarn::platform::win32 {

namespace {

LRESULT send(HWND hwnd, UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(hwnd, message, w, l); }

template <class T>
LPARAM address(T* p) {
  return reinterpret_cast<LPARAM>(p);
}

}  // namespace

void Win32ListView::set_extended_style(std::uint32_t style) {
  held_redraw::release();
  send(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style));
}

int Win32ListView::string_width(std::string_view text) {
  held_redraw::release();
  const std::string z(text);
  return static_cast<int>(send(hwnd(), LVM_GETSTRINGWIDTHA, 0, address(z.c_str())));
}

void Win32ListView::insert_column(int index, std::string_view title) {
  held_redraw::release();
  std::string z(title);
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  // The column is as wide as its title plus two letters of room, measured in the font the control
  // has now. A font set later does not widen it: a title of 40 pixels with 16 for the letters
  // stays at 56.
  column.cx = string_width(title) + string_width("XX");
  column.pszText = z.data();
  column.iSubItem = index;
  send(hwnd(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), address(&column));
}

int Win32ListView::column_count() {
  held_redraw::release();
  // Columns are counted by the header's items. Without a header window the count is 0.
  HWND header = reinterpret_cast<HWND>(send(hwnd(), LVM_GETHEADER));
  return header ? static_cast<int>(send(header, HDM_GETITEMCOUNT)) : 0;
}

ListView::Column Win32ListView::column(int index) {
  held_redraw::release();
  char title[256] = {};
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.pszText = title;
  // The size includes the terminating zero, so a title comes back with at most 255 characters.
  column.cchTextMax = sizeof(title);
  // An index with no column makes the message fail, and the result is an empty Column.
  if (!send(hwnd(), LVM_GETCOLUMNA, static_cast<WPARAM>(index), address(&column))) return {};
  return {title, column.cx};
}

void Win32ListView::set_column_width(int index, int width) {
  held_redraw::release();
  send(hwnd(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0));
}

int Win32ListView::insert_row(int index, std::string_view text) {
  // Holding again for the same list does nothing, so rows and cells may alternate within one held
  // run.
  held_redraw::hold(hwnd());
  std::string z(text);
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.iSubItem = 0;
  item.pszText = z.data();
  return static_cast<int>(send(hwnd(), LVM_INSERTITEMA, 0, address(&item)));
}

int Win32ListView::row_count() {
  held_redraw::release();
  return static_cast<int>(send(hwnd(), LVM_GETITEMCOUNT));
}

bool Win32ListView::set_cell(int row, int column, std::string_view text) {
  held_redraw::hold(hwnd());
  std::string z(text);
  LVITEMA item{};
  // The row travels in wparam, so only the column and the text are filled in. Column 0 is the
  // row's own text, the one insert_row gave it.
  item.iSubItem = column;
  item.pszText = z.data();
  return send(hwnd(), LVM_SETITEMTEXTA, static_cast<WPARAM>(row), address(&item)) != 0;
}

// A cell can hold more than a string variable; the buffer takes what the
// list view gives and the caller cuts it.
std::string Win32ListView::cell(int row, int column) {
  held_redraw::release();
  std::string text(1024, '\0');
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text.data();
  // The terminating zero takes one of the 1024 bytes, so at most 1023 characters come back. The
  // result is the copied length, and 0 gives empty text.
  item.cchTextMax = static_cast<int>(text.size());
  const LRESULT got = send(hwnd(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), address(&item));
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

bool Win32ListView::row_selected(int row) {
  held_redraw::release();
  return send(hwnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
}

void Win32ListView::select_rows(const std::vector<int>& rows) {
  held_redraw::release();
  LVITEMA none{};
  // The mask limits the change to the selected bit, so focus and other item states stay as they
  // are.
  none.stateMask = LVIS_SELECTED;
  none.state = 0;
  // Item -1 stands for all rows. Clearing them first makes the given rows the whole selection, and
  // an empty vector leaves nothing selected.
  send(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), address(&none));
  for (int r : rows) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    send(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(r), address(&item));
  }
}

}  // namespace tarn::platform::win32
