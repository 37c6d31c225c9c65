// The source editor: the line source the run loop reads, and an attached
// rich-edit control that holds it.
#include "contract_fixture.h"

namespace tarn::test {
namespace {

using platform::ControlClass;

using SourceEditorContract = Contract;

TEST_F(SourceEditorContract, EveryLineIsDeliveredWithCrLfAndCut) {
  // The revision tells a reader that the text has changed, so it is only compared for being
  // different, not for a particular value.
  const auto revision = layer.source.source_revision();
  // Three breaks, one of each kind, separate four lines; the last has no break of its own but is
  // delivered with one.
  layer.source.set_source_text("one\r\ntwo\nthree\rfour");
  EXPECT_NE(layer.source.source_revision(), revision);
  ASSERT_EQ(layer.source.source_line_count(), 4);
  std::string line;
  const char* expected[] = {"one\r\n", "two\r\n", "three\r\n", "four\r\n"};
  for (int i = 0; i < 4; ++i) {
    layer.source.source_line(i, line);
    EXPECT_EQ(line, expected[i]) << "line " << i;
  }
  // An index out of range must empty the string, which still holds "four" from the loop. An empty
  // line would give CR LF instead, so the two can be told apart.
  layer.source.source_line(4, line);
  EXPECT_EQ(line, "");
  layer.source.source_line(-1, line);
  EXPECT_EQ(line, "");
  // The whole text comes back with every break as CR LF but, unlike the single lines, with none
  // added at the end.
  EXPECT_EQ(layer.source.source_text(), "one\r\ntwo\r\nthree\r\nfour");

  layer.source.set_source_text(std::string(300, 'a') + "\r\n" + std::string(253, 'b') + "\r\n");
  EXPECT_EQ(layer.source.source_line_count(), 3) << "the text after the last break is a line";
  layer.source.source_line(0, line);
  // A delivered line is at most 254 characters, so a long one loses its break as well as its tail.
  EXPECT_EQ(line, std::string(254, 'a'));
  layer.source.source_line(1, line);
  // The limit counts the break too: 253 letters and CR LF make 255, and the cut takes the LF.
  EXPECT_EQ(line, std::string(253, 'b') + "\r");
  layer.source.source_line(2, line);
  EXPECT_EQ(line, "\r\n");

  layer.source.set_source_text("");
  EXPECT_EQ(layer.source.source_line_count(), 1);
  layer.source.source_line(0, line);
  EXPECT_EQ(line, "\r\n");
}

TEST_F(SourceEditorContract, AnAttachedEditorIsTheLineSource) {
  const platform::WindowHandle host = open_plain("host", true);
  ASSERT_TRUE(layer.controls.create_control(host, {ControlClass::rich_edit, 1, {0, 0, 400, 44}, 0x4, "DEFNUM a"}));
  ASSERT_TRUE(layer.controls.create_control(host, {ControlClass::edit, 2, {0, 50, 400, 20}, 0, "not rich"}));
  layer.source.attach_source_editor(host, 2);
  EXPECT_EQ(layer.source.source_text(), "") << "only a rich edit becomes the line source";
  // Read after the refused attach, so the difference below comes from the rich edit alone.
  const auto revision = layer.source.source_revision();
  layer.source.attach_source_editor(host, 1);
  EXPECT_NE(layer.source.source_revision(), revision);
  EXPECT_EQ(layer.source.source_text(), "DEFNUM a");
  std::string line;
  layer.source.source_line(0, line);
  EXPECT_EQ(line, "DEFNUM a\r\n");
  // An edit of the control itself is seen by the next read of a line.
  layer.controls.set_control_text(host, 1, "x\ny");
  // No attach or set call tells the source about the change; it has to notice the control's new
  // text itself.
  EXPECT_EQ(layer.source.source_line_count(), 2);
  layer.source.source_line(0, line);
  EXPECT_EQ(line, "x\r\n");
  EXPECT_EQ(layer.controls.control_text(host, 1), "x\r\ny");
  // Setting the source also writes to the attached control, so the two hold the same text
  // whichever side is changed.
  layer.source.set_source_text("WAIT");
  EXPECT_EQ(layer.controls.control_text(host, 1), "WAIT");
  layer.windows.close_window(host);
  EXPECT_EQ(layer.source.source_text(), "") << "the text goes with its editor";
  // With the editor gone the source is as after setting an empty text: one line, and not zero.
  EXPECT_EQ(layer.source.source_line_count(), 1);
}

}  // namespace
}  // namespace tarn::test
