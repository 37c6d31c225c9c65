// The rows of the file statements' script cases (see file_cases.h).
#include "file_cases.h"

#include <algorithm>
#include <initializer_list>

namespace tarn::test {

namespace {

// Written out as bytes because the rows compare whole files byte by byte.
const std::string crlf = "\r\n";

// The string variables every row starts with: file names in the folder, short
// texts to write, and targets that hold "stale" so a stored empty text shows.
std::vector<NamedText> texts(std::vector<NamedText> extra = {}) {
  // {dir} stands for the folder of the case, so no row depends on a fixed path. The names are
  // script variables because the file statements take variables, not quoted texts.
  std::vector<NamedText> all = {
      {"out$", "{dir}out.txt"}, {"in$", "{dir}in.txt"}, {"other$", "{dir}other.txt"},
      {"missing$", "{dir}missing.txt"}, {"a$", "a"}, {"b$", "b"}, {"c$", "c"}, {"e$", ""},
      {"s$", "stale"}, {"t$", "stale"}, {"u$", "stale"},
  };
  // Extra variables are added to the common ones and do not replace them, so they need names that
  // are not in the list above.
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// Script lines, one statement each.
std::string script(std::initializer_list<std::string> statements) {
  std::string text;
  for (const auto& s : statements) text += (text.empty() ? "" : "\n") + s;
  return text;
}

// The last line gets its CR LF too, and an empty list gives an empty text. This is the form in
// which READFILE stores what it gathered.
std::string lines_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + crlf;
  return text;
}

// READSTRING line by line until one past the end, then READFILE of the same
// file: both must split the bytes into the same lines.
FileCase line_end_case(const char* name, const std::string& bytes, const std::vector<std::string>& lines) {
  // All targets are declared in one DEFSTR statement, so its name list is continued by the loop
  // below.
  std::string text = "DEFFILE f\nDEFLSTR all$\nDEFSTR";
  // The <= makes one variable more than there are lines. For {"a", "b"} these are line0$, line1$
  // and line2$, and the last one takes the read past the end.
  for (std::size_t i = 0; i <= lines.size(); ++i) text += " line" + std::to_string(i) + "$";
  text += "\nOPENFILE f <READ> in$\n";
  std::vector<NamedText> values;
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    const std::string var = "line" + std::to_string(i) + "$";
    text += "READSTRING f " + var + "\n";
    // The extra read must store an empty text rather than fail or repeat the last line.
    values.push_back({var, i < lines.size() ? lines[i] : ""});
  }
  // The READSTRINGs have used the file up, so it is closed and opened again to put READFILE at the
  // start.
  text += "CLOSEFILE f\nOPENFILE f <READ> in$\nREADFILE f all$\nCLOSEFILE f";
  // READFILE stores CR LF whatever the file used: the bytes of a, CR, b, CR come back as a, CR LF,
  // b, CR LF. A last line without an end gets one as well.
  values.push_back({"all$", lines_of(lines)});
  // The same bytes stand in before and after, since reading must not change the file even where
  // its line ends are normalised in the variable.
  return {.name = name, .script = text, .strings = texts(), .before = {{"in.txt", bytes}},
          .after = {{"in.txt", bytes}}, .values = values};
}

// Lines of at most 254 characters that gather exactly `gathered` characters
// with their CR LF (gathered is not 1 more than a multiple of 254).
std::vector<std::string> lines_gathering(std::size_t gathered) {
  std::vector<std::string> lines;
  while (gathered > 0) {
    // The 2 leaves room for CR LF, so a full line has 252 characters and counts 254. A remainder
    // of 1 would wrap round below zero, hence the condition on gathered. For 16127 there are 63
    // full lines, 63 * 254 = 16002, and the remaining 125 make a last line of 123.
    const std::size_t length = std::min<std::size_t>(gathered, 254) - 2;
    // Neighbouring lines get different letters, so a lost, doubled or swapped line changes the
    // text and not only its length.
    lines.push_back(std::string(length, static_cast<char>('A' + lines.size() % 26)));
    gathered -= length + 2;
  }
  return lines;
}

// The first lines gather `gathered` characters, then "one more", then two
// lines that READFILE reads and drops in any case.
FileCase limit_case(const char* name, std::size_t gathered, bool one_more_kept) {
  // The two rows that use this stand on either side of the limit. With 16126 gathered READFILE
  // still takes a whole line, and "one more" with its CR LF brings the text to 16136; with 16127
  // it takes no more.
  const std::string head = lines_of(lines_gathering(gathered));
  // The final READSTRING shows that the lines beyond the limit were consumed and not left for the
  // next read: s$ changes from "stale" to an empty text.
  return {.name = name,
          .script = script({"DEFFILE f", "DEFLSTR all$", "OPENFILE f <READ> in$", "READFILE f all$",
                            "READSTRING f s$"}),
          .strings = texts(),
          .before = {{"in.txt", head + lines_of({"one more", "dropped", "also dropped"})}},
          .values = {{"all$", one_more_kept ? head + "one more" + crlf : head}, {"s$", ""}}};
}

// Only f, n and the common string variables are declared, so g and nosuch$ serve the rows as names
// that cannot be found. Another declaration line would move the expected line number.
FileCase error_case(const char* name, const std::string& statement, const std::string& message) {
  // The statement stands on line 3, after the declarations.
  return {.name = name, .script = script({"DEFFILE f", "DEFNUM n", statement}), .strings = texts(),
          .boxes = {"[Error] " + message + ",line: 3"}, .exit = 1};
}

// Opens f on out.txt for writing and writes "a".
const std::string write_out = "DEFFILE f g\nOPENFILE f <WRITE> out$\nWRITEFILE f a$\n";

}  // namespace

std::vector<FileCase> file_writing_cases() {
  // 254 characters is the most that READSTRING keeps of one line, so this text is written at its
  // full length.
  const std::string full(254, 'w');
  // The rows use designated initialisers, which must follow the order of FileCase's members: name,
  // script, strings, boxes, exit, before, after, absent, values. Most failures here are silent by
  // design: a wrong mode word, a closed variable or a missing folder leaves nothing open, and
  // later writes do nothing. Such rows therefore check the files, or a later message box, and not
  // an error text.
  return {
      {.name = "three_lines_each_end_in_cr_lf",
       .script = script({"DEFFILE f", "OPENFILE f <WRITE> out$", "WRITEFILE f a$", "WRITEFILE f b$",
                         "WRITEFILE f c$", "CLOSEFILE f"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\nb\r\nc\r\n"}}},
      {.name = "empty_and_full_texts",
       .script = script({"DEFFILE f", "OPENFILE f <WRITE> out$", "WRITEFILE f e$", "WRITEFILE f full$",
                         "CLOSEFILE f"}),
       .strings = texts({{"full$", full}}),
       .after = {{"out.txt", crlf + full + crlf}}},
      {.name = "write_empties_an_existing_file",
       .script = script({"DEFFILE f g", "OPENFILE f <WRITE> out$", "WRITEFILE f a$", "OPENFILE g <WRITE> other$",
                         "CLOSEFILE f", "CLOSEFILE g"}),
       .strings = texts(),
       .before = {{"out.txt", "old line\r\nold line\r\n"}, {"other.txt", "old\r\n"}},
       .after = {{"out.txt", "a\r\n"}, {"other.txt", ""}}},
      {.name = "mode_words_only_in_capitals",
       .script = script({"DEFFILE f", "OPENFILE f <write> out$", "OPENFILE f WRITE out$", "OPENFILE f <Read> in$",
                         "WRITEFILE f a$", "READSTRING f s$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\n"}},
       .after = {{"in.txt", "x\r\n"}},
       .absent = {"out.txt"},
       .values = {{"s$", ""}}},
      // The handle of a closed file goes to the next one opened: the closed
      // variable must not write into it.
      {.name = "closed_variable_writes_nothing",
       .script = script({"DEFFILE f g", "WRITEFILE f a$", "OPENFILE f <WRITE> out$", "WRITEFILE f a$", "CLOSEFILE f",
                         "OPENFILE g <WRITE> other$", "WRITEFILE f b$", "CLOSEFILE f", "READSTRING f s$"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\n"}, {"other.txt", ""}},
       .values = {{"s$", ""}}},
      {.name = "file_open_for_reading_is_not_written",
       .script = script({"DEFFILE f", "OPENFILE f <READ> in$", "WRITEFILE f a$", "READSTRING f s$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .after = {{"in.txt", "x\r\ny\r\n"}},
       .values = {{"s$", "x"}}},
      {.name = "missing_folder_opens_nothing",
       .script = script({"DEFFILE f", "OPENFILE f <WRITE> deep$", "WRITEFILE f a$", "MESSAGEBOX \"t\" & \"went on\""}),
       .strings = texts({{"deep$", "{dir}no/such/out.txt"}}),
       .boxes = {"[t] went on"},
       .absent = {"no"}},
  };
}

std::vector<FileCase> file_reading_cases() {
  // What remains of the line of 300 characters: the first 254 are kept and the other 46 are
  // dropped, by READSTRING and READFILE alike.
  const std::string cut(254, 'x');
  // CR LF counts as one line end, while LF followed by CR counts as two. So a CR CR LF b LF CR c
  // splits into a, empty, b, empty, c. Reads without an open file, or past the end, store an empty
  // text, which the "stale" start values make visible. An OPENFILE that fails leaves the
  // variable's earlier file open at its place.
  return {
      line_end_case("cr_lf_line_ends", "a\r\nb\r\n", {"a", "b"}),
      line_end_case("lone_cr_line_ends", "a\rb\r", {"a", "b"}),
      line_end_case("lone_lf_line_ends", "a\nb\n", {"a", "b"}),
      line_end_case("mixed_line_ends_and_no_end", "one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}),
      line_end_case("empty_lines_between_ends", "a\r\r\nb\n\rc", {"a", "", "b", "", "c"}),
      {.name = "empty_file_reads_empty_texts",
       .script = script({"DEFFILE f", "DEFLSTR all$", "OPENFILE f <READ> in$", "READSTRING f s$", "READFILE f all$"}),
       .strings = texts(),
       .before = {{"in.txt", ""}},
       .values = {{"s$", ""}, {"all$", ""}}},
      {.name = "missing_file_reads_and_writes_nothing",
       .script = script({"DEFFILE f", "DEFLSTR all$", "OPENFILE f <READ> missing$", "READSTRING f s$",
                         "READFILE f all$", "WRITEFILE f a$", "MESSAGEBOX \"read\" & s$"}),
       .strings = texts(),
       .boxes = {"[read] "},
       .absent = {"missing.txt"},
       .values = {{"s$", ""}, {"all$", ""}}},
      {.name = "failed_open_keeps_the_handle",
       .script = script({"DEFFILE f", "OPENFILE f <READ> in$", "OPENFILE f <READ> missing$", "OPENFILE f <READ> e$",
                         "READSTRING f s$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .values = {{"s$", "x"}}},
      {.name = "a_folder_is_no_file",
       .script = script({"DEFFILE f g", "DEFLSTR all$", "OPENFILE f <READ> folder$", "READFILE f all$",
                         "OPENFILE g <WRITE> folder$", "WRITEFILE g a$", "READSTRING g s$"}),
       .strings = texts({{"folder$", "{dir}"}}),
       .values = {{"all$", ""}, {"s$", ""}}},
      {.name = "reopening_reads_from_the_start",
       .script = script({"DEFFILE f", "OPENFILE f <READ> in$", "READSTRING f s$", "CLOSEFILE f",
                         "OPENFILE f <READ> in$", "READSTRING f t$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .values = {{"s$", "x"}, {"t$", "x"}}},
      {.name = "readfile_takes_the_rest",
       .script = script({"DEFFILE f", "DEFLSTR all$", "OPENFILE f <READ> in$", "READSTRING f s$", "READFILE f all$",
                         "READSTRING f t$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\nz"}},
       .values = {{"s$", "x"}, {"all$", "y\r\nz\r\n"}, {"t$", ""}}},
      // The rest of a long line is dropped: the next read takes the next line.
      {.name = "long_line_is_cut_to_the_field",
       .script = script({"DEFFILE f", "DEFLSTR all$", "OPENFILE f <READ> in$", "READSTRING f s$", "READSTRING f t$",
                         "CLOSEFILE f", "OPENFILE f <READ> in$", "READFILE f all$"}),
       .strings = texts(),
       .before = {{"in.txt", std::string(300, 'x') + "\r\nnext\r\n"}},
       .values = {{"s$", cut}, {"t$", "next"}, {"all$", cut + "\r\nnext\r\n"}}},
      limit_case("readfile_limit_reached_exactly", 16127, false),
      limit_case("readfile_takes_one_line_past_the_limit", 16126, true),
  };
}

std::vector<FileCase> file_sharing_cases() {
  // A file has one writer at a time but may be read meanwhile, and each written line can be read
  // before the file is closed. In writer_may_empty_a_file_being_read, f has read x with its CR LF
  // and stands at byte 3. The writer empties the file and writes a, again 3 bytes, so f finds the
  // end; b then starts at byte 3 and is what f reads next. In replaced_handle_stays_open, out.txt
  // still refuses g although f has moved on to other.txt.
  return {
      {.name = "written_lines_are_read_at_once",
       .script = write_out + script({"OPENFILE g <READ> out$", "READSTRING g s$", "READSTRING g t$",
                                     "WRITEFILE f b$", "READSTRING g u$"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\nb\r\n"}},
       .values = {{"s$", "a"}, {"t$", ""}, {"u$", "b"}}},
      {.name = "second_writer_is_refused",
       .script = write_out + script({"OPENFILE g <WRITE> out$", "WRITEFILE g b$", "WRITEFILE f c$"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\nc\r\n"}}},
      {.name = "replaced_handle_stays_open",
       .script = write_out + script({"OPENFILE f <WRITE> other$", "WRITEFILE f b$", "OPENFILE g <WRITE> out$",
                                     "WRITEFILE g c$"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\n"}, {"other.txt", "b\r\n"}}},
      {.name = "closing_releases_the_file",
       .script = write_out + script({"CLOSEFILE f", "OPENFILE g <WRITE> out$", "WRITEFILE g b$"}),
       .strings = texts(),
       .after = {{"out.txt", "b\r\n"}}},
      {.name = "writer_may_empty_a_file_being_read",
       .script = script({"DEFFILE f g", "OPENFILE f <READ> in$", "READSTRING f s$", "OPENFILE g <WRITE> in$",
                         "WRITEFILE g a$", "READSTRING f t$", "WRITEFILE g b$", "READSTRING f u$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .after = {{"in.txt", "a\r\nb\r\n"}},
       .values = {{"s$", "x"}, {"t$", ""}, {"u$", "b"}}},
      {.name = "readers_keep_their_own_places",
       .script = script({"DEFFILE f g", "OPENFILE f <READ> in$", "OPENFILE g <READ> in$", "READSTRING f s$",
                         "READSTRING f t$", "READSTRING g u$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .values = {{"s$", "x"}, {"t$", "y"}, {"u$", "x"}}},
  };
}

// Files left open when the program ends still hold every line written.
std::vector<FileCase> file_ending_cases() {
  const std::string written = write_out + "WRITEFILE f b$\n";
  // Both lines have to be in the file even when the program stops with an error.
  const std::vector<NamedText> both = {{"out.txt", "a\r\nb\r\n"}};
  return {
      {.name = "end_of_the_main_part",
       .script = written + script({"OPENFILE g <WRITE> other$", "WRITEFILE g c$"}),
       .strings = texts(),
       .after = {{"out.txt", "a\r\nb\r\n"}, {"other.txt", "c\r\n"}}},
      {.name = "stop",
       .script = written + "STOP",
       .strings = texts(),
       .boxes = {"[Error] Message:Program STOP!,line: 5"},
       .exit = 1,
       .after = both},
      {.name = "failing_statement",
       .script = written + "WRITEFILE f nosuch$",
       .strings = texts(),
       .boxes = {"[Error] Error:String Variable Not Found!'nosuch$',line: 5"},
       .exit = 1,
       .after = both},
      {.name = "wait", .script = written + "WAIT", .strings = texts(), .after = both},
      {.name = "window_closed",
       .script = written + "WIN 0 0 200 100 WS_CAPTION\nWAIT",
       .strings = texts(),
       .after = both},
  };
}

std::vector<FileCase> file_message_cases() {
  const std::string count = "Error:Wrong Number of Parameters!";
  // The rows fix the order of the checks: word count, then whether the file variable exists, then
  // its type, then the string variable. That is why several lines have two mistakes, such as
  // OPENFILE n <READ> nosuch$, which must report n. CLOSEFILE has no count check and reports an
  // empty name instead. A read target that exists but has the wrong kind gives no message, and
  // READFILE on a plain string such as s$ leaves "stale" in it.
  return {
      error_case("openfile_without_mode", "OPENFILE f", count),
      error_case("openfile_without_name", "OPENFILE f <READ>", count),
      error_case("writefile_without_text", "WRITEFILE f", count),
      error_case("readstring_without_target", "READSTRING f", count),
      error_case("readfile_without_target", "READFILE f", count),
      error_case("count_is_checked_before_the_variable", "OPENFILE g <READ>", count),
      error_case("openfile_undeclared", "OPENFILE g <READ> nosuch$", "Error:Variable Not Found!'g'"),
      error_case("writefile_undeclared", "WRITEFILE g nosuch$", "Error:Variable Not Found!'g'"),
      error_case("readstring_undeclared", "READSTRING g nosuch$", "Error:Variable Not Found!'g'"),
      error_case("readfile_undeclared", "READFILE g nosuch$", "Error:Variable Not Found!'g'"),
      error_case("closefile_undeclared", "CLOSEFILE g", "Error:Variable Not Found!'g'"),
      error_case("closefile_without_name", "CLOSEFILE", "Error:Variable Not Found!''"),
      error_case("openfile_on_a_number", "OPENFILE n <READ> nosuch$", "Error:Variable Wrong Type!'n'"),
      error_case("closefile_on_a_string", "CLOSEFILE a$", "Error:Variable Wrong Type!'a$'"),
      error_case("openfile_name_not_found", "OPENFILE f <READ> nosuch$", "Error:String Variable Not Found!'nosuch$'"),
      error_case("openfile_name_is_a_number", "OPENFILE f <WRITE> n", "Error:String Variable Not Found!'n'"),
      error_case("writefile_text_not_found", "WRITEFILE f nosuch$", "Error:String Variable Not Found!'nosuch$'"),
      error_case("readstring_target_not_found", "READSTRING f nosuch$",
                 "Error(ReadString):Variable Not Found!'nosuch$'"),
      error_case("readfile_target_not_found", "READFILE f nosuch$", "Error(ReadFile):Variable Not Found!'nosuch$'"),
      // Neither read takes a line: the next READSTRING gets the first one.
      {.name = "targets_of_another_kind_are_left_silently",
       .script = script({"DEFFILE f", "DEFNUM n", "OPENFILE f <READ> in$", "READSTRING f n", "READFILE f s$",
                         "READSTRING f t$"}),
       .strings = texts(),
       .before = {{"in.txt", "x\r\ny\r\n"}},
       .values = {{"s$", "stale"}, {"t$", "x"}}},
  };
}

}  // namespace tarn::test
