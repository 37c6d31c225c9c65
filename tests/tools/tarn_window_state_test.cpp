// tarn run --window-state: the state of a small form written as the window
// closed, and the refusal when there was no window.
#include <gtest/gtest.h>

#include <filesystem>

#include "shared/shared_harness.h"
#include "tarn_process.h"
#include "test_directory.h"

namespace tarn::test {
namespace {

namespace fs = std::filesystem;

class TarnWindowState : public TestDirectory {
 protected:
  TarnWindowState() : TestDirectory("tarn_window_state_") {}
};

TEST_F(TarnWindowState, ASmallFormAsItWasWhenItClosed) {
  // The statements are written in mixed case on purpose, such as wControl and SetText, and must
  // work like those in capitals. Three kinds of control are made because each has its own fields
  // in the result.
  const std::string script = write("form.rvo",
                                   "WIN 0 0 300 200 WS_CAPTION \"Order\"\n"
                                   "wControl Wbutton 40 120 50 20 SYS_TYPE 100\n"
                                   "SetText 100 \"OK\"\n"
                                   "ControlColor 100 RGB 250 250 250 0 0 0\n"
                                   "WCONTROL WEDITBOX 40 20 120 60 MULTILINE 101\n"
                                   "SETTEXT 101 \"Ada\"\n"
                                   "CONTROLFONT 101 10 700 <ITALIC> \"Courier New\"\n"
                                   "CONTROLNOTIFY 101 0 1\n"
                                   "WCONTROL WSCROLLBAR 180 20 17 100 VSCROLL 102\n"
                                   "WAIT\n");
  const std::string json = (dir / "state.json").string();
  // No events are passed, yet the run is expected to get past WAIT and end with 0.
  const Outcome o = run_tarn("run " + script + " --window-state " + json);
  EXPECT_EQ(o.output, "");
  EXPECT_EQ(o.status, 0);
  // Compared byte for byte, so the order of fields, the spacing and the last line end all count.
  // The client area is the window less 6 and 25: 300 x 200 gives 294 x 175. The values set by the
  // script come back converted: 250 as FA, and the notify pair 0 1 as tab false and enter true.
  // Button 100 was given no font and shows the default, while the scroll bar has null. Only the
  // button has "check" and only the scroll bar has its own "scroll", whose range starts as 0 to 0,
  // unlike the window's 0 to 100.
  EXPECT_EQ(read_bytes(json), R"({
  "caption": "Order",
  "style": "0x92C80000",
  "client": {"width": 294, "height": 175},
  "colour": "#FFFFFF",
  "text_colour": "#000000",
  "text_background": "#FFFFFF",
  "font": {"face": "Microsoft Sans serif", "points": 8, "weight": 400, "italic": false, "underline": false},
  "focus": 0,
  "timer": {"on": false, "interval": 0},
  "scroll": {"horizontal": {"min": 0, "max": 100, "position": 0}, "vertical": {"min": 0, "max": 100, "position": 0}},
  "menu": [],
  "controls": [
    {"id": 100, "class": "BUTTON", "style": "0x5000000B", "ex_style": "0x00000000",
     "x": 40, "y": 120, "width": 50, "height": 20, "visible": true, "text": "OK",
     "font": {"face": "MS Sans Serif", "points": 8, "weight": 400, "italic": false, "underline": false},
     "text_colour": "#FAFAFA", "background": "#000000", "notify": {"tab": false, "enter": false}, "check": 0},
    {"id": 101, "class": "EDIT", "style": "0x50B04084", "ex_style": "0x00000200",
     "x": 40, "y": 20, "width": 120, "height": 60, "visible": true, "text": "Ada",
     "font": {"face": "Courier New", "points": 10, "weight": 700, "italic": true, "underline": false},
     "text_colour": "#000000", "background": "#FFFFFF", "notify": {"tab": false, "enter": true}},
    {"id": 102, "class": "SCROLLBAR", "style": "0x50000001", "ex_style": "0x00000000",
     "x": 180, "y": 20, "width": 17, "height": 100, "visible": true, "text": "",
     "font": null,
     "text_colour": "#000000", "background": "#C8C8C8", "notify": {"tab": false, "enter": false}, "scroll": {"min": 0, "max": 0, "position": 0}}
  ]
}
)");
}

TEST_F(TarnWindowState, NoWindowNoState) {
  // A valid script that never reaches a WIN statement, so the refusal can come only from the
  // missing window.
  const std::string script = write("plain.rvo", "DEFNUM a\n");
  const std::string json = (dir / "state.json").string();
  const Outcome o = run_tarn("run " + script + " --window-state " + json);
  EXPECT_EQ(o.output, "tarn: " + json + ": the script opened no window, so it has no state to write\n");
  // The script itself has no error, so this status comes from the state that could not be written.
  EXPECT_EQ(o.status, 2);
  // The refusal must not leave even an empty file behind.
  EXPECT_FALSE(fs::exists(json));
}

}  // namespace
}  // namespace tarn::test
