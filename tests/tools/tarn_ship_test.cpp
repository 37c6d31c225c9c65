// tarn build for shipping: the program's icon, version information and
// pictures as resources, read back with wrestool and our own reader; every
// input refused before anything is written; and tarn run resolving the
// same resource names headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/pe_image.h"
#include "pe_fixture.h"
#include "resources/icon_file.h"
#include "resources/le_bytes.h"
#include "resources/pe_file.h"
#include "resources/version_info.h"
#include "tarn_process.h"
#include "test_directory.h"

namespace tarn::test {
namespace {

namespace fs = std::filesystem;
using namespace resources;

const std::string fixtures = std::string(TARN_SOURCE_DIR) + "/tests/shared/images/";

// Gives each test a directory with a runner, a script of one statement and four image files to
// name in options.
class TarnShip : public TestDirectory {
 protected:
  TarnShip() : TestDirectory("tarn_ship_") {}
  void SetUp() override {
    TestDirectory::SetUp();
    runner = write("ScriptRunner.exe", linked_image());
    script = write("shop.rvo", "WAIT\n");
    // Starts out empty, since the four images go beside it and not into it. A test that passes
    // --images therefore sees just the files it put there itself.
    fs::create_directory(dir / "images");
    for (const char* f : {"picture.bmp", "masked.ico", "photo.jpg", "alpha.ico"}) copy(f, f);
  }
  void copy(const std::string& fixture, const std::string& to) const { write(to, read_bytes(fixtures + fixture)); }
  // Lists what lies in the directory and below it, by file name alone. The order of a directory
  // iterator is unspecified, so the names are sorted to make two listings comparable.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string runner;
  std::string script;
};

// The text must be convertible, since the result is dereferenced without a check.
std::u16string utf16(std::string_view text) { return *utf16_of(text); }
// Lays out UTF-16 text as it stands in a version resource, low byte first, so that it can be
// searched for in raw bytes: "2.1" becomes 32 00 2E 00 31 00.
std::string as_bytes(std::u16string_view text) {
  std::string b;
  for (const char16_t c : text) append16(b, c);
  return b;
}

TEST_F(TarnShip, WritesTheIconVersionAndImagesThatWrestoolReadsBack) {
  // The resource name comes from the file name without its extension, in upper case: Logo.bmp is
  // asked for as LOGO below, and stop.ico as STOP.
  copy("picture.bmp", "images/Logo.bmp");
  copy("masked.ico", "images/stop.ico");
  // Both spellings of an option are used, with the value as the next argument and after an equals
  // sign. The quotes keep the blank of the company name within one argument.
  const Outcome o = run_tarn("build " + script + " --runner " + runner + " --icon " + path("alpha.ico") +
                             " --version-info FileVersion=2.1 --version-info=CompanyName='Acme Ltd'" +
                             " --images " + path("images") + " --image photo=" + path("photo.jpg"));
  ASSERT_EQ(o.status, 0) << o.output;
  const std::string exe = path("shop.exe");
  // Each call overwrites the same file, so its bytes are read before the next one. Standard error
  // goes there too, which makes a complaint from wrestool spoil the comparison instead of passing
  // unseen.
  const auto extract = [&](const std::string& what) {
    const Outcome x = run_command("wrestool -x " + what + " " + exe + " >" + path("extracted") + " 2>&1");
    EXPECT_EQ(x.status, 0) << what;
    return read_bytes(path("extracted"));
  };
  EXPECT_EQ(extract("--raw --type=RTIMAGE --name=LOGO"), read_bytes(fixtures + "picture.bmp"));
  EXPECT_EQ(extract("--raw --type=RTIMAGE --name=PHOTO"), read_bytes(fixtures + "photo.jpg"));
  EXPECT_EQ(extract("--raw --type=RTIMAGE --name=STOP"), read_bytes(fixtures + "masked.ico"));
  // wrestool writes an icon file, with as many zero bytes behind it as the group has.
  EXPECT_TRUE(extract("--type=14 --name=1").starts_with(read_bytes(fixtures + "alpha.ico")));
  // An icon among the images is stored twice: as the unchanged file under RTIMAGE, checked above,
  // and as an icon group of the same name. The program's own icon is the group numbered 1.
  EXPECT_TRUE(extract("--type=14 --name=STOP").starts_with(read_bytes(fixtures + "masked.ico")));
  const std::string version = extract("--raw --type=16");
  // The first two texts come from the options. The names shop and shop.exe were not given as
  // version values, so they must have been filled in from the script's name.
  for (const char* text : {"Acme Ltd", "2.1", "shop", "shop.exe", "ProductVersion"}) {
    EXPECT_NE(version.find(as_bytes(utf16(text))), std::string::npos) << text;
  }

  const std::string bytes = read_bytes(exe);
  std::string why;
  const auto set = read_resources(bytes, why);
  ASSERT_TRUE(set) << why;
  // Our own reader adds no zero bytes at the end, so here the whole file must match and not just
  // its start.
  EXPECT_EQ(icon_file_of(*set, ResourceId::of(1)), read_bytes(fixtures + "alpha.ico"));
  // Serves the reader from memory. A request that runs past the end gets the bytes there are, and
  // one that starts exactly at the end gets none and reports failure.
  const host::PeImage image = host::read_pe_image([&](std::int64_t at, std::size_t n, std::string& out) {
    out = bytes.substr(static_cast<std::size_t>(at), n);
    return !out.empty();
  });
  ASSERT_TRUE(image.executable);
  // The image size is the offset at which the script begins. The length 8 is needed because the
  // literal starts with a zero byte, where a plain conversion to a string would stop. Taking
  // everything to the end also shows that nothing follows the script, whose line end has become CR
  // LF.
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(image.image_size)), std::string("\0WAIT\r\n\0", 8))
      << "the script still follows the image";
  // The checksum field lies 64 bytes into the optional header. The sum is taken over the whole
  // file, so it has to be computed with the script already appended.
  EXPECT_EQ(get32(bytes, fixture_optional + 64), pe_checksum(bytes));
}

// Without resource options the runner's bytes are copied as they are.
TEST_F(TarnShip, APlainBuildKeepsTheRunnersBytes) {
  ASSERT_EQ(run_tarn("build " + script + " --runner " + runner).status, 0);
  // Compared inside EXPECT_TRUE so that a failure does not print two binaries.
  EXPECT_TRUE(read_bytes(path("shop.exe")) == linked_image() + std::string("\0WAIT\r\n\0", 8));
}

// One row of the table below. The name becomes part of a test name, so it may hold only letters,
// digits and underscores and must be unique.
struct ShipRefusal {
  const char* name;
  std::string options;   // "@" stands for the test's directory
  // In the table this is 1 where the message starts with the path of a file or directory, and 2
  // where the text of an option is itself wrong.
  int status;
  std::string message;   // "@" as above
  // Makes the files a row needs beyond those of SetUp. As a plain function pointer it takes only
  // lambdas without captures, which is why the directory is passed in.
  void (*prepare)(const fs::path& dir) = nullptr;
};

class TarnShipRefuses : public TarnShip, public ::testing::WithParamInterface<ShipRefusal> {};

// Puts the directory and a slash in place of each "@", so "@fake.ico" with /tmp/t becomes
// /tmp/t/fake.ico. The search restarts at the beginning every time, so the directory's own path
// must hold no "@", or the loop would not end.
std::string placed(std::string text, const std::string& dir) {
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, dir + "/");
  return text;
}

TEST_P(TarnShipRefuses, NamingTheFileAndWritingNothing) {
  const ShipRefusal& r = GetParam();
  if (r.prepare) r.prepare(dir);
  // Taken after the preparation, so that the files a row makes for itself do not count as written
  // by the build.
  const auto before = leftovers();
  const Outcome o = run_tarn("build " + script + " --runner " + runner + " " + placed(r.options, dir.string()));
  EXPECT_EQ(o.status, r.status) << o.output;
  // The expected text need only occur in the output, which lets a row give just the start of a
  // long message.
  EXPECT_NE(o.output.find(placed(r.message, dir.string())), std::string::npos) << o.output;
  EXPECT_EQ(leftovers(), before) << "nothing written";
}

// These helpers stand outside the fixture because the lambdas of the table have no fixture object
// to call. A name may lead into images, which SetUp has made by the time they run.
void put(const fs::path& dir, const std::string& name, const std::string& bytes) {
  write_bytes((dir / name).string(), bytes);
}
void copy_fixture(const fs::path& dir, const std::string& fixture, const std::string& to) {
  put(dir, to, read_bytes(fixtures + fixture));
}
// The file has to exist before it can be resized. Growing it fills it with zero bytes, so no large
// string is needed: 9u << 20 is 9437184 bytes, past the bound of 8388608.
void sparse(const fs::path& dir, const std::string& name, std::uintmax_t size) {
  put(dir, name, "");
  fs::resize_file(dir / name, size);
}

// Two rows give one name in different case, Pic with pic and ProductName with productname, and
// expect a refusal, so names must be compared without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Table, TarnShipRefuses,
    ::testing::Values(
        ShipRefusal{"icon_that_is_a_bitmap", "--icon @fake.ico", 1,
                    "@fake.ico: is not an icon file (it has no icon header)",
                    [](const fs::path& d) { copy_fixture(d, "picture.bmp", "fake.ico"); }},
        ShipRefusal{"icon_missing", "--icon @none.ico", 1, "@none.ico: does not exist"},
        ShipRefusal{"picture_no_loader_reads", "--image p=@text.bmp", 1,
                    "@text.bmp: is not a picture that the picture loader reads",
                    [](const fs::path& d) { put(d, "text.bmp", "BM but not a bitmap"); }},
        ShipRefusal{"ico_picture_that_is_not_an_icon", "--images @images", 1,
                    "@images/odd.ico: is not an icon file (it has no icon header)",
                    [](const fs::path& d) { copy_fixture(d, "photo.jpg", "images/odd.ico"); }},
        ShipRefusal{"name_with_a_dot", "--image a.b=@picture.bmp", 1,
                    "@picture.bmp: 'a.b' is not a resource name (it holds a \".\""},
        ShipRefusal{"file_name_with_two_dots", "--images @images", 1,
                    "@images/x.y.bmp: 'x.y' is not a resource name",
                    [](const fs::path& d) { copy_fixture(d, "picture.bmp", "images/x.y.bmp"); }},
        ShipRefusal{"same_name_twice", "--image Pic=@picture.bmp --images @images", 1,
                    "@images/pic.jpg: the name 'pic' is given to @picture.bmp already",
                    [](const fs::path& d) { copy_fixture(d, "photo.jpg", "images/pic.jpg"); }},
        ShipRefusal{"picture_over_the_bound", "--image big=@big.bmp", 1,
                    "@big.bmp: has more than 8388608 bytes, the most tarn reads of a picture or icon",
                    [](const fs::path& d) { sparse(d, "big.bmp", 9u << 20); }},
        ShipRefusal{"pictures_over_the_bound_together", "--images @images", 1,
                    "@images/e.bmp: brings the pictures and icons to more than 33554432 bytes",
                    [](const fs::path& d) {
                      // bitmaps with zero bytes behind them, which the loader reads
                      for (const char* f : {"a", "b", "c", "d", "e"}) {
                        copy_fixture(d, "picture.bmp", std::string("images/") + f + ".bmp");
                        // At 7340032 bytes each file stays under the bound for one picture. Four
                        // come to 29360128 and still fit, while the fifth makes 36700160, more
                        // than 33554432, so the message has to name e.bmp. The bitmap is copied
                        // first so that its header survives and the loader accepts it.
                        fs::resize_file(d / "images" / (std::string(f) + ".bmp"), 7u << 20);
                      }
                    }},
        ShipRefusal{"images_directory_missing", "--images @nowhere", 1, "@nowhere: does not exist"},
        ShipRefusal{"image_without_a_name", "--image @picture.bmp", 2, "option --image needs NAME=FILE"},
        ShipRefusal{"unknown_version_key", "--version-info Author=me", 2,
                    "option --version-info needs KEY=VALUE with KEY one of CompanyName"},
        ShipRefusal{"version_that_is_no_number", "--version-info FileVersion=1.0-beta", 2,
                    "FileVersion needs a version such as 1.2.3.4 (up to four numbers of 0 to 65535), not '1.0-beta'"},
        ShipRefusal{"version_key_twice", "--version-info ProductName=a --version-info productname=b", 2,
                    "option --version-info: ProductName is given twice"}),
    [](const ::testing::TestParamInfo<ShipRefusal>& row) { return std::string(row.param.name); });

// A script that draws a picture and an icon it loads by the names in a$ and b$.
std::string drawing_script(const std::string& picture, const std::string& icon) {
  // Only x changes between the two drawings, so the picture goes to 10,10 and the icon to 100,10.
  // The names are put between quotes unescaped and must hold no quote themselves.
  return "WIN 0 0 200 150 WS_CAPTION \"ship\"\nDEFNUM p i x y\nDEFSTR a$ b$\na$ = \"" + picture + "\"\nb$ = \"" + icon +
         "\"\nLOADIMAGE@STARTPATH p <BITMAP> a$\nLOADIMAGE@STARTPATH i <ICON> b$\nx = 10\ny = 10\n"
         "SHOWIMAGE p <BITMAP> x y\nx = 100\nSHOWIMAGE i <ICON> x y\nWAIT\n";
}

TEST_F(TarnShip, RunResolvesResourceNamesAsTheBuiltProgramDoes) {
  // Script and screenshot are named after the run, so no run overwrites the files of another.
  const auto screenshot = [&](const std::string& name, const std::string& text, const std::string& options) {
    const std::string s = write(name + ".rvo", text);
    const Outcome o = run_tarn("run " + s + " --screenshot " + path(name + ".png") + " " + options);
    EXPECT_EQ(o.status, 0) << name << ": " << o.output;
    return read_bytes(path(name + ".png"));
  };
  // The reference for the comparisons: without options both names are those of files that lie
  // beside the script.
  const std::string from_files = screenshot("files", drawing_script("picture.bmp", "masked.ico"), "");
  // The case differs on purpose between option and script, LOGO with logo and stop with Stop.
  const std::string by_name = screenshot("named", drawing_script("logo", "Stop"),
                                         "--image LOGO=" + path("picture.bmp") + " --image stop=" + path("masked.ico"));
  copy("picture.bmp", "images/logo.bmp");
  copy("masked.ico", "images/stop.ico");
  const std::string from_dir = screenshot("dir", drawing_script("logo", "stop"), "--images " + path("images"));
  const std::string without = screenshot("without", drawing_script("logo", "stop"), "");
  // A picture is no icon: only an icon file gives the program an icon of its name.
  const std::string picture_as_icon = screenshot("picture_as_icon", drawing_script("logo", "logo"),
                                                 "--image logo=" + path("picture.bmp"));
  // No icon is called "nothing", so this shows the picture with the icon absent. If the run above
  // gives the same pixels, its bitmap was not taken for an icon.
  const std::string picture_only = screenshot("picture_only", drawing_script("logo", "nothing"),
                                              "--image logo=" + path("picture.bmp"));
  // Guards the equalities below, which would also hold if each screenshot were empty.
  EXPECT_FALSE(from_files.empty());
  EXPECT_TRUE(by_name == from_files) << "names are looked up in upper case";
  EXPECT_TRUE(from_dir == from_files);
  EXPECT_FALSE(without == from_files) << "without the option a name loads nothing";
  EXPECT_TRUE(picture_as_icon == picture_only);
  // Shows that the picture itself was drawn, without which the equality before it would prove
  // nothing.
  EXPECT_FALSE(picture_only == without);
}

TEST_F(TarnShip, RunRefusesTheFilesBuildRefuses) {
  const Outcome o = run_tarn("run " + script + " --image a.b=" + path("picture.bmp"));
  // The same name ends a build with 1, but a run with 2.
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find(path("picture.bmp") + ": 'a.b' is not a resource name"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace tarn::test
