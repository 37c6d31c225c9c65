// The runner's start: the script found behind the image of its own file.
#include <gtest/gtest.h>

#include "host/payload.h"
#include "host/pe_image.h"
#include "host/startup.h"
#include "shared_harness.h"
#include "host/host_window.h"

namespace tarn::test {
namespace {

// Serves a string as if it were a file. The bytes are captured by copy, so a temporary may be
// passed. A read that starts inside the string succeeds even if fewer bytes are left than asked
// for: 24 bytes asked for 16 before the end give true and 16 bytes, so the caller has to look at
// the length of out.
host::ByteReader reader_of(const std::string& bytes) {
  return [bytes](std::int64_t offset, std::size_t length, std::string& out) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return false;
    out = bytes.substr(static_cast<std::size_t>(offset), length);
    return true;
  };
}

// Overwrites four bytes in place, lowest first: 0x400 is stored as 00 04 00 00. The string must
// already reach to at + 4.
void put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

TEST(PeImage, EndsWhereItsLastPartEnds) {
  EXPECT_EQ(host::read_pe_image(reader_of(fake_runner_image(0x400))).image_size, 0x400);
  EXPECT_EQ(host::read_pe_image(reader_of(fake_runner_image(0x1234))).image_size, 0x1234);

  // A symbol table with its string table behind the sections.
  std::string with_symbols = fake_runner_image(0x400) + std::string(2 * 18, 's') + std::string("\x08\0\0\0abcd", 8);
  put32(with_symbols, 0x4C, 0x400);  // PointerToSymbolTable
  put32(with_symbols, 0x50, 2);      // NumberOfSymbols
  EXPECT_EQ(host::read_pe_image(reader_of(with_symbols)).image_size, 0x400 + 36 + 8);

  // A signature: the certificate table's file offset and size.
  std::string signed_image = fake_runner_image(0x400) + std::string(0x80, 'c');
  // The optional header starts at 0x58 and its data directories 96 bytes further on; the
  // certificate table is entry 4 of 8 bytes each, so its offset is stored at 0xD8 and its size at
  // 0xDC.
  put32(signed_image, 0x58 + 96 + 4 * 8, 0x400);
  put32(signed_image, 0x58 + 96 + 4 * 8 + 4, 0x80);
  // A table directly behind the sections belongs to the image, so 0x400 + 0x80 is its size and no
  // certificate position is reported.
  EXPECT_EQ(host::read_pe_image(reader_of(signed_image)).image_size, 0x480);
  EXPECT_EQ(host::read_pe_image(reader_of(signed_image)).certificate_at, 0);
}

// Signing a built program appends its certificate table behind the script
// (after zero bytes up to an 8-byte boundary): the image is still where
// the sections end, and the payload ends where the table begins.
std::string signed_program(const std::string& script) {
  std::string b = fake_runner_image(0x400) + '\0' + script + '\0';
  // For the script "WAIT" the size is 0x400 + 1 + 4 + 1 = 0x406, which is raised to 0x408.
  b.resize((b.size() + 7) / 8 * 8, '\0');
  // The size is taken after the padding and before the table is appended, so it is the offset at
  // which the table will start.
  put32(b, 0x58 + 96 + 4 * 8, static_cast<std::uint32_t>(b.size()));
  put32(b, 0x58 + 96 + 4 * 8 + 4, 0x100);
  return b + std::string(0x100, 'c');
}

TEST(PeImage, ACertificateTableBehindAPayloadEndsIt) {
  const host::PeImage image = host::read_pe_image(reader_of(signed_program("WAIT")));
  EXPECT_EQ(image.image_size, 0x400);
  EXPECT_EQ(image.certificate_at, 0x408);
}

TEST(PeImage, RefusesWhatIsNoWindowsProgram) {
  std::string library = fake_runner_image();
  library[0x57] = 0x21;  // characteristics: a DLL
  std::string no_pe = fake_runner_image();
  // Spoils the second letter of the PE signature, which starts at 0x40.
  no_pe[0x41] = 'X';
  // An optional header too short to hold the count of data directories.
  std::string short_optional = fake_runner_image();
  short_optional[0x54] = 64;
  std::string pe32_plus_short = fake_runner_image();
  pe32_plus_short[0x59] = 0x02;  // the PE32+ magic, whose fixed part is 112 bytes
  // Enough for the 96 fixed bytes of a PE32 header but not for the 112 of PE32+, so the row fails
  // only if the magic is taken into account.
  pe32_plus_short[0x54] = 100;
  const std::pair<const char*, std::string> rows[] = {
      {"text", "WIN 0 0 100 100 WS_CAPTION\r\n"},
      {"empty", ""},
      {"library", library},
      {"no PE header", no_pe},
      {"cut short", fake_runner_image().substr(0, 0x100)},
      {"64-byte optional header", short_optional},
      {"short PE32+ optional header", pe32_plus_short},
      {"PE header past the end", [] {
         // The reader hands out the 16 bytes that are left and reports success, so the refusal has
         // to come from their number.
         std::string b = fake_runner_image();
         b[0x3C] = '\xF0';
         b[0x3D] = '\x03';  // e_lfanew 0x3F0: 16 bytes before the end, the header needs 24
         return b;
       }()},
  };
  for (const auto& [name, bytes] : rows) {
    const host::PeImage image = host::read_pe_image(reader_of(bytes));
    EXPECT_FALSE(image.executable) << name;
    EXPECT_FALSE(image.why_not.empty()) << name;
  }
}

class RunnerStart : public ::testing::Test {
 protected:
  // Starts the runner whose own file holds these bytes.
  void start(const std::string& bytes) {
    // The runner finds its script through the program path, so the file is written and the path
    // set before it runs. A failed ASSERT_TRUE leaves only this function; the test that called it
    // goes on.
    path = s.driver->scratch_directory() + "ScriptRunner.exe";
    ASSERT_TRUE(write_bytes(path, bytes));
    s.driver->set_program_path(path);
    host::run_runner(s.machine);
  }
  std::string image = fake_runner_image();
  std::string path;
  Session s;
};

TEST_F(RunnerStart, ABareRunnerShowsSourceSizeZero) {
  start(image);
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[SOURCE SIZE] Source code not exists-> 0"}));
  EXPECT_EQ(s.driver->boxes()[0].flags, 0x30u);
  EXPECT_FALSE(s.layer.windows.window_exists(host::host_window(s.machine)));
  EXPECT_EQ(s.exit_status(), 0);
}

TEST_F(RunnerStart, AFileShorterThanItsImageShowsANegativeSize) {
  // The size shown is the file's length less the image's: 0x300 - 0x400 = -256.
  start(image.substr(0, 0x300));
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[SOURCE SIZE] Source code not exists-> -256"}));
}

TEST_F(RunnerStart, TheSeparatorAloneRunsAnEmptyScript) {
  // The payload is one byte long, not zero, so this counts as a script, and the box of the bare
  // runner must not appear.
  start(image + '\0');
  EXPECT_TRUE(s.box_lines().empty());
  EXPECT_EQ(s.exit_status(), 0);
}

TEST_F(RunnerStart, TheScriptRunsUpToItsZeroByte) {
  // A STOP that ran would show an error box and give exit status 1, as the next test does, so the
  // text behind the first zero byte is not executed.
  start(image + '\0' + "MESSAGEBOX \"p\" & \"loaded\"\r\nMESSAGEBOX \"p\" & \"last line\"" + '\0' + "STOP" + '\0');
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[p] loaded", "[p] last line"}));
  EXPECT_EQ(s.exit_status(), 0);
}

TEST_F(RunnerStart, AFailureOnTheThirdLineShowsTheErrorBox) {
  start(image + '\0' + "DEFNUM a\r\nDEFNUM b\r\nSTOP\r\n" + '\0');
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[Error] Message:Program STOP!,line: 3"}));
  EXPECT_EQ(s.exit_status(), 1);
}

TEST_F(RunnerStart, ASignedProgramRunsItsScriptAndNotItsSignature) {
  start(signed_program("MESSAGEBOX \"p\" & \"signed\""));
  EXPECT_EQ(s.box_lines(), (std::vector<std::string>{"[p] signed"}));
  // One separator, 25 characters of script and one zero byte make 27; padding up to the 8-byte
  // boundary makes 32.
  EXPECT_EQ(host::read_payload(s.layer.host, path).length, 32) << "the payload and its padding, not the table";
}

TEST_F(RunnerStart, AnUnreadableOwnFileRunsNothingAndSaysNothing) {
  // No file is written at this path, so start() cannot be used. Unlike the bare runner, this case
  // must not show the box with the source size.
  s.driver->set_program_path(s.driver->scratch_directory() + "missing.exe");
  host::run_runner(s.machine);
  EXPECT_TRUE(s.box_lines().empty());
  EXPECT_EQ(s.exit_status(), 0);
}

TEST_F(RunnerStart, AScriptIsCutAt32767Characters) {
  const std::string script(40000, 'x');
  path = s.driver->scratch_directory() + "long.exe";
  ASSERT_TRUE(write_bytes(path, image + '\0' + script + '\0'));
  const host::Payload p = host::read_payload(s.layer.host, path);
  EXPECT_EQ(p.status, host::Payload::Status::loaded);
  // The length counts the bytes in the file, 40000 and the two zero bytes around them; only the
  // text is cut.
  EXPECT_EQ(p.length, 40002);
  EXPECT_EQ(p.text.size(), 32767u);
}

}  // namespace
}  // namespace tarn::test
