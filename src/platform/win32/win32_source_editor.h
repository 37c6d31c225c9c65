// The line source of the Win32 layer: the lines of a rich-edit control, the
// attached SourceEditor or, before there is one, a hidden one of its own.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/source_editor.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32SourceEditor final : public SourceEditor {
 public:
  explicit Win32SourceEditor(Win32Shared& shared) : shared_(shared) {}
  ~Win32SourceEditor() override;
  Win32SourceEditor(const Win32SourceEditor&) = delete;
  Win32SourceEditor& operator=(const Win32SourceEditor&) = delete;

  int source_line_count() override;
  void source_line(int index, std::string& out) override;
  void set_source_text(const std::string& text) override;
  std::string source_text() override;
  void attach_source_editor(WindowHandle window, int id) override;

  // What the other interfaces tell it. A control notification: the attached
  // editor's EN_CHANGE moves the revision.
  void control_notified(HWND from, int code);
  // A window is being released: an editor in it goes with it, and the
  // layer's own, empty, takes over.
  void window_released(HWND window);
  // A control's text is set: the attached editor's goes in as the line
  // source's text. False for any other control.
  bool set_text_of(HWND control, const std::string& text);

 private:
  HWND editor();
  void put_editor_text(HWND editor, const std::string& text);
  void refresh_line_cache();

  Win32Shared& shared_;
  HWND attached_editor_ = nullptr;
  HWND own_editor_ = nullptr;
  // The editor's lines as last read, for the revision and editor they were
  // read from: asking the control costs two rounds of messages per line.
  struct LineCache {
    std::uint64_t revision = ~std::uint64_t{0};
    HWND editor = nullptr;
    int count = 1;
    std::vector<std::string> lines;
    std::vector<bool> read;
  };
  LineCache line_cache_;
};

}  // namespace tarn::platform::win32
