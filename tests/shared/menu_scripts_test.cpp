// CREATEMENU, CREATEPOPUPMENU, ADDMENUITEM, ADDMENU and SETMENU as scripts:
// their messages, the trees they build, replacing a bar, and picks.
#include <gtest/gtest.h>

#include "host/startup.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

class MenuScripts : public ::testing::TestWithParam<WindowCase> {};
TEST_P(MenuScripts, Run) { expect_window_case(GetParam()); }

// Three lines that declare the handles bar and file as integers and n as a number; the error rows
// use n where a menu handle is wanted.
const std::string win = "WIN 0 0 300 200 WS_CAPTION \"menus\"\nDEFINT bar file\nDEFNUM n\n";
const std::string went_on = "MESSAGEBOX \"t\" & \"went on\"";

WindowCase error_row(const char* name, const std::string& line, const std::string& message) {
  return {name, win + "CREATEMENU bar\nCREATEPOPUPMENU file\n" + line, {"[Error] " + message + ",line: 6"}, 1};
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuScripts,
    ::testing::Values(
        WindowCase{"guard", "DEFINT bar\nCREATEMENU bar", {"[Error] Error:Window is not open!,line: 2"}, 1},
        error_row("createmenu_no_word", "CREATEMENU", "Error:Wrong Number of Parameters!"),
        error_row("createpopupmenu_number_variable", "CREATEPOPUPMENU n",
                  "Error:Variable Wrong Type-Or Not Found!'n'"),
        error_row("createmenu_undeclared", "CREATEMENU other", "Error:Variable Wrong Type-Or Not Found!'other'"),
        error_row("addmenuitem_two_words", "ADDMENUITEM file 5", "Error:Wrong Number of Parameters!"),
        error_row("addmenuitem_number_variable", "ADDMENUITEM n 5 Open", "Error:Variable Not Found!'n'"),
        error_row("addmenuitem_zero", "ADDMENUITEM file 0.4 Open", "Error:Zero Based Item!'0.4'"),
        error_row("addmenuitem_name_as_id_is_zero", "ADDMENUITEM file n Open", "Error:Zero Based Item!'n'"),
        error_row("addmenu_two_words", "ADDMENU bar 0", "Error:Wrong Number of Parameters!"),
        error_row("addmenu_menu_undeclared", "ADDMENU other 0 file &File", "Error:Variable Not Found!'other'"),
        error_row("addmenu_popup_undeclared", "ADDMENU bar 0 other &File", "Error:Variable Not Found!'other'"),
        error_row("setmenu_no_word", "SETMENU", "Error:Wrong Number of Parameters!"),
        error_row("setmenu_undeclared", "SETMENU other", "Error:Variable Not Found!'other'"),
        WindowCase{"empty_caption_and_unset_handles_are_no_failure",
                   win + "DEFINT none\nADDMENU bar 0 file\nADDMENUITEM none 5 x\nSETMENU none\n" + went_on,
                   {"[t] went on"}, 0}),
    row_name<::testing::TestParamInfo<WindowCase>>);

using Items = std::vector<MenuItemSeen>;

// The scripts here end in WAIT or have it before their subroutines, so the window is still open
// when bar() reads the menu tree from the driver. TearDown closes it after each test.
class MenuTrees : public ::testing::Test {
 protected:
  Items bar() { return s.driver->menu_bar(s.machine.run.script_window); }
  void TearDown() override { s.close_by_user(); }
  Session s;
};

// The ids 2.5 and 3.5 become 2 and 4, the nearest even numbers. "Edit" goes to position 0 first
// and is pushed to 1 when "File" goes there too; position 9 in a menu of one item and position -1
// both append. The drop-down file hangs in the bar twice, the second time without a caption, and
// shows the same items in both places.
TEST_F(MenuTrees, DropDownsGoToTheirPositionsAndIdsRoundHalvesToEven) {
  s.start(win +
          "DEFINT edit deep\nCREATEMENU bar\nCREATEPOPUPMENU file\nCREATEPOPUPMENU edit\nCREATEPOPUPMENU deep\n"
          "ADDMENUITEM file 2.5 \"Open\"\nADDMENUITEM file 3.5 &Quit\nADDMENUITEM edit 120 Cut\n"
          "ADDMENUITEM deep 7 Inner\nADDMENU edit 9 deep More...\n"
          "ADDMENU bar 0 edit &Edit\nADDMENU bar 0 file &File\nADDMENU bar -1 file\nSETMENU bar\nWAIT");
  // An item is written as text, id and children; an entry that opens a drop-down has id 0.
  const Items deep{{"Inner", 7, {}}};
  const Items file{{"\"Open\"", 2, {}}, {"&Quit", 4, {}}};
  EXPECT_EQ(bar(), (Items{{"&File", 0, file}, {"&Edit", 0, {{"Cut", 120, {}}, {"More...", 0, deep}}}, {"", 0, file}}))
      << "texts exactly as written, a position past the end appends";
}

TEST_F(MenuTrees, ASecondBarReplacesTheFirstAndDestroysItsDropDowns) {
  // The second SETMENU destroys bar and, with it, file. The two statements that then use file must
  // change nothing and raise no error, so neither "Late" nor "&Old" appears. The last SETMENU
  // names the bar already in place, which must not be destroyed as if it were an old one.
  s.start(win +
          "DEFINT bar2 file2\nCREATEMENU bar\nCREATEPOPUPMENU file\nADDMENUITEM file 5 Open\nADDMENU bar 0 file &File\n"
          "SETMENU bar\nCREATEMENU bar2\nCREATEPOPUPMENU file2\nADDMENUITEM file2 6 Quit\nADDMENU bar2 0 file2 &Two\n"
          "SETMENU bar2\nADDMENUITEM file 7 Late\nADDMENU bar2 1 file &Old\nSETMENU bar2\nWAIT");
  EXPECT_EQ(bar(), (Items{{"&Two", 0, {{"Quit", 6, {}}}}}))
      << "the first bar's drop-down is gone with it; setting the same bar again keeps it";
  // The same tree as JSON: an entry with a drop-down carries "items" and no id.
  const std::string json = platform::window_state_json(s.driver->window_state(s.machine.run.script_window));
  EXPECT_NE(json.find(R"("menu": [{"text": "&Two", "items": [{"id": 6, "text": "Quit"}]}],)"), std::string::npos)
      << json;
}

// A drop-down of the bar made the bar itself: destroying the old bar spares
// it, with what it holds, and its items still run their subroutines.
TEST_F(MenuTrees, ADropDownOfTheBarMadeTheBarIsSpared) {
  // "More" goes into file while that is empty and "Open" is appended, which gives the order
  // expected below. When file becomes the bar, the old bar that held it is destroyed, but file and
  // the menu deep inside it have to live on.
  s.start(win +
          "DEFINT deep\nCREATEMENU bar\nCREATEPOPUPMENU file\nCREATEPOPUPMENU deep\nADDMENUITEM deep 7 Inner\n"
          "ADDMENU file 0 deep More\nADDMENUITEM file 5 Open\nADDMENU bar 0 file &File\nSETMENU bar\nSETMENU file\nWAIT\n"
          "SUBMENUID 7\nMESSAGEBOX \"pick\" & \"inner\"\nENDSUB");
  EXPECT_EQ(bar(), (Items{{"More", 0, {{"Inner", 7, {}}}}, {"Open", 5, {}}}));
  // The pick is only queued here; the subroutine runs when the pending messages are dispatched, so
  // the boxes are read after that.
  s.driver->post_menu_pick(s.machine.run.script_window, 7, 0);
  s.layer.windows.dispatch_pending();
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[pick] inner"}));
}

TEST_F(MenuTrees, PicksRunTheirBindingsOnlyForBoundIds) {
  s.start(win +
          "CREATEMENU bar\nCREATEPOPUPMENU file\nADDMENUITEM file 5 Open\nADDMENUITEM file 120 Far\n"
          "ADDMENU bar 0 file &File\nSETMENU bar\nWAIT\n"
          "SUBMENUID 5\nMESSAGEBOX \"pick\" & \"five\"\nENDSUB\n"
          "SUBMENUID 120\nMESSAGEBOX \"pick\" & \"far\"\nENDSUB");
  const platform::WindowHandle w = s.machine.run.script_window;
  // The id without a binding is posted first, so the test also shows that an ignored pick does not
  // hold up the one behind it.
  s.driver->post_menu_pick(w, 120, 0);
  s.driver->post_menu_pick(w, 5, 0);
  s.layer.windows.dispatch_pending();
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[pick] five"})) << "id 120 cannot be bound";
}

}  // namespace
}  // namespace tarn::test
