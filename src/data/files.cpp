// OPENFILE, WRITEFILE, READSTRING, READFILE, CLOSEFILE: sequential text files
// through file variables. Failures of the file system itself are never
// reported; a file that did not open simply reads and writes nothing.
#include <string>

#include "data/kept_names.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "data/statements.h"
#include "data/data_state.h"

namespace tarn::data {

namespace {

using platform::FileHandle;
using platform::no_file;

// READFILE appends a line only while the text gathered so far is shorter than
// this: its buffer of 16,384 characters minus room for one more line.
constexpr std::size_t read_file_limit = 16384 - 257;

constexpr std::string_view line_end = "\r\n";

// The words 1 to 7 are the ones these statements clear.
void clear_argument_words(Machine& m) { m.words.clear_words(1, 7); }

// The names of a file statement's line, kept with it: the file variable
// (word 1) and the text (word 2); and the line WRITEFILE writes, whose room
// is kept too.
struct FileLine : engine::StatementForm {
  KeptName file;
  KeptName text;
  std::string line;
};

FileLine& file_line(Machine& m, engine::Statement owner) {
  return engine::statement_form<FileLine>(m.executing_line(), owner);
}

// The word count check: words 2 .. last must all be there.
bool has_words(Machine& m, int last) {
  for (int k = 2; k <= last; ++k) {
    if (m.word(k).empty()) {
      engine::fail(m, "Error:Wrong Number of Parameters!");
      return false;
    }
  }
  return true;
}

// The handle field of the file variable named by word 1, or a reported
// failure (nullptr) when the name is not declared or is of another kind.
std::int32_t* file_variable(Machine& m, KeptName& kept) {
  const std::string& name = m.word(1);
  const VarKind* kind = kept.kind(m, name);
  m.run.error_flag = kind == nullptr;
  if (!kind) {
    engine::fail_named(m, "Error:Variable Not Found!", name);
    return nullptr;
  }
  if (*kind != VarKind::file) {
    engine::fail_named(m, "Error:Variable Wrong Type!", name);
    return nullptr;
  }
  return kept.file(m, name);
}

// string_argument through a kept name.
const std::string* kept_string_argument(Machine& m, KeptName& kept, std::string_view name) {
  const std::string* s = kept.string(m, name);
  m.run.error_flag = s == nullptr;
  if (!s) engine::fail_named(m, "Error:String Variable Not Found!", name);
  return s;
}

// One line of the file, cut to a string variable's field. The rest of a
// longer line is read and dropped without being kept, so every read takes
// exactly one line, in little memory however long the line, and a script
// reading records line by line stays in step with the file.
bool read_line(Machine& m, FileHandle file, std::string& line) {
  if (file == no_file || !m.layer.host.read_file_line(file, line, string_field)) {
    line.clear();
    return false;
  }
  return true;
}

}  // namespace

// OPENFILE file <WRITE>|<READ> name$
void st_openfile(Machine& m) {
  if (!has_words(m, 3)) return;
  std::int32_t* handle = file_variable(m, file_line(m, st_openfile).file);
  if (!handle) return;
  const std::string* name = string_argument(m, m.word(3));
  if (!name) return;
  FileHandle opened = no_file;
  if (m.word(2) == "<WRITE>") {
    opened = m.layer.host.create_file_for_writing(*name);
  } else if (m.word(2) == "<READ>") {
    opened = m.layer.host.open_file_for_reading(*name);
  }
  // A handle the variable held before stays open; the program's end closes it.
  if (opened != no_file) *handle = opened;
  clear_argument_words(m);
}

// WRITEFILE file text$
void st_writefile(Machine& m) {
  if (!has_words(m, 2)) return;
  FileLine& f = file_line(m, st_writefile);
  const std::int32_t* handle = file_variable(m, f.file);
  if (!handle) return;
  const std::string* text = kept_string_argument(m, f.text, m.word(2));
  if (!text) return;
  if (*handle != no_file) {
    // One write per line; a write that fails part-way is undone by the
    // layer, so a line is in the file whole or not at all. The failure stays
    // silent for the script.
    f.line.assign(*text);
    f.line += line_end;
    m.layer.host.write_file(*handle, f.line);
  }
  clear_argument_words(m);
}

// READSTRING file text$
void st_readstring(Machine& m) {
  if (!has_words(m, 2)) return;
  FileLine& f = file_line(m, st_readstring);
  const std::int32_t* handle = file_variable(m, f.file);
  if (!handle) return;
  const std::string& target = m.word(2);
  const VarKind* kind = f.text.kind(m, target);
  m.run.error_flag = kind == nullptr;
  if (!kind) return engine::fail_named(m, "Error(ReadString):Variable Not Found!", target);
  if (*kind != VarKind::string) return;
  read_line(m, *handle, f.line);
  std::string* value = f.text.string(m, target);
  m.run.error_flag = value == nullptr;
  if (value) value->assign(std::string_view(f.line).substr(0, string_field));
}

// READFILE file longtext$
void st_readfile(Machine& m) {
  if (!has_words(m, 2)) return;
  const std::int32_t* handle = file_variable(m, file_line(m, st_readfile).file);
  if (!handle) return;
  const std::string& target = m.word(2);
  const auto kind = kind_of(m, target);
  if (!kind) return engine::fail_named(m, "Error(ReadFile):Variable Not Found!", target);
  if (*kind != VarKind::long_string) return;
  std::string text;
  if (*handle != no_file) {
    std::string line;
    // Lines past the limit are still read, and dropped. A read that fails
    // before the end also ends the loop: it could never get further.
    do {
      if (!read_line(m, *handle, line)) break;
      if (text.size() < read_file_limit) {
        text += line;
        text += line_end;
      }
    } while (!m.layer.host.file_at_end(*handle));
  }
  store_long_string(m, target, text);
}

// CLOSEFILE file
void st_closefile(Machine& m) {
  std::int32_t* handle = file_variable(m, file_line(m, st_closefile).file);
  if (!handle) return;
  if (*handle != no_file) {
    m.layer.host.close_file(*handle);
    *handle = no_file;
  }
  clear_argument_words(m);
}

}  // namespace tarn::data
