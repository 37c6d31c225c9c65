// Dialogs: message boxes with their flags, and the file dialogs' answers.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

using DialogsContract = Contract;

// Flags of 0 are recorded as 0x30, the exclamation icon with an OK button, while flags that are
// given pass through as they are, here 0x40.
TEST_F(DialogsContract, MessageBoxFlagsZeroMeanOkWithExclamation) {
  layer.dialogs.message_box(platform::no_window, "text, two  blanks", "Caption", 0);
  layer.dialogs.message_box(platform::no_window, "info", "Other", platform::box_flag::ok_information);
  const auto boxes = driver->boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Caption");
  EXPECT_EQ(boxes[0].text, "text, two  blanks");
  EXPECT_EQ(boxes[0].flags, 0x30u);
  EXPECT_EQ(boxes[1].flags, 0x40u);
}

TEST_F(DialogsContract, FileDialogsGiveThePathOrNothing) {
  // One answer for two dialogs: the open dialog takes it, and the save dialog, left without one,
  // returns an empty path as a cancelled dialog would.
  driver->answer_dialog("chosen.rvo");
  const platform::FileDialogSpec spec{"Load file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};
  EXPECT_EQ(layer.dialogs.open_file_dialog(platform::no_window, spec), "chosen.rvo");
  EXPECT_EQ(layer.dialogs.save_file_dialog(platform::no_window, {"Save file", spec.filter, "rvo"}), "");
  // Both titles are recorded, so the unanswered dialog was shown too.
  EXPECT_EQ(driver->dialog_titles(), (std::vector<std::string>{"Load file", "Save file"}));
}

}  // namespace
}  // namespace tarn::test
