/*
 * Shows message boxes and file dialogs for an owner window and returns the chosen path. Each
 * request first calls held_redraw::release(), then goes to the matching hook in shared_.hooks if
 * one is set, so that no native box opens. Opening and saving share run_file_dialog, where save
 * picks the API call and its flags; an empty string means cancelled or failed.
 */
#include "platform/win32/win32_dialogs.h"

#include <commdlg.h>

#include <algorithm>

#include "platform/win32/controls/held_redraw.h"

namespace tarn::platform::win32 {

void Win32Dialogs::message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                               unsigned flags) {
  // MB_OK is itself 0, so flags of 0 gives an OK box with the exclamation icon.
  const unsigned shown = flags == 0 ? MB_OK | MB_ICONEXCLAMATION : flags;
  held_redraw::release();  // the box's own loop paints the windows under it
  if (shared_.hooks.message_box) {
    shared_.hooks.message_box({caption, text, shown});
    return;
  }
  MessageBoxA(shared_.native_window(owner), text.c_str(), caption.c_str(), shown);
}

std::string Win32Dialogs::run_file_dialog(WindowHandle owner, const FileDialogSpec& spec, bool save) {
  held_redraw::release();
  if (shared_.hooks.file_dialog) return shared_.hooks.file_dialog(spec);
  std::string filter = spec.filter;
  // The API wants zero-separated parts ended by two zeros: "Text|*.txt" becomes "Text", zero,
  // "*.txt", then the zero appended below and the one c_str() supplies.
  std::replace(filter.begin(), filter.end(), '|', '\0');
  filter += '\0';
  std::string path(MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = shared_.native_window(owner);
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrTitle = spec.title.c_str();
  ofn.lpstrDefExt = spec.default_extension.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) return {};
  // Cuts the zero-filled buffer back to the path the dialog wrote.
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

std::string Win32Dialogs::open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, false);
}

std::string Win32Dialogs::save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, true);
}

}  // namespace tarn::platform::win32
