// tarn run with a window: the messages of the window statements, the close
// that ends the program, and the picture of the window as it closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "shared/shared_harness.h"
#include "tarn_process.h"
#include "test_directory.h"

namespace tarn::test {
namespace {

Outcome tarn_run(const std::string& args) { return run_tarn("run " + args); }

namespace fs = std::filesystem;

// Joins four bytes with the most significant first, so 00 00 01 7C gives 380. The cast to unsigned
// char keeps a byte above 0x7F from being sign-extended over the bits already gathered. The caller
// makes sure that at + 4 bytes exist.
std::uint32_t big_endian32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

class TarnRunWindow : public TestDirectory {
 protected:
  TarnRunWindow() : TestDirectory("tarn_run_window_") {}
};

TEST_F(TarnRunWindow, WindowMessagesAreThePrograms) {
  const std::string script = write("bad.rvo", "WIN 0 0 386 480 WS_CAPTION \"ok\"\nMAINCOLOR 255.5 0 0\n");
  const Outcome o = tarn_run(script);
  // One fault is reported twice: as the program's own message and as a line that starts with the
  // script's path and line number.
  EXPECT_EQ(o.output, "[Error] Error:Value out of range!,line: 2\n" + script + ":2: Error:Value out of range!\n");
  EXPECT_EQ(o.status, 1);
}

TEST_F(TarnRunWindow, ClosingTheWindowEndsTheProgramAndLeavesItsPicture) {
  const std::string script = write("ok.rvo", "WIN 0 0 386 480 WS_CAPTION \"Resistor Colors\"\nMAINCOLOR 10 20 30\nWAIT\n");
  const std::string events = write("events.txt", "close\n# nothing after the close is delivered\nclose\n");
  const std::string png = (dir / "window.png").string();
  const Outcome o = tarn_run(script + " --events " + events + " --screenshot " + png);
  EXPECT_EQ(o.output, "");
  EXPECT_EQ(o.status, 0);
  const std::string picture = read_bytes(png);
  // An assertion that stops the test, because the reads below reach byte 23. In a PNG the width
  // follows 8 bytes of signature and 8 of chunk length and type, hence 16 and 20.
  ASSERT_GT(picture.size(), 24u);
  EXPECT_EQ(picture.substr(1, 3), "PNG");
  EXPECT_EQ(big_endian32(picture, 16), 380u) << "the client area of a 386 x 480 captioned window";
  EXPECT_EQ(big_endian32(picture, 20), 455u);
}

}  // namespace
}  // namespace tarn::test
