// The line source: the SourceEditor control of the host window, which holds
// the script's text and gives the run loop one line at a time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/layer_types.h"

namespace tarn::platform {

class SourceEditor {
 public:
  virtual ~SourceEditor() = default;

  // At least 1: like an edit control, the text after the last line break is
  // a line too.
  virtual int source_line_count() = 0;
  // The line with CR LF after it, cut as delivered_line (source_lines.h)
  // cuts it; empty text at or past source_line_count. It fills a caller's
  // buffer because the run loop calls it for every executed line.
  virtual void source_line(int index, std::string& out) = 0;
  virtual void set_source_text(const std::string& text) = 0;
  // The lines joined with CR LF.
  virtual std::string source_text() = 0;
  // Changes whenever the text changes, so indexes built over the text know
  // when to rebuild. Not virtual: the run loop reads it before every line.
  std::uint64_t source_revision() const { return revision_; }
  // The line source reads this rich-edit control from now on; set_source_text
  // and source_text act on it, as do the control's own text operations.
  // Before, and after its window closes, the layer keeps an editor of its own.
  virtual void attach_source_editor(WindowHandle window, int id) = 0;

 protected:
  // A backend calls this whenever the text may have changed.
  void text_changed() { ++revision_; }

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace tarn::platform
