#include "engine/dispatch.h"

#include <array>

#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

namespace {

void st_comment(Machine&) {}

namespace d = tarn::data;
namespace w = tarn::window;
namespace e = tarn::events;

constexpr bool G = true;   // guarded: needs the script window
constexpr bool F = false;

constexpr std::array<Keyword, 78> keywords{{
    {"WIN", w::st_win, F},
    {"TIMERON", e::st_timeron, G},
    {"TIMEROFF", e::st_timeroff, G},
    {"MAINCOLOR", w::st_maincolor, G},
    {"SETWINCAPTION", w::st_setwincaption, G},
    {"SETWINSIZE", w::st_setwinsize, F},
    {"SETCONTROLSIZE", w::st_setcontrolsize, G},
    {"FRONTCOLOR", w::st_frontcolor, G},
    {"BACKCOLOR", w::st_backcolor, G},
    {"FILLCOLOR", w::st_fillcolor, G},
    {"GETLINECOUNT", e::st_getlinecount, G},
    {"GETLINE", e::st_getline, G},
    {"LOADIMAGE@STARTPATH", w::st_loadimage_startpath, G},
    {"SHOWIMAGE", w::st_showimage, G},
    {"GETAREASIZE", e::st_getareasize, G},
    {"GETSTATE", e::st_getstate, G},
    {"IF", st_if, F},
    {"ENDIF", st_endif, F},
    {"ELSE", st_else, F},
    {"GOSUB", st_gosub, F},
    {"RETURN", st_return, F},
    {"FOR", st_for, F},
    {"NEXT", st_next, F},
    {"'", st_comment, F},
    {"SETDECIMALS", d::st_setdecimals, F},
    {"PRINT", w::st_print, F},
    {"DEFNUM", d::st_defnum, F},
    {"DEFINT", d::st_defint, F},
    {"DEFSTR", d::st_defstr, F},
    {"DEFLSTR", d::st_deflstr, F},
    {"DEFFILE", d::st_deffile, F},
    {"OPENFILE", d::st_openfile, F},
    {"WRITEFILE", d::st_writefile, F},
    {"READFILE", d::st_readfile, F},
    {"READSTRING", d::st_readstring, F},
    {"CLOSEFILE", d::st_closefile, F},
    {"LET", d::st_let, F},
    {"CONVERT", d::st_convert, F},
    {"SETNUMDIM", d::st_setnumdim, F},
    {"GETNUMDIM", d::st_getnumdim, F},
    {"SETSTRDIM", d::st_setstrdim, F},
    {"GETSTRDIM", d::st_getstrdim, F},
    {"PSET", w::st_pset, F},
    {"SETPOS", w::st_setpos, F},
    {"LINETO", w::st_lineto, F},
    {"LINE", w::st_line, F},
    {"RECT", w::st_rect, F},
    {"CIRCLE", w::st_circle, F},
    {"WCONTROL", w::st_wcontrol, G},
    {"CREATEMENU", e::st_createmenu, G},
    {"CREATEPOPUPMENU", e::st_createpopupmenu, G},
    {"ADDMENUITEM", e::st_addmenuitem, G},
    {"ADDMENU", e::st_addmenu, G},
    {"SETMENU", e::st_setmenu, G},
    {"ADDLVCOLUMN", e::st_addlvcolumn, G},
    {"ADDLVITEM", e::st_addlvitem, G},
    {"ADDLVTEXT", e::st_addlvtext, G},
    {"GETLVTEXT", e::st_getlvtext, G},
    {"GETLVSELECTED", e::st_getlvselected, G},
    {"LVCOLUMNHSIZE", e::st_lvcolumnhsize, G},
    {"CLEARCONTROL", w::st_clearcontrol, G},
    {"CONTROLCOLOR", w::st_controlcolor, G},
    {"SETTEXT", w::st_settext, G},
    {"GETLONGTEXT", w::st_getlongtext, G},
    {"SETTEXT@STARTPATH", w::st_settext_startpath, G},
    {"MAINFONT", w::st_mainfont, G},
    {"CONTROLFONT", w::st_controlfont, G},
    {"CONTROLNOTIFY", w::st_controlnotify, G},
    {"ADDSTRING", e::st_addstring, G},
    {"GETSTRING", e::st_getstring, G},
    {"GETSELECTED", e::st_getselected, G},
    {"GETSCROLLPOSITION", e::st_getscrollposition, G},
    {"GETTHUMBPOSITION", e::st_getthumbposition, G},
    {"SETSCROLLRANGE", e::st_setscrollrange, G},
    {"MESSAGEBOX", e::st_messagebox, F},
    {"STOP", st_stop, F},
    {"ENDSUB", st_endsub, F},
    {"WAIT", st_wait, F},
}};

constexpr std::size_t longest_keyword = 19;  // "LOADIMAGE@STARTPATH"

// The keywords are all different, so a hash lookup selects what the ordered
// comparison would. The hash is cheap (length and three characters) because
// it runs for every executed line; collisions are probed linearly.
constexpr std::size_t index_slots = 256;

constexpr std::size_t keyword_hash(std::string_view upper) {
  const auto c = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(upper[i])); };
  return (upper.size() * 37 + c(0) * 11 + c(upper.size() - 1) * 5 + c(upper.size() / 2)) % index_slots;
}

using KeywordIndex = std::array<const Keyword*, index_slots>;

const KeywordIndex& keyword_index() {
  static const KeywordIndex index = [] {
    KeywordIndex slots{};
    for (const Keyword& k : keywords) {
      std::size_t i = keyword_hash(k.text);
      while (slots[i]) i = (i + 1) % index_slots;
      slots[i] = &k;
    }
    return slots;
  }();
  return index;
}

// The routine a line's command word selects; none for an empty line or a
// comment, the assignment for a word that is no keyword.
void choose_routine(PreparedLine& p) {
  const std::string_view command = p.view(0);
  if (const Keyword* k = find_keyword(command)) {
    p.run = k->run;
    p.needs_window = k->needs_window;
    return;
  }
  if (p.text.empty() || command.starts_with('\'') || command.starts_with('/')) return;
  p.run = data::st_let;
}

void prepare_text(PreparedLine& p, std::string_view cleaned) {
  p.split(cleaned);
  choose_routine(p);
}

// The delivered line without its CR LF and leading blanks and tabs.
std::string_view cleaned_view(std::string_view delivered) {
  if (delivered.size() >= 2) delivered.remove_suffix(2);
  std::size_t b = 0;
  while (b < delivered.size() && (delivered[b] == ' ' || delivered[b] == '\t')) ++b;
  return delivered.substr(b);
}

// fetch_line and split_words, for a slot whose text may have changed.
[[gnu::noinline]] void refetch(Machine& m, LineTable::Slot& s, int index, std::uint64_t revision) {
  s.active = &s.line;
  std::string& delivered = m.lines.fetch_buffer();
  m.layer.source.source_line(index, delivered);
  prepare_text(s.line, cleaned_view(delivered));
  s.revision = revision;
  s.fetched = true;
}

void dispatch(Machine& m, PreparedLine& p) {
  m.lines.executing = &p;
  m.words.take(p);
  if (!p.run) return;
  if (p.needs_window && !m.run.script_window_open) {
    fail(m, "Error:Window is not open!");
    return;
  }
  p.run(m);
}

}  // namespace

std::span<const Keyword> keyword_table() { return keywords; }

// The keywords are ASCII, and locale-aware upper-casing maps no other
// character onto ASCII, so an ASCII upper-casing selects the same entry.
const Keyword* find_keyword(std::string_view command_word) {
  if (command_word.empty() || command_word.size() > longest_keyword) return nullptr;
  char upper[longest_keyword];
  for (std::size_t i = 0; i < command_word.size(); ++i) upper[i] = upper_ascii(command_word[i]);
  const std::string_view word(upper, command_word.size());
  const KeywordIndex& index = keyword_index();
  for (std::size_t i = keyword_hash(word); index[i]; i = (i + 1) % index_slots) {
    if (index[i]->text == word) return index[i];
  }
  return nullptr;
}

void rewrite_statement(Machine& m, std::string_view text) {
  LineTable::Slot& s = m.lines.slot_at(m.run.current_line);
  PreparedLine& from = *s.active;
  if (!from.then_part) from.then_part = std::make_unique<PreparedLine>();
  if (from.then_part->text != text || !from.then_part->run) prepare_text(*from.then_part, text);
  s.active = from.then_part.get();
  m.run.redispatch = true;
}

// Out of the hot loop: the run ends as if the program were closed.
[[gnu::noinline]] void stop_from_outside(RunState& r) {
  r.stopped_by = r.line_budget == 0 ? StopCause::line_budget : StopCause::stop_request;
  r.keep_running = false;
}

void run_script(Machine& m) {
  RunState& r = m.run;
  r.line_count = m.layer.source.source_line_count();
  r.current_line = r.start_line;
  while (r.current_line <= r.line_count) {
    if (r.skip_flag) {
      // Nothing of a skipped line runs, so the run moves straight on to the
      // next ELSE or ENDIF line, which ends the skip and runs.
      const int next = r.text_index.next_block_end(m.layer.source, r.current_line);
      if (next == TextIndex::none || next > r.line_count) {
        r.current_line = r.line_count + 1;
        break;
      }
      r.current_line = next;
      r.skip_flag = false;
    }
    // One predictable branch a line for both ways of stopping a runaway script.
    if ((r.line_budget == 0) | r.stop_request.load(std::memory_order_relaxed)) {
      stop_from_outside(r);
      break;
    }
    --r.line_budget;
    // A line is fetched and split again only when the text changed.
    LineTable::Slot& s = m.lines.slot_at(r.current_line);
    const std::uint64_t revision = m.layer.source.source_revision();
    if (!s.fetched || s.revision != revision) refetch(m, s, r.current_line, revision);
    s.active = &s.line;
    // A true single-line IF points the slot at its statement after THEN and
    // asks for that to be dispatched on the same line.
    PreparedLine* p = &s.line;
    for (;;) {
      r.redispatch = false;
      dispatch(m, *p);
      if (!r.redispatch || r.error_flag || r.failure_reported) break;
      p = s.active;
    }
    if (r.run_ended || r.error_flag || r.failure_reported) {
      r.run_ended = false;
      return;
    }
    ++r.current_line;
  }
  m.words.clear();
}

void not_built(Machine& m, std::string_view keyword) {
  fail_named(m, "Error:Statement not available yet!", keyword);
}

}  // namespace tarn::engine
