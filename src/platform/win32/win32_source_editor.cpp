// The line source of the Win32 layer: the lines of a rich-edit control.
#include "platform/win32/win32_source_editor.h"

#include <richedit.h>

#include <algorithm>

#include "platform/source_lines.h"

namespace tarn::platform::win32 {

namespace {

constexpr LPARAM editor_text_limit = 1 << 20;  // the host cuts scripts itself

}  // namespace

Win32SourceEditor::~Win32SourceEditor() {
  if (own_editor_) DestroyWindow(own_editor_);
}

void Win32SourceEditor::control_notified(HWND from, int code) {
  if (code == EN_CHANGE && attached_editor_ && from == attached_editor_) text_changed();
}

void Win32SourceEditor::window_released(HWND window) {
  if (attached_editor_ && GetParent(attached_editor_) == window) {
    attached_editor_ = nullptr;
    if (own_editor_) put_editor_text(own_editor_, "");
  }
}

bool Win32SourceEditor::set_text_of(HWND control, const std::string& text) {
  if (control != attached_editor_) return false;
  put_editor_text(control, text);
  return true;
}

void Win32SourceEditor::attach_source_editor(WindowHandle window, int id) {
  Win32Control* c = shared_.control_record(window, id);
  if (!class_object<platform::RichEdit>(c)) return;
  attached_editor_ = c->hwnd();
  SendMessageA(attached_editor_, EM_EXLIMITTEXT, 0, editor_text_limit);
  SendMessageA(attached_editor_, EM_SETEVENTMASK, 0, ENM_CHANGE);
  text_changed();
}

// The attached SourceEditor, or before there is one a hidden rich-edit
// control of the layer's own.
HWND Win32SourceEditor::editor() {
  if (attached_editor_ && IsWindow(attached_editor_)) return attached_editor_;
  if (attached_editor_) text_changed();  // the editor is gone, and its text with it
  attached_editor_ = nullptr;
  if (!own_editor_) {
    own_editor_ = CreateWindowExA(0, class_name_of(ControlClass::rich_edit), "",
                                  WS_POPUP | ES_MULTILINE | ES_AUTOHSCROLL, 0, 0, 400, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    SendMessageA(own_editor_, EM_EXLIMITTEXT, 0, editor_text_limit);
  }
  return own_editor_;
}

void Win32SourceEditor::put_editor_text(HWND editor, const std::string& text) {
  // The rich-edit control keeps CR LF as one break; a lone CR or LF would stay in the line.
  SetWindowTextA(editor, with_crlf_line_ends(text).c_str());
  text_changed();
}

// The text changes only through put_editor_text, a change notification of
// the attached editor, or a change of editor; each moves the revision.
void Win32SourceEditor::refresh_line_cache() {
  HWND e = editor();
  LineCache& c = line_cache_;
  if (c.revision == source_revision() && c.editor == e) return;
  c.revision = source_revision();
  c.editor = e;
  const LRESULT n = SendMessageA(e, EM_GETLINECOUNT, 0, 0);
  c.count = n < 1 ? 1 : static_cast<int>(n);
  c.lines.assign(static_cast<std::size_t>(c.count), std::string());
  c.read.assign(static_cast<std::size_t>(c.count), false);
}

int Win32SourceEditor::source_line_count() {
  refresh_line_cache();
  return line_cache_.count;
}

// EM_GETLINE gives the line with whatever break the control keeps after it
// (none for a line cut at the buffer's end).
void Win32SourceEditor::source_line(int index, std::string& out) {
  out.clear();
  refresh_line_cache();
  LineCache& c = line_cache_;
  if (index < 0 || index >= c.count) return;
  const auto i = static_cast<std::size_t>(index);
  if (!c.read[i]) {
    char buffer[line_buffer + 2];
    *reinterpret_cast<WORD*>(buffer) = static_cast<WORD>(line_buffer);
    const LRESULT got =
        SendMessageA(c.editor, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    std::size_t n = got < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(got), line_buffer);
    while (n > 0 && (buffer[n - 1] == '\r' || buffer[n - 1] == '\n')) --n;
    deliver_line(std::string_view(buffer, n), c.lines[i]);
    c.read[i] = true;
  }
  out = c.lines[i];
}

void Win32SourceEditor::set_source_text(const std::string& text) { put_editor_text(editor(), text); }

std::string Win32SourceEditor::source_text() { return window_text(editor()); }

}  // namespace tarn::platform::win32
