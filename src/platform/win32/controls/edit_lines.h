// The lines of an edit or rich-edit control's text, as EM_GETLINECOUNT and
// EM_GETLINE give them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace tarn::platform::win32 {

int edit_line_count(HWND edit);
// At most max_length characters of the line; empty text past the last line.
std::string edit_line(HWND edit, int index, int max_length);

}  // namespace tarn::platform::win32
