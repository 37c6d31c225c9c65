#include "platform/win32/controls/edit_lines.h"

#include <algorithm>

namespace tarn::platform::win32 {

int edit_line_count(HWND edit) { return static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0)); }

// EM_GETLINE takes the room of the buffer in its first word and writes no
// terminating zero.
std::string edit_line(HWND edit, int index, int max_length) {
  std::string buffer(static_cast<std::size_t>(std::max(max_length, 2)) + 1, '\0');
  *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(max_length);
  const LRESULT got =
      SendMessageA(edit, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(got > 0 ? std::min(static_cast<std::size_t>(got), static_cast<std::size_t>(max_length)) : 0);
  return buffer;
}

}  // namespace tarn::platform::win32
