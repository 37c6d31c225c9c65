/*
 * Wraps the edit messages, leaving line reading to the edit_lines helpers.
 */
#include "platform/win32/controls/edit.h"

#include "platform/win32/controls/edit_lines.h"

namespace tarn::platform::win32 {

int Win32Edit::line_count() { return edit_line_count(hwnd()); }

std::string Win32Edit::line(int index, int max_length) { return edit_line(hwnd(), index, max_length); }

void Win32Edit::set_margins(int left, int right) {
  SendMessageA(hwnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
}

Edit::Margins Win32Edit::margins() {
  // One result packs both margins, left in the low word and right in the high: 0x00060004 is left
  // 4, right 6.
  const LRESULT m = SendMessageA(hwnd(), EM_GETMARGINS, 0, 0);
  return {LOWORD(m), HIWORD(m)};
}

}  // namespace tarn::platform::win32
