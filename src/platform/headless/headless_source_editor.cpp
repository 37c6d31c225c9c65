// The line source of the headless layer: the text as a table of lines.
#include "platform/headless/headless_source_editor.h"

#include "platform/source_lines.h"

namespace tarn::platform::headless {

// Like an edit control: every line break (CR LF, LF or a lone CR) ends a line,
// and the text after the last break is a line too, so the count is at least 1.
void HeadlessSourceEditor::set_source_text(const std::string& text) {
  text_changed();
  lines_.clear();
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  lines_.push_back(line);
  delivered_.resize(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) deliver_line(lines_[i], delivered_[i]);
}

std::string HeadlessSourceEditor::source_text() {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

int HeadlessSourceEditor::source_line_count() { return static_cast<int>(lines_.size()); }

void HeadlessSourceEditor::source_line(int index, std::string& out) {
  if (index < 0 || static_cast<std::size_t>(index) >= delivered_.size()) {
    out.clear();
    return;
  }
  out = delivered_[static_cast<std::size_t>(index)];
}

bool HeadlessSourceEditor::is_editor(WindowHandle window, int id) const {
  return editor_window_ != no_window && editor_window_ == window && editor_id_ == id;
}

// The control's text becomes the line source; from now on the text lives in
// the line table, and the control reads and writes it there.
void HeadlessSourceEditor::attach_source_editor(WindowHandle window, int id) {
  Control* c = shared_.control(window, id);
  if (!c || !c->as<platform::RichEdit>()) return;
  editor_window_ = window;
  editor_id_ = id;
  set_source_text(c->text());
  c->set_text("");
}

// The layer's own editor, empty, takes over.
void HeadlessSourceEditor::window_closing(WindowHandle window) {
  if (editor_window_ != window) return;
  editor_window_ = no_window;
  editor_id_ = 0;
  set_source_text("");
}

}  // namespace tarn::platform::headless
