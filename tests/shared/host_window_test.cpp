// The hidden host window: its controls, menu bar and settings, the size
// handling, and the New, Open, Save and Run Script commands as menu picks.
#include <gtest/gtest.h>

#include "data/variables.h"
#include "host/host_window.h"
#include "host/startup.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using platform::Rect;
namespace command = host::command;

// Red is the low byte, as in a Windows COLORREF: rgb(182, 182, 192) is 0xC0B6B6.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + 256 * g + 65536 * b; }

// Each test gets a new Session, so editor text, variables and recorded boxes don't carry over. A
// test calls s.start with a script first, then acts on the host window through pick or the driver.
class HostWindow : public ::testing::Test {
 protected:
  // Posting only queues the command; dispatching right after lets a test check the outcome on its
  // next line. A code of 0 stands for a menu pick and 1 for an accelerator.
  void pick(int id, int code = 0) {
    s.driver->post_menu_pick(host(), id, code);
    s.layer.windows.dispatch_pending();
  }
  platform::WindowHandle host() const { return host::host_window(s.machine); }
  bool declared(const char* name) { return data::find_number(s.machine, name) != nullptr; }
  // GoogleTest calls TearDown before it destroys the fixture, so s and its machine still exist
  // here.
  void TearDown() override { host::serve_events(s.machine); }

  Session s;
};

TEST_F(HostWindow, IsHiddenWithItsEditorStatusLineAndMenuBar) {
  s.start("");
  ASSERT_TRUE(s.layer.windows.window_exists(host()));
  EXPECT_FALSE(s.driver->visible(host()));
  EXPECT_EQ(s.driver->caption(host()), "Tarn:");
  EXPECT_EQ(s.driver->style(host()), 0x82CF0000u);
  // The controls start at 40, 40, so this point shows the window's own background.
  EXPECT_EQ(s.driver->pixel(host(), 5, 5), rgb(231, 221, 231));
  EXPECT_TRUE(s.layer.controls.control_exists(host(), host::source_editor_id));
  EXPECT_EQ(s.layer.controls.control_text(host(), host::status_line_id), "Ready...");
  // 640 x 480 with a sizing frame, caption and menu bar: a client area of 632 x 434.
  EXPECT_EQ(s.layer.windows.client_rect(host()), (Rect{0, 0, 632, 434}));
  // Both controls follow from the client size: the editor is 76 narrower and 128 lower than the
  // client area (632 - 76 = 556, 434 - 128 = 306), and the status line starts 4 below the editor's
  // end, at 40 + 306 + 4 = 350.
  EXPECT_EQ(s.layer.controls.control_rect(host(), host::source_editor_id), (Rect{40, 40, 556, 306}));
  EXPECT_EQ(s.layer.controls.control_rect(host(), host::status_line_id), (Rect{40, 350, 556, 54}));
  const Rect work = s.layer.windows.work_area();
  // The window is centred in the work area, whose own origin has to be added because it need not
  // be 0, 0. In a 1024 x 768 work area at the origin this gives 192, 144.
  EXPECT_EQ(s.layer.windows.window_rect(host()), (Rect{work.x + (work.width - 640) / 2, work.y + (work.height - 480) / 2, 640, 480}));

  // A drop-down menu is seen with id 0 and its entries nested. A pick carries an id and no menu
  // position, so the entries' ids all differ.
  const std::vector<MenuItemSeen> bar{
      {"&File", 0, {{"New", 11, {}}, {"Open", 7, {}}, {"Save", 6, {}}, {"Quit", 1, {}}}},
      {"&Edit", 0, {{"Undo", 2, {}}, {"Cut", 3, {}}, {"Copy", 4, {}}, {"Paste", 5, {}}}},
      {"&Execute", 0, {{"Run Script", 8, {}}}},
      {"&Build", 0, {{"Start Build", 22, {}}}},
      {"&Help", 0, {{"Help", 9, {}}, {"About", 21, {}}}},
      {"&Option",
       0,
       {{"SetFont 9", 30, {}},
        {"SetFont 10", 31, {}},
        {"LightYellow", 32, {}},
        {"SoftWhite", 33, {}},
        {"LightGreen", 34, {}},
        {"LightBlue", 35, {}},
        {"LightGray", 36, {}}}},
  };
  EXPECT_EQ(s.driver->menu_bar(host()), bar);
}

TEST_F(HostWindow, SizingPlacesTheControlsAndDrawsTheRule) {
  s.start("");
  const Rect outer = s.layer.windows.window_rect(host());
  const Rect client = s.layer.windows.client_rect(host());
  // The size set is the outer one, so the frame, caption and menu bar are added to the wanted
  // client area: 400 + 640 - 632 = 408 wide and 300 + 480 - 434 = 346 high.
  s.layer.windows.set_window_size(host(), {outer.x, outer.y, 400 + outer.width - client.width, 300 + outer.height - client.height});
  ASSERT_EQ(s.layer.windows.client_rect(host()), (Rect{0, 0, 400, 300}));
  // The same margins as at the first size: 400 - 76 = 324, 300 - 128 = 172, and the status line at
  // 40 + 172 + 4 = 216.
  EXPECT_EQ(s.layer.controls.control_rect(host(), host::source_editor_id), (Rect{40, 40, 324, 172}));
  EXPECT_EQ(s.layer.controls.control_rect(host(), host::status_line_id), (Rect{40, 216, 324, 54}));
  // Columns 0 and 399 are the first and last of the 400 wide client area, so the rule has to
  // follow the new width.
  EXPECT_EQ(s.driver->pixel(host(), 0, 30), rgb(182, 182, 192));
  EXPECT_EQ(s.driver->pixel(host(), 399, 30), rgb(182, 182, 192));
  EXPECT_EQ(s.driver->pixel(host(), 400, 30), rgb(231, 221, 231)) << "the line leaves out its end";
  // The row below the rule is background again.
  EXPECT_EQ(s.driver->pixel(host(), 10, 31), rgb(231, 221, 231));
}

TEST_F(HostWindow, SaveWritesTheTextAndOneZeroByte) {
  s.start("DEFNUM a\nWAIT");
  const std::string path = s.driver->scratch_directory() + "saved.rvo";
  // The answer has to be in place before the pick, because the dialog is asked for while the
  // command runs.
  s.driver->answer_dialog(path);
  pick(command::save, 1);  // an accelerator, not the menu: nothing
  EXPECT_TRUE(s.driver->dialog_titles().empty());
  pick(command::save);
  EXPECT_EQ(s.driver->dialog_titles(), (std::vector<std::string>{"Save file"}));
  // The editor's line break is saved as CR LF. The length is given because a string made from the
  // literal alone would end at the zero byte: 8 + 2 + 4 + 1 = 15.
  EXPECT_EQ(read_bytes(path), std::string("DEFNUM a\r\nWAIT\0", 15));
}

TEST_F(HostWindow, OpenLoadsAFileUpToItsZeroByte) {
  s.start("DEFNUM a");
  const std::string path = s.driver->scratch_directory() + "opened.rvo";
  // 19 counts the text (14), the zero byte and the four bytes of "junk", which must not reach the
  // editor.
  ASSERT_TRUE(write_bytes(path, std::string("DEFNUM b\r\nWAIT\0junk", 19)));
  s.driver->answer_dialog(path);
  pick(command::open);
  EXPECT_EQ(s.driver->dialog_titles(), (std::vector<std::string>{"Load file"}));
  EXPECT_EQ(s.layer.source.source_text(), "DEFNUM b\r\nWAIT");
  EXPECT_FALSE(declared("a")) << "Open clears the variables";
  // Lines count from 0 here, so the next run starts at the top of the loaded script.
  EXPECT_EQ(s.machine.run.start_line, 0);
}

// A path as a box line writes it, its backslashes doubled.
std::string escaped(const std::string& path) {
  // Box lines show a backslash doubled, so a path has to be changed the same way before it is
  // compared.
  std::string e;
  for (char c : path) e += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return e;
}

// Cut, the file would lose its end, and Save would write the cut text over it.
TEST_F(HostWindow, OpenRefusesAFileLongerThanAScriptWithABoxAndChangesNothing) {
  s.start("DEFNUM a");
  const std::string path = s.driver->scratch_directory() + "long.rvo";
  // One character over the limit and no zero byte, so the whole file counts as text.
  ASSERT_TRUE(write_bytes(path, std::string(host::max_script_characters + 1, 'x')));
  s.driver->answer_dialog(path);
  pick(command::open);
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[Load file] " + escaped(path) + " has more than 32767 characters, "
                                                     "more than a script may have; it was not opened."}));
  // The refusal comes before anything is cleared: the old text and its variable are both still
  // there.
  EXPECT_EQ(s.layer.source.source_text(), "DEFNUM a");
  EXPECT_TRUE(declared("a"));
  // With 32767 characters, a zero byte and "junk" this file is longer than the limit, yet it
  // opens: only the characters before the zero byte count.
  ASSERT_TRUE(write_bytes(path, std::string(host::max_script_characters, 'x') + std::string(1, '\0') + "junk"));
  s.driver->answer_dialog(path);
  pick(command::open);
  EXPECT_EQ(s.layer.source.source_text().size(), host::max_script_characters) << "the most a script may have";
}

TEST_F(HostWindow, OpenCancelledEmptiesTheEditorAndTheVariables) {
  s.start("DEFNUM a");
  // Unlike the refused file above, a cancelled dialog still clears the text and the variables.
  pick(command::open);  // no answer: cancelled
  EXPECT_EQ(s.layer.source.source_text(), "");
  EXPECT_FALSE(declared("a"));
}

TEST_F(HostWindow, RunScriptRunsTheEditorsText) {
  s.start("");
  // This only replaces the text; nothing runs until the pick.
  s.layer.source.set_source_text("DEFNUM a\nMESSAGEBOX \"r\" & \"ran\"\nWAIT\nSTOP");
  pick(command::run_script);
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[r] ran"}));
  EXPECT_TRUE(declared("a"));
  EXPECT_EQ(s.machine.run.start_line, 3) << "the line after WAIT";
}

TEST_F(HostWindow, RunScriptAfterAFailureRunsAfresh) {
  s.start("STOP");
  s.layer.source.set_source_text("MESSAGEBOX \"r\" & \"1\"\nMESSAGEBOX \"r\" & \"2\"");
  pick(command::run_script);
  // The boxes of both runs are kept in order: the first comes from s.start, the other two from the
  // pick, which ran the new text from its first line.
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[Error] Message:Program STOP!,line: 1", "[r] 1", "[r] 2"}));
}

TEST_F(HostWindow, RunScriptWhileTheWindowIsServedOnlyResets) {
  // WAIT leaves the script's window open, and that is what makes the pick below reset without
  // running.
  s.start("WIN 0 0 200 100 WS_CAPTION \"served\"\nDEFNUM a\nWAIT");
  const auto window = s.machine.run.script_window;
  pick(command::run_script);
  EXPECT_FALSE(declared("a")) << "the variables are cleared";
  EXPECT_EQ(s.machine.run.script_window, window) << "the script did not run again";
  s.close_by_user();
}

TEST_F(HostWindow, NewEmptiesTheEditor) {
  s.start("DEFNUM a\nWAIT");
  pick(command::new_script);
  EXPECT_EQ(s.layer.source.source_text(), "");
  // An empty editor still has one line, which is empty.
  EXPECT_EQ(s.layer.source.source_line_count(), 1);
  EXPECT_FALSE(declared("a"));
  EXPECT_EQ(s.machine.run.current_line, 0);
}

TEST_F(HostWindow, QuitAndCloseRequestsLeaveItOpen) {
  s.start("");
  pick(command::quit);
  s.driver->post_close(host());
  // Both requests are only queued until this call; without it the check below would prove nothing.
  s.layer.windows.dispatch_pending();
  EXPECT_TRUE(s.layer.windows.window_exists(host()));
}

}  // namespace
}  // namespace tarn::test
