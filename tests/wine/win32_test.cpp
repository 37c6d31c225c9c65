// What only the real window system shows: a real modal message box pumping
// messages during a run, window timers, what a file is, the built runner
// finding its own end, and the system colours the core names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/machine.h"
#include "host/pe_image.h"
#include "events/script_window_handler.h"
#include "host/startup.h"
#include "platform/win32/win32_layer.h"
#include "shared/shared_harness.h"

namespace tarn::test {
namespace {

using platform::win32::Win32Layer;

// The user's side while real boxes are up: each tick answers the box that
// is showing, and on the first one closes the script window too.
struct BoxUser {
  static inline HWND script = nullptr;
  static inline std::vector<std::string> seen;
  static inline bool open_at_second = false;

  static BOOL CALLBACK each_window(HWND hwnd, LPARAM) {
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (std::string(cls) != "#32770" || !IsWindowVisible(hwnd)) return TRUE;
    char caption[64] = {};
    char text[256] = {};
    GetWindowTextA(hwnd, caption, sizeof caption);
    GetDlgItemTextA(hwnd, 0xFFFF, text, sizeof text);
    const std::string line = std::string("[") + caption + "] " + text;
    if (!seen.empty() && seen.back() == line) return FALSE;  // answered, not gone yet
    seen.push_back(line);
    if (seen.size() == 1) {
      PostMessageA(script, WM_CLOSE, 0, 0);
    } else {
      open_at_second = IsWindow(script) != FALSE;
    }
    PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    return FALSE;
  }

  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), each_window, 0);
  }
};

TEST(Win32Modal, ACloseWhileARealBoxIsUpIsHeldUntilTheRunEnds) {
  Win32Layer layer;
  platform::win32::TestHooks hooks;
  hooks.idle = [] { PostQuitMessage(0); };
  layer.set_test_hooks(hooks);
  Machine m(layer);
  BoxUser::seen.clear();
  BoxUser::open_at_second = false;
  // The window opens first; the user starts answering with the first box.
  host::start_program(m, "WIN 0 0 200 150 WS_CAPTION \"held\"\nDEFNUM a");
  BoxUser::script = layer.native_window(m.run.script_window);
  ASSERT_NE(BoxUser::script, nullptr);
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, &BoxUser::tick);
  layer.source().set_source_text("MESSAGEBOX \"a\" & \"1\"\nMESSAGEBOX \"b\" & \"2\"\nWAIT");
  m.run.start_line = 0;
  events::run_guarded(m);
  KillTimer(nullptr, timer);
  EXPECT_EQ(BoxUser::seen, (std::vector<std::string>{"[a] 1", "[b] 2"}));
  EXPECT_TRUE(BoxUser::open_at_second) << "the close waited while the run went on";
  EXPECT_FALSE(IsWindow(BoxUser::script)) << "and came once the run had returned";
  EXPECT_FALSE(m.run.keep_running);
  host::serve_events(m);
}

// The other values the core names are checked against the headers when the
// layer compiles; these are the running system's. The button face is left
// out: Wine gives its own (0xF5F5F5), not the classic one the headless layer
// paints, and the Win32 layer asks the system for it.
TEST(Win32Values, TheClassicColoursAreTheSystemsOwn) {
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), platform::system_colour::window);
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), platform::system_colour::window_text);
  EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), platform::system_colour::button_text);
}

TEST(Win32Timers, TicksArriveUntilStopped) {
  // Before the layer, so that the window's handler never outlives it.
  std::vector<int> ticks;
  Win32Layer layer;
  const auto w = layer.windows().open_window({0, 0, 100, 100, 0xC00000, platform::no_window, "timer"},
                                             [&](platform::WindowHandle, const platform::Event& e) {
                                               if (e.kind == platform::event_kind::timer) ticks.push_back(e.code);
                                             });
  layer.windows().start_timer(w, 1, 10);
  for (int i = 0; i < 100 && ticks.empty(); ++i) layer.windows().wait();
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front(), 1) << "the timer's id comes with its tick";
  layer.windows().stop_timer(w, 1);
  layer.windows().dispatch_pending();
  ticks.clear();
  Sleep(60);
  layer.windows().dispatch_pending();
  EXPECT_TRUE(ticks.empty());
}

TEST(Win32Windows, SettingTheSizeRestoresAMinimisedOrMaximisedWindow) {
  Win32Layer layer;
  const auto w = layer.windows().open_window({0, 0, 200, 150, 0xCF0000, platform::no_window, "restore"}, {});
  HWND h = layer.native_window(w);
  for (const int show : {SW_MINIMIZE, SW_MAXIMIZE}) {
    ShowWindow(h, show);
    ASSERT_TRUE(IsIconic(h) || IsZoomed(h));
    layer.windows().set_window_size(w, {10, 20, 300, 200});
    EXPECT_FALSE(IsIconic(h) || IsZoomed(h));
    EXPECT_EQ(layer.windows().window_rect(w), (platform::Rect{10, 20, 300, 200}));
  }
}

TEST(Win32Files, OnlyPlainFilesOpen) {
  Win32Layer layer;
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  EXPECT_EQ(layer.host().open_file_for_reading(temp), platform::no_file) << "a folder";
  EXPECT_EQ(layer.host().open_file_for_reading("NUL"), platform::no_file) << "a device";
  EXPECT_EQ(layer.host().create_file_for_writing("NUL"), platform::no_file);
}

TEST(Win32Files, AWriterSharesOnlyReading) {
  Win32Layer layer;
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string path = std::string(temp) + "tarn_share_" + std::to_string(GetCurrentProcessId()) + ".txt";
  const auto writer = layer.host().create_file_for_writing(path);
  ASSERT_NE(writer, platform::no_file);
  ASSERT_TRUE(layer.host().write_file(writer, "first\r\n"));
  EXPECT_EQ(layer.host().create_file_for_writing(path), platform::no_file) << "a second writer is refused";
  const auto reader = layer.host().open_file_for_reading(path);
  std::string line;
  ASSERT_TRUE(layer.host().read_file_line(reader, line)) << "what was written is there at once";
  EXPECT_EQ(line, "first");
  EXPECT_TRUE(layer.host().file_at_end(reader));
  layer.host().write_file(writer, "second\r\n");
  EXPECT_FALSE(layer.host().file_at_end(reader)) << "reading goes on once the file has grown";
  ASSERT_TRUE(layer.host().read_file_line(reader, line));
  EXPECT_EQ(line, "second");
  layer.host().close_all_files();
  DeleteFileA(path.c_str());
}

// The runner finds its image's end from its own headers: nothing of a
// stripped build lies behind them, so a script goes one byte after it.
TEST(BuiltRunner, ItsImageIsItsWholeFileAndCarriesAScript) {
  const std::string runner = read_bytes(TARN_RUNNER_EXE);
  ASSERT_GT(runner.size(), 4096u);
  const host::PeImage image = host::read_pe_image([&](std::int64_t offset, std::size_t length, std::string& out) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= runner.size()) return false;
    out = runner.substr(static_cast<std::size_t>(offset), length);
    return true;
  });
  ASSERT_TRUE(image.executable) << image.why_not;
  EXPECT_EQ(image.image_size, static_cast<std::int64_t>(runner.size()));

  Session s;
  const std::string path = s.driver->scratch_directory() + "built.exe";
  ASSERT_TRUE(write_bytes(path, runner + '\0' + "MESSAGEBOX \"built\" & \"found\"\r\nWAIT" + '\0'));
  s.driver->set_program_path(path);
  host::run_runner(s.machine);
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[built] found"}));
  EXPECT_EQ(s.layer.host.start_directory(), s.driver->scratch_directory());
}

}  // namespace
}  // namespace tarn::test
