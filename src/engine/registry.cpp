#include "engine/registry.h"

#include <array>
#include <vector>

#include "engine/libraries.h"

namespace tarn::engine {

namespace {

// Every library, in the order their keywords are listed. The keywords are
// all different, so the order decides nothing else.
using LibraryOpener = const Library& (*)();
constexpr std::array<LibraryOpener, 9> libraries{
    engine::library, data::library,   window::library, drawing::library, controls::library,
    menus::library,  dialogs::library, events::library, host::library,
};

constexpr std::size_t longest_keyword = 19;  // "LOADIMAGE@STARTPATH"

// A hash lookup selects what an ordered comparison would. The hash is cheap
// (length and three characters) because a line's routine is chosen again
// whenever its text changes; collisions are probed linearly.
constexpr std::size_t index_slots = 256;

constexpr std::size_t keyword_hash(std::string_view upper) {
  const auto c = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(upper[i])); };
  return (upper.size() * 37 + c(0) * 11 + c(upper.size() - 1) * 5 + c(upper.size() / 2)) % index_slots;
}

struct Merged {
  std::vector<StatementRow> rows;
  std::vector<AssignmentForm> forms;
  std::array<const StatementRow*, index_slots> index{};
  Statement assignment = nullptr;
};

const Merged& merged() {
  static const Merged m = [] {
    Merged r;
    for (const LibraryOpener open : libraries) {
      const Library& lib = open();
      r.rows.insert(r.rows.end(), lib.statements.begin(), lib.statements.end());
      r.forms.insert(r.forms.end(), lib.assignment_forms.begin(), lib.assignment_forms.end());
    }
    for (const StatementRow& row : r.rows) {
      std::size_t i = keyword_hash(row.keyword);
      while (r.index[i]) i = (i + 1) % index_slots;
      r.index[i] = &row;
      if (row.keyword == "LET") r.assignment = row.run;
    }
    return r;
  }();
  return m;
}

}  // namespace

std::span<const StatementRow> statement_rows() { return merged().rows; }

// The keywords are ASCII, and locale-aware upper-casing maps no other
// character onto ASCII, so an ASCII upper-casing selects the same entry.
const StatementRow* find_statement(std::string_view command_word) {
  if (command_word.empty() || command_word.size() > longest_keyword) return nullptr;
  char upper[longest_keyword];
  for (std::size_t i = 0; i < command_word.size(); ++i) upper[i] = upper_ascii(command_word[i]);
  const std::string_view word(upper, command_word.size());
  const auto& index = merged().index;
  for (std::size_t i = keyword_hash(word); index[i]; i = (i + 1) % index_slots) {
    if (index[i]->keyword == word) return index[i];
  }
  return nullptr;
}

Statement assignment_statement() { return merged().assignment; }

const AssignmentForm* find_assignment_form(std::string_view upper_word) {
  for (const AssignmentForm& f : merged().forms) {
    if (f.word == upper_word) return &f;
  }
  return nullptr;
}

void make_parts(std::span<std::byte, part_slots * part_room> rooms, std::span<Part*, part_slots> made) {
  for (const LibraryOpener open : libraries) {
    const Library& lib = open();
    if (!lib.make_part) continue;
    const auto slot = static_cast<std::size_t>(lib.slot);
    made[slot] = lib.make_part(rooms.data() + slot * part_room);
  }
}

}  // namespace tarn::engine
