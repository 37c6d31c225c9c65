// The controls as tarn run paints them headless, against the picture of the
// same form on the real window system (tests/reference/control_faces.png,
// made by tests/reference/make_references.sh with tarn run --layer win32
// under Wine): scroll bars of every length, owner-drawn and system buttons,
// edges, frames, a control's own disabled bars, check and radio boxes. The
// form shows no text, whose glyphs each layer draws its own way.
#include <gtest/gtest.h>

#include <string>

#include "shared/png_file.h"
#include "test_directory.h"

namespace tarn::test {
namespace {

class ControlFaces : public TestDirectory {
 protected:
  ControlFaces() : TestDirectory("control_faces_") {}
};

TEST_F(ControlFaces, AreThePixelsOfTheRealWindowSystem) {
  const std::string form = std::string(TARN_SOURCE_DIR) + "/tests/reference/control_faces";
  const Outcome o = run_tarn("run " + form + ".rvo --events " + form + ".events --screenshot " + path("faces.png"));
  ASSERT_EQ(o.status, 0) << o.output;
  const PngPicture ours = read_png(path("faces.png"));
  const PngPicture real = read_png(form + ".png");
  ASSERT_GT(real.width, 0) << "no reference picture " << form << ".png";
  ASSERT_EQ(ours.width, real.width);
  ASSERT_EQ(ours.height, real.height);
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
    if (ours.pixels[i] == real.pixels[i]) continue;
    if (++differing <= 8) {
      first += " (" + std::to_string(static_cast<int>(i) % ours.width) + "," +
               std::to_string(static_cast<int>(i) / ours.width) + ")";
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that differ, the first at" << first;
}

}  // namespace
}  // namespace tarn::test
