/*
 * Turns calls on list boxes, combo boxes, scroll bars, list views and edit lines into the window
 * messages or scroll functions of the native control. The controls themselves hold the items,
 * positions and selection, so each query asks the window afresh. List and combo boxes share one
 * template that differs only in its message table. Text passes through local buffers, which works
 * because the messages are sent synchronously.
 */
#include "platform/win32/win32_list_controls.h"

#include <commctrl.h>

#include <algorithm>

namespace tarn::platform::win32 {

// The values are positional and must follow the field order of ItemMessages, here and in the combo
// table.
const ItemMessages list_box_messages{LB_ADDSTRING, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL};
const ItemMessages combo_box_messages{CB_ADDSTRING, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL,
                                      CB_SETCURSEL};

namespace {

LRESULT send(HWND hwnd, UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(hwnd, message, w, l); }

template <class T>
LPARAM address(T* p) {
  return reinterpret_cast<LPARAM>(p);
}

}  // namespace

template <class Interface>
int Win32ItemList<Interface>::add_item(std::string_view text) {
  // A string_view need not end in a zero, but the control reads up to one, hence the copy.
  const std::string z(text);
  return static_cast<int>(send(hwnd(), m_.add, 0, address(z.c_str())));
}

template <class Interface>
int Win32ItemList<Interface>::item_count() {
  return static_cast<int>(send(hwnd(), m_.count));
}

// The length first, so that the buffer holds the whole text; an error
// (LB_ERR for an index outside the list) or 0 gives empty text.
template <class Interface>
std::string Win32ItemList<Interface>::item_text(int index) {
  const LRESULT length = send(hwnd(), m_.text_length, static_cast<WPARAM>(index));
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT got = send(hwnd(), m_.text, static_cast<WPARAM>(index), address(text.data()));
  // The length reported first may be larger than the real text, so the count actually copied
  // decides, capped to leave out the terminator.
  text.resize(got > 0 ? std::min(static_cast<std::size_t>(got), text.size() - 1) : 0);
  return text;
}

template <class Interface>
int Win32ItemList<Interface>::selected() {
  return static_cast<int>(send(hwnd(), m_.get_selection));
}

// An index of -1 clears the selection in both classes.
template <class Interface>
void Win32ItemList<Interface>::select(int index) {
  send(hwnd(), m_.set_selection, static_cast<WPARAM>(index));
}

// The member bodies are in this file and not in the header, so both versions must be instantiated
// here for other files to link.
template class Win32ItemList<platform::ListBox>;
template class Win32ItemList<platform::ComboBox>;

void Win32Bar::set_range(int min, int max) { SetScrollRange(hwnd_, bar_, min, max, TRUE); }

ScrollBar::Range Win32Bar::range() {
  int min = 0;
  int max = 0;
  GetScrollRange(hwnd_, bar_, &min, &max);
  return {min, max};
}

void Win32Bar::set_position(int position) { SetScrollPos(hwnd_, bar_, position, TRUE); }

int Win32Bar::position() { return GetScrollPos(hwnd_, bar_); }

// Reads the thumb's position while it is being dragged, in full 32 bits; the scroll messages carry
// only 16. Gives 0 if the bar has no scroll information.
int Win32Bar::track_position() {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_TRACKPOS;
  if (!GetScrollInfo(hwnd_, bar_, &info)) return 0;
  return info.nTrackPos;
}

int Win32ListView::string_width(std::string_view text) {
  const std::string z(text);
  return static_cast<int>(send(hwnd(), LVM_GETSTRINGWIDTHA, 0, address(z.c_str())));
}

void Win32ListView::insert_column(int index, std::string_view title) {
  std::string z(title);
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  // Room for the title plus two letters as margin: a title 40 pixels wide with "XX" at 16 gives a
  // column of 56.
  column.cx = string_width(title) + string_width("XX");
  column.pszText = z.data();
  column.iSubItem = index;
  send(hwnd(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), address(&column));
}

// List views have no message for their column count, so the header control is asked. Without a
// header the count is 0.
int Win32ListView::column_count() {
  HWND header = reinterpret_cast<HWND>(send(hwnd(), LVM_GETHEADER));
  return header ? static_cast<int>(send(header, HDM_GETITEMCOUNT)) : 0;
}

ListView::Column Win32ListView::column(int index) {
  // Takes 255 characters and the terminating zero; a longer title comes back cut.
  char title[256] = {};
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.pszText = title;
  column.cchTextMax = sizeof(title);
  if (!send(hwnd(), LVM_GETCOLUMNA, static_cast<WPARAM>(index), address(&column))) return {};
  return {title, column.cx};
}

void Win32ListView::set_column_width(int index, int width) {
  send(hwnd(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0));
}

// Returns the new row's index, or -1 on failure. A row is inserted with the text of column 0;
// set_cell fills the other columns afterwards.
int Win32ListView::insert_row(int index, std::string_view text) {
  std::string z(text);
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.iSubItem = 0;
  item.pszText = z.data();
  return static_cast<int>(send(hwnd(), LVM_INSERTITEMA, 0, address(&item)));
}

int Win32ListView::row_count() { return static_cast<int>(send(hwnd(), LVM_GETITEMCOUNT)); }

// The row travels in the message's WPARAM and the column in iSubItem. The row must exist already,
// as this does not create one.
bool Win32ListView::set_cell(int row, int column, std::string_view text) {
  std::string z(text);
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = z.data();
  return send(hwnd(), LVM_SETITEMTEXTA, static_cast<WPARAM>(row), address(&item)) != 0;
}

// A cell can hold more than a string variable; the buffer takes what the
// list view gives and the caller cuts it.
std::string Win32ListView::cell(int row, int column) {
  std::string text(1024, '\0');
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  const LRESULT got = send(hwnd(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), address(&item));
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

bool Win32ListView::row_selected(int row) {
  // The last argument is a mask, so other state bits such as focus do not count as selected.
  return send(hwnd(), LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
}

// Replaces the whole selection, so an empty list leaves nothing selected and a repeated row does
// no harm.
void Win32ListView::select_rows(const std::vector<int>& rows) {
  LVITEMA none{};
  none.stateMask = LVIS_SELECTED;
  none.state = 0;
  // Row -1 addresses every row at once. The mask limits the change to the selected bit and leaves
  // the focus alone.
  send(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), address(&none));
  for (int r : rows) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    send(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(r), address(&item));
  }
}

int edit_line_count(HWND edit) { return static_cast<int>(send(edit, EM_GETLINECOUNT)); }

// EM_GETLINE takes the room of the buffer in its first word and writes no
// terminating zero.
std::string edit_line(HWND edit, int index, int max_length) {
  // The room is written as a two-byte WORD, so the buffer needs at least that much even when
  // max_length is 0 or 1: 1 gives 3 bytes, 80 gives 81.
  std::string buffer(static_cast<std::size_t>(std::max(max_length, 2)) + 1, '\0');
  *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(max_length);
  const LRESULT got = send(edit, EM_GETLINE, static_cast<WPARAM>(index), address(buffer.data()));
  // A line past the end copies 0 characters; resizing to 0 then also removes the WORD written
  // above, which would otherwise be returned as text.
  buffer.resize(got > 0 ? std::min(static_cast<std::size_t>(got), static_cast<std::size_t>(max_length)) : 0);
  return buffer;
}

}  // namespace tarn::platform::win32
