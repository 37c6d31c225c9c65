/*
 * Runs list boxes and combo boxes through one template, with the message numbers taken from the
 * table given at construction. Adding to a list box holds its redraw, and the template's other
 * operations release whichever list is held before they send anything. A combo box adds without
 * holding.
 */
#include "platform/win32/controls/list_box.h"

#include <algorithm>

#include "platform/win32/controls/held_redraw.h"

namespace tarn::platform::win32 {

const ItemMessages list_box_messages{LB_ADDSTRING, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL};

template <class Interface>
int Win32ItemList<Interface>::add_item(std::string_view text) {
  // The view need not end in a zero, which the message requires, so the text is copied first.
  const std::string z(text);
  return static_cast<int>(SendMessageA(hwnd(), m_.add, 0, reinterpret_cast<LPARAM>(z.c_str())));
}

template <class Interface>
int Win32ItemList<Interface>::item_count() {
  held_redraw::release();
  // The control's error value is -1 and passes through as the count.
  return static_cast<int>(SendMessageA(hwnd(), m_.count, 0, 0));
}

// The length first, so that the buffer holds the whole text; an error
// (LB_ERR for an index outside the list) or 0 gives empty text.
template <class Interface>
std::string Win32ItemList<Interface>::item_text(int index) {
  held_redraw::release();
  const LRESULT length = SendMessageA(hwnd(), m_.text_length, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  // One more byte than the length, for the terminating zero the control writes; the resize below
  // cuts it off.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT got =
      SendMessageA(hwnd(), m_.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got > 0 ? std::min(static_cast<std::size_t>(got), text.size() - 1) : 0);
  return text;
}

template <class Interface>
int Win32ItemList<Interface>::selected() {
  held_redraw::release();
  // With no row selected this is -1, and passing -1 to select clears the selection.
  return static_cast<int>(SendMessageA(hwnd(), m_.get_selection, 0, 0));
}

template <class Interface>
void Win32ItemList<Interface>::select(int index) {
  held_redraw::release();
  SendMessageA(hwnd(), m_.set_selection, static_cast<WPARAM>(index), 0);
}

int Win32ListBox::add_item(std::string_view text) {
  held_redraw::hold(hwnd());
  return Win32ItemList::add_item(text);
}

// The member bodies are visible only here, so an interface used with the template needs its
// instantiation in this place.
template class Win32ItemList<platform::ListBox>;
template class Win32ItemList<platform::ComboBox>;

}  // namespace tarn::platform::win32
