/*
 * Gathers the words that can fill a statement's fixed arguments by copying views out of the tables
 * of controls, windows, fonts, keys and bindings. A word added to one of those tables shows up
 * here without a change, while the image and file words are listed in this code and must be kept
 * in step by hand. The vectors hold views, not text.
 */
#include "check/word_sets.h"

#include <algorithm>

#include "data/expression.h"
#include "engine/line_source.h"
#include "events/bindings.h"
#include "events/key_names.h"
#include "controls/control_table.h"
#include "data/argument_words.h"
#include "window/script_window.h"

namespace tarn::check {

namespace {

// Folds both sides, so a type word can be passed as typed in the script.
bool same_upper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (engine::upper_ascii(a[i]) != engine::upper_ascii(b[i])) return false;
  }
  return true;
}

// Exact words these statements compare with; their statements hold them in
// their code, not in a table of their own.
constexpr std::string_view image_kinds[] = {"<BITMAP>", "<ICON>"};
constexpr std::string_view file_modes[] = {"<WRITE>", "<READ>"};

}  // namespace

// The keyword is compared exactly, so it must arrive in upper case; an unlisted one gives an empty
// result.
std::vector<std::string_view> style_words(std::string_view keyword, std::string_view type) {
  std::vector<std::string_view> out;
  if (keyword == "WIN") {
    for (const window::StyleWord& s : window::window_style_words()) out.push_back(s.word);
  } else if (keyword == "WCONTROL") {
    for (const controls::ControlRow& r : controls::control_rows()) {
      if (type.empty() || same_upper(type, r.type_word)) {
        // With no type given, words such as NORMAL and FLAT turn up under several types and are
        // kept once. With "wcheckbox" the result is BORDER, NORMAL, FLAT, in table order.
        if (std::find(out.begin(), out.end(), r.style_word) == out.end()) out.push_back(r.style_word);
      }
    }
  } else if (keyword == "MAINFONT" || keyword == "CONTROLFONT") {
    for (const data::FontFlagWord& f : data::font_flag_words()) out.push_back(f.word);
  } else if (keyword == "LOADIMAGE@STARTPATH" || keyword == "SHOWIMAGE") {
    out.assign(std::begin(image_kinds), std::end(image_kinds));
  } else if (keyword == "OPENFILE") {
    out.assign(std::begin(file_modes), std::end(file_modes));
  }
  return out;
}

std::vector<std::string_view> control_kind_words() {
  std::vector<std::string_view> out;
  for (const controls::ControlRow& r : controls::control_rows()) {
    // The table has a row per style, so WBUTTON's four rows must shrink to one word.
    if (std::find(out.begin(), out.end(), r.type_word) == out.end()) out.push_back(r.type_word);
  }
  return out;
}

std::vector<std::string_view> key_words() {
  std::vector<std::string_view> out;
  for (const events::KeyName& k : events::key_names()) out.push_back(k.name);
  return out;
}

std::vector<std::string_view> binding_keywords() {
  // Three words are added here, so the total of twelve rests on first_wins_keywords() giving nine.
  std::vector<std::string_view> out{"SUBID", "SUBMENUID"};
  for (std::string_view k : events::first_wins_keywords()) out.push_back(k);
  out.push_back("SUBKEYDOWN");
  return out;
}

std::vector<std::string_view> function_names() { return data::function_names(); }

}  // namespace tarn::check
