// Lines fetched from the SourceEditor, cleaned, and split into statement words.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {
struct Machine;
}

namespace tarn::engine {

constexpr std::size_t word_field = 255;   // characters a word slot holds
constexpr int word_slots = 17;            // words 0..16
constexpr int stored_words = 16;          // the splitter fills words 0..15

using Statement = void (*)(Machine&);

// Where a word lies in its line.
struct Span {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
};

// What a statement keeps of its own line's text between executions (a parsed
// expression, looked-up places). It lives as long as the prepared line does,
// so it is dropped whenever the line's text changes.
struct StatementForm {
  virtual ~StatementForm() = default;
};

// A line as its fetch, split and dispatch leave it: the cleaned text, the
// word spans and the routine its command word selects. Each is a function of
// the text alone, so it is made once per text and kept until the text changes.
struct PreparedLine {
  std::string text;  // the cleaned line: the raw statement text
  std::array<Span, word_slots> spans{};
  int count = 1;  // blanks in the line plus one; not limited
  Statement run = nullptr;  // nullptr until prepared; a comment's for an empty line
  // The command word's statement. For one that needs the window open, run
  // is a guard in front of it, so that the run loop tests nothing else.
  Statement guarded = nullptr;
  // The statement after THEN of a single-line IF on this text.
  std::unique_ptr<PreparedLine> then_part;
  // The owner's form: only the routine that made it reads it.
  Statement form_owner = nullptr;
  std::unique_ptr<StatementForm> form;

  std::string_view view(int k) const {
    const Span sp = spans[static_cast<std::size_t>(k)];
    return {text.data() + sp.start, sp.length};
  }
  // A word's text, made the first time a statement reads it.
  const std::string& word(int k) const {
    const auto i = static_cast<std::size_t>(k);
    if (!(made_ >> i & 1u)) make(i);
    return word_text_[i];
  }
  // Takes a new cleaned text: spans and count; the routine is the caller's.
  void split(std::string_view cleaned);

 private:
  void make(std::size_t i) const;
  mutable std::array<std::string, word_slots> word_text_{};
  mutable std::uint32_t made_ = 0;  // bit k: word_text_[k] holds word k
};

// The form a statement keeps with the line it runs on, made empty the first
// time; one routine owns the form of a prepared line.
template <class T>
T& statement_form(PreparedLine& p, Statement owner) {
  if (p.form_owner != owner || !p.form) {
    p.form = std::make_unique<T>();
    p.form_owner = owner;
  }
  return static_cast<T&>(*p.form);
}

// The form the owner made on this line, or nullptr: for a statement's quick
// path, which runs only on a line it ran on before.
template <class T>
T* kept_form(PreparedLine& p, Statement owner) {
  if (p.form_owner != owner) return nullptr;
  // A form has an owner only once it is made, so the quick path tests the
  // owner alone.
  if (!p.form) __builtin_unreachable();
  return static_cast<T*>(p.form.get());
}

// One slot per line index, holding what the last fetch of the line made, for
// the text revision it was made from. A slot is fetched again when the text
// changed; a single-line IF points the slot at its statement after THEN for
// the rest of that execution.
class LineTable {
 public:
  // The revision of a slot that was never fetched: no text has it.
  static constexpr std::uint64_t never_fetched = ~std::uint64_t{0};

  struct Slot {
    std::uint64_t revision = never_fetched;
    PreparedLine line;
    PreparedLine* active = &line;  // what statements read as the slot's text
    // Where the skip of this line's false block IF ends, for the text
    // revision noted: the ELSE or ENDIF line, and whether that line does
    // nothing but end the skip, so that the run may count it as run and go
    // on after it.
    std::uint64_t skip_revision = never_fetched;
    std::int32_t skip_end = 0;
    bool skip_end_passes = false;
  };

  Slot& slot_at(int index) {
    // A negative index is past every slot as a size, and reads slot 0.
    const auto i = static_cast<std::size_t>(index);
    if (i < table_.size() && table_[i] != &unfetched_) return *table_[i];
    return grow(index < 0 ? 0 : i);
  }
  // Indexes 0 to last, all of them, so that indexed_slot needs no bound test.
  void index_up_to(int last) {
    if (static_cast<std::size_t>(last) >= table_.size()) table_.resize(static_cast<std::size_t>(last) + 1, &unfetched_);
  }
  // Inline, for the run loop's every line, at an index from 0 to the last
  // one made by index_up_to: the slot, or one whose revision no text has
  // when the line was never fetched (slot_at makes it then).
  Slot& indexed_slot(int index) { return *table_[static_cast<std::size_t>(index)]; }

  // Where the line source delivers a line before it is cleaned.
  std::string& fetch_buffer() { return delivered_; }

 private:
  Slot& grow(std::size_t i);
  std::string delivered_;
  // Each slot by its own allocation: words point into it while the table grows.
  std::vector<std::unique_ptr<Slot>> slots_;
  // Every line index's slot, unfetched_ for a line never fetched.
  std::vector<Slot*> table_;
  Slot unfetched_;
};

// The words of the line being executed: views of a prepared line. A
// statement may empty words when it ends; that touches only these words, not
// the prepared line, and lasts until the next line is taken.
class StatementWords {
 public:
  const std::string& operator[](int k) const {
    return (cleared_ >> static_cast<unsigned>(k) & 1u) ? empty_ : line_->word(k);
  }
  // The word without making its text: for a quick look such as the dispatch.
  std::string_view view(int k) const {
    return (cleared_ >> static_cast<unsigned>(k) & 1u) ? std::string_view() : line_->view(k);
  }
  // The line's count, or 0 once every word was emptied.
  int count() const { return cleared_ == ~0u ? 0 : line_->count; }

  // The words of a prepared line, without copying: it must outlive their use.
  void take(PreparedLine& line) {
    line_ = &line;
    cleared_ = 0;
  }
  // The line taken last: the one whose statement is running, whose form is
  // the statement's.
  PreparedLine& line() const { return *line_; }
  // Fills words 0 to 15 from a cleaned line; the rest are empty.
  void split(std::string_view text);
  // Every word empty (the count as well).
  void clear() {
    cleared_ = ~0u;
  }
  void clear_word(int k) { cleared_ |= 1u << static_cast<unsigned>(k); }
  // Words first to last empty.
  void clear_words(int first, int last) {
    cleared_ |= ((2u << static_cast<unsigned>(last)) - 1u) & ~((1u << static_cast<unsigned>(first)) - 1u);
  }

 private:
  static const std::string empty_;
  static PreparedLine nothing_;
  PreparedLine* line_ = &nothing_;
  std::uint32_t cleared_ = 0;  // bit k: word k reads empty
  PreparedLine own_;  // for split()
};

// Remove blanks and tabs at both ends.
std::string_view trim_blanks(std::string_view text);

// A delivered line without its CR LF and leading blanks and tabs, into out.
void clean_line(std::string_view delivered, std::string& out);
// The same on a line already in its slot.
void clean_in_place(std::string& line);

constexpr char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// The text with its ASCII letters upper-cased, as keywords are compared.
inline std::string upper_text(std::string_view text) {
  std::string u(text);
  for (char& c : u) c = upper_ascii(c);
  return u;
}
// Whether word, upper-cased, is exactly upper_text.
bool equals_upper(std::string_view word, std::string_view upper_text);

// Splits a cleaned line into words the way every statement sees them.
inline void split_text(std::string_view text, StatementWords& words) { words.split(text); }

// The first field of a line (text before the first blank), trimmed.
std::string_view first_field(std::string_view text);

// The two fields that the subroutine search and the binding scans read from a
// line that still has its leading blanks.
struct TwoFields {
  std::string_view first;
  std::string_view second;
};
TwoFields scan_fields(std::string_view text);

}  // namespace tarn::engine
