// The host system: text files and whole files, the clock, the program's
// path and directory.
#include <chrono>
#include <thread>

#include "contract_fixture.h"
#include "shared_harness.h"

namespace tarn::test {
namespace {

using HostSystemContract = Contract;

// One file with mixed line ends is written, read to its end, then read again by offset. Later
// checks depend on where the earlier reads left the position, so the order of the steps matters.
TEST_F(HostSystemContract, TextFilesReadEveryKindOfLineEnd) {
  const std::string path = driver->scratch_directory() + "lines.txt";
  const platform::FileHandle out = layer.host.create_file_for_writing(path);
  ASSERT_NE(out, platform::no_file);
  // The text is 13 bytes and holds CR LF, a lone CR, a lone LF, an empty line and a last line with
  // no break.
  EXPECT_TRUE(layer.host.write_file(out, "a\r\nb\rc\n\r\nlast"));
  layer.host.close_file(out);
  EXPECT_FALSE(layer.host.write_file(out, "x")) << "a closed handle writes nothing";

  const platform::FileHandle in = layer.host.open_file_for_reading(path);
  ASSERT_NE(in, platform::no_file);
  EXPECT_FALSE(layer.host.write_file(in, "x")) << "a file open for reading takes no writing";
  std::vector<std::string> lines;
  std::string line;
  // The end must be reported right after "last", which no break follows; otherwise the read inside
  // the loop fails and the assertion ends the test.
  while (!layer.host.file_at_end(in)) {
    ASSERT_TRUE(layer.host.read_file_line(in, line));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "last"}));
  EXPECT_FALSE(layer.host.read_file_line(in, line));
  // 13 counts each CR and LF as written, so neither writing nor the size translates line ends.
  EXPECT_EQ(layer.host.file_size(in), 13);
  std::string bytes;
  // Offsets 0 to 2 hold "a" and its CR LF, so four bytes from offset 3 are "b", CR, "c" and LF.
  EXPECT_TRUE(layer.host.read_file_at(in, 3, 4, bytes));
  EXPECT_EQ(bytes, "b\rc\n");
  EXPECT_TRUE(layer.host.read_file_line(in, line)) << "line reading goes on after the bytes read";
  // The read by offset stopped at 7, where the CR LF of the empty line stands. Line reading
  // resumes there, although it had already reached the end of the file.
  EXPECT_EQ(line, "");
  layer.host.close_all_files();
  EXPECT_EQ(layer.host.file_size(in), -1);
  EXPECT_TRUE(layer.host.file_at_end(in)) << "a handle that is not open is at its end";
  EXPECT_EQ(layer.host.open_file_for_reading(driver->scratch_directory() + "missing.txt"), platform::no_file);
  EXPECT_EQ(layer.host.open_file_for_reading(""), platform::no_file);
}

TEST_F(HostSystemContract, TheHandleOfAClosedFileGoesToTheNextFile) {
  const std::string dir = driver->scratch_directory();
  const platform::FileHandle a = layer.host.create_file_for_writing(dir + "a.txt");
  const platform::FileHandle b = layer.host.create_file_for_writing(dir + "b.txt");
  ASSERT_NE(a, platform::no_file);
  ASSERT_NE(b, platform::no_file);
  EXPECT_NE(a, b);
  // Only a's handle is given back while b stays open, so the next file must take a's number. A
  // kept copy of a then names c.txt.
  layer.host.close_file(a);
  const platform::FileHandle c = layer.host.create_file_for_writing(dir + "c.txt");
  EXPECT_EQ(c, a);
  layer.host.close_all_files();
}

TEST_F(HostSystemContract, ALongLineIsReadWhole) {
  const std::string path = driver->scratch_directory() + "long.txt";
  const std::string long_line(5000, 'x');
  // The break follows 5000 characters; a reader that cut long lines into pieces would return the
  // rest of the x's, not "next", on its second read.
  ASSERT_TRUE(write_bytes(path, long_line + "\r" + "\n" + "next"));
  const platform::FileHandle in = layer.host.open_file_for_reading(path);
  std::string line;
  ASSERT_TRUE(layer.host.read_file_line(in, line));
  EXPECT_EQ(line, long_line);
  ASSERT_TRUE(layer.host.read_file_line(in, line));
  EXPECT_EQ(line, "next");
  EXPECT_TRUE(layer.host.file_at_end(in));
  layer.host.close_file(in);
}

TEST_F(HostSystemContract, TicksAdvanceAndPathsEndWhereTheyShould) {
  const std::uint32_t before = layer.host.tick_count();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // Unsigned subtraction gives the right difference even if the 32-bit counter wraps between the
  // readings. The bound is half the time slept, which leaves room for a coarse clock.
  EXPECT_GE(layer.host.tick_count() - before, 30u);
  const std::string program = driver->scratch_directory() + "runner.exe";
  driver->set_program_path(program);
  EXPECT_EQ(layer.host.program_path(), program);
  const std::string dir = layer.host.start_directory();
  ASSERT_FALSE(dir.empty());
  // The directory must end in a separator because file names are appended straight to it.
  EXPECT_TRUE(dir.back() == '/' || dir.back() == '\\') << dir;
}

}  // namespace
}  // namespace tarn::test
