// Dialogs of the Win32 layer: MessageBoxA and the common file dialogs, or
// the test hooks that answer them.
#include "platform/win32/win32_layer.h"

#include <commdlg.h>

#include <algorithm>

namespace tarn::platform::win32 {

void Win32Layer::message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                             unsigned flags) {
  const unsigned shown = flags == 0 ? MB_OK | MB_ICONEXCLAMATION : flags;
  if (hooks_.message_box) {
    hooks_.message_box({caption, text, shown});
    return;
  }
  const Window* w = find(owner);
  MessageBoxA(w ? w->hwnd : nullptr, text.c_str(), caption.c_str(), shown);
}

std::string Win32Layer::run_file_dialog(WindowHandle owner, const FileDialogSpec& spec, bool save) {
  if (hooks_.file_dialog) return hooks_.file_dialog(spec);
  std::string filter = spec.filter;
  std::replace(filter.begin(), filter.end(), '|', '\0');
  filter += '\0';
  std::string path(MAX_PATH * 4, '\0');
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  const Window* w = find(owner);
  ofn.hwndOwner = w ? w->hwnd : nullptr;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrTitle = spec.title.c_str();
  ofn.lpstrDefExt = spec.default_extension.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) return {};
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

std::string Win32Layer::open_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, false);
}

std::string Win32Layer::save_file_dialog(WindowHandle owner, const FileDialogSpec& spec) {
  return run_file_dialog(owner, spec, true);
}

}  // namespace tarn::platform::win32
