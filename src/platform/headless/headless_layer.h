// An in-process window system for tarn run and the native tests: windows with
// handlers and backing bitmaps in memory, a SourceEditor holding plain text,
// message boxes answered with OK and recorded, input events from a queue.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window_layer.h"

namespace tarn::platform::headless {

struct RecordedBox {
  std::string caption;
  std::string text;
  unsigned flags = 0;
};

// Frame metrics of the classic Windows look, used to derive the client area.
constexpr int caption_height = 19;
constexpr int frame_width = 3;
constexpr int screen_width = 1024;
constexpr int screen_height = 768;
constexpr std::uint32_t system_window_colour = 0xFFFFFF;

struct HeadlessWindow {
  WindowSpec spec;
  Handler handler;
  std::uint32_t colour = system_window_colour;
  // The backing bitmap, screen-sized, colours as red + 256 green + 65536 blue.
  std::vector<std::uint32_t> pixels;
  bool close_requested = false;

  int client_width() const;
  int client_height() const;
};

// Input a user makes, queued for the message wait.
struct ScriptedInput {
  enum class Type { event, type_text, select, check };
  Type type = Type::event;
  Event event;        // for Type::event
  int control_id = 0;  // for the other types
  int value = 0;
  std::string text;
};

class HeadlessLayer final : public WindowLayer {
 public:
  int source_line_count() override;
  void source_line(int index, std::string& out) override;
  void set_source_text(const std::string& text) override;
  std::string source_text() override;
  std::uint64_t source_revision() override { return source_revision_; }

  WindowHandle open_window(const WindowSpec& spec, Handler handler) override;
  void close_window(WindowHandle window) override;
  bool window_exists(WindowHandle window) override;

  void message_box(WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned flags) override;
  bool wait() override;
  std::uint32_t tick_count() override;
  std::string start_directory() override;

  FileHandle open_file_for_reading(const std::string& path) override;
  FileHandle create_file_for_writing(const std::string& path) override;
  bool write_file(FileHandle file, std::string_view bytes) override;
  bool read_file_line(FileHandle file, std::string& line) override;
  bool file_at_end(FileHandle file) override;
  void close_file(FileHandle file) override;
  void close_all_files() override;

  // Test and tool side.
  void set_start_directory(std::string directory) { start_directory_ = std::move(directory); }
  void queue_input(ScriptedInput input) { inputs_.push_back(std::move(input)); }
  void on_message_box(std::function<void(const RecordedBox&)> observer) { box_observer_ = std::move(observer); }
  const std::vector<RecordedBox>& message_boxes() const { return boxes_; }
  // The top-level window that scripted input goes to: the newest visible one.
  const HeadlessWindow* target_window() const;
  // The client area of the target window as it was when it was last closed or
  // is now, for screenshots; empty when no window was ever opened.
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major
  };
  Picture last_picture() const;

 private:
  HeadlessWindow* find(WindowHandle window);
  WindowHandle target_handle() const;
  void deliver(WindowHandle window, const Event& event);
  Picture picture_of(const HeadlessWindow& w) const;

  std::vector<std::string> lines_{std::string()};
  std::uint64_t source_revision_ = 0;
  std::map<WindowHandle, HeadlessWindow> windows_;
  WindowHandle next_handle_ = 1;
  std::deque<ScriptedInput> inputs_;
  std::vector<RecordedBox> boxes_;
  std::function<void(const RecordedBox&)> box_observer_;
  std::string start_directory_ = "./";
  Picture closed_picture_;

  struct OpenFile {
    std::FILE* stream = nullptr;
    bool writable = false;
  };
  FileHandle add_file(std::FILE* stream, bool writable);
  OpenFile* file(FileHandle handle);
  std::map<FileHandle, OpenFile> files_;

 public:
  ~HeadlessLayer() override { close_all_files(); }
};

}  // namespace tarn::platform::headless
