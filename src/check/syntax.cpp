/*
 * Turns a row's notation into a tree of tokens and walks a line's words against it. parse_syntax
 * cuts the notation into pieces and nests them by brackets; match_syntax then lets a Matcher move
 * one cursor through the words, noting which token took each word and what did not fit.
 * token_for_word reuses that walk on a padded copy of the line. Tokens view the notation string
 * and matches point into the Syntax, so the string must outlive the Syntax, and the Syntax its
 * matches.
 */
#include "check/syntax.h"

#include "engine/line_source.h"

namespace tarn::check {

namespace {

struct KindName {
  std::string_view name;
  ArgKind kind;
};

constexpr KindName kind_names[] = {
    {"number", ArgKind::number}, {"numvar", ArgKind::numvar},       {"intvar", ArgKind::intvar},
    {"strvar", ArgKind::strvar}, {"lstrvar", ArgKind::lstrvar},     {"filevar", ArgKind::filevar},
    {"var", ArgKind::var},       {"newvar", ArgKind::newvar},       {"label", ArgKind::label},
    {"text", ArgKind::text},     {"expr", ArgKind::expr},           {"condition", ArgKind::condition},
    {"style", ArgKind::style},   {"kind", ArgKind::kind},           {"key", ArgKind::key},
    {"imagekind", ArgKind::imagekind}, {"openmode", ArgKind::openmode}, {"fontflag", ArgKind::fontflag},
    {"word", ArgKind::word},
};

// An unknown kind name gives ArgKind::word, so a misspelt kind in a row raises no error and is
// simply treated as a plain word.
ArgKind kind_named(std::string_view name) {
  for (const KindName& k : kind_names) {
    if (k.name == name) return k.kind;
  }
  return ArgKind::word;
}

struct Piece {
  std::string_view text;
  std::size_t offset;
};

// Offsets are kept so that a group's source text can be cut out later. "A [b:number]" gives "A" at
// 0, "[" at 2, "b:number" at 3 and "]" at 11. A "..." is split off after a bracket, but after a
// word it needs a blank, or it becomes part of that word.
std::vector<Piece> pieces_of(std::string_view notation) {
  std::vector<Piece> out;
  std::size_t i = 0;
  while (i < notation.size()) {
    if (notation[i] == ' ') {
      ++i;
      continue;
    }
    // Brackets stand alone even when written against a word.
    if (notation[i] == '[' || notation[i] == ']') {
      out.push_back({notation.substr(i, 1), i});
      ++i;
      continue;
    }
    std::size_t e = i;
    while (e < notation.size() && notation[e] != ' ' && notation[e] != '[' && notation[e] != ']') ++e;
    out.push_back({notation.substr(i, e - i), i});
    i = e;
  }
  return out;
}

// Reads tokens up to a closing bracket or the end.
std::vector<SyntaxToken> read_tokens(std::string_view notation, const std::vector<Piece>& pieces, std::size_t& at) {
  // The position is shared with the nested calls: a call for a group returns with it just past the
  // closing bracket, and the caller goes on from there.
  std::vector<SyntaxToken> tokens;
  while (at < pieces.size()) {
    const Piece p = pieces[at++];
    if (p.text == "]") break;
    if (p.text == "...") {
      // The mark changes the token already stored, so it can repeat a whole group as well as a
      // single word. With nothing before it in this list it is dropped.
      if (!tokens.empty()) tokens.back().repeats = true;
      continue;
    }
    SyntaxToken t;
    t.offset = p.offset;
    if (p.text == "[") {
      t.optional = true;
      t.group = read_tokens(notation, pieces, at);
      // After the nested call, at - 1 is the closing bracket. In "A [b:number]" it lies at 11, so
      // end is 12 and the notation is the 10 characters "[b:number]"; a "..." that follows is left
      // out.
      const std::size_t end = at > 0 && at - 1 < pieces.size() ? pieces[at - 1].offset + 1 : notation.size();
      t.notation = notation.substr(p.offset, end - p.offset);
    } else if (const std::size_t colon = p.text.find(':'); colon != std::string_view::npos) {
      t.name = p.text.substr(0, colon);
      t.kind = kind_named(p.text.substr(colon + 1));
      t.notation = p.text;
    } else {
      t.kind = ArgKind::literal;
      t.name = p.text;
      t.notation = p.text;
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

bool equals_upper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (engine::upper_ascii(a[i]) != engine::upper_ascii(b[i])) return false;
  }
  return true;
}

class Matcher {
 public:
  Matcher(const ScriptLine& line, std::size_t first, SyntaxMatch& out) : line_(line), at_(first), out_(out) {
    // Trailing empty words are cut before matching, so a blank at the end of a line is not
    // reported as extra. The cut stops at first, and a line shorter than first has no words to
    // match.
    end_ = line.words.size();
    while (end_ > first && line.words[end_ - 1].text.empty()) --end_;
  }

  void run(const std::vector<SyntaxToken>& tokens) {
    sequence(tokens);
    // Each word left over when the tokens run out gets its own issue, which lets a caller mark
    // them one by one.
    for (; at_ < end_; ++at_) out_.issues.push_back({MatchProblem::extra, at_, nullptr});
  }

 private:
  bool has_word() const { return at_ < end_; }

  // Whether an optional group is written: its leading literal is there (in
  // any case), or, for a group of arguments, any word is left.
  bool group_present(const SyntaxToken& g) const {
    if (!has_word() || g.group.empty()) return false;
    const SyntaxToken& lead = g.group.front();
    // Case is ignored here so that a group opened in the wrong case is still entered; one() then
    // reports wrong_case instead of the words ending up as extra.
    if (lead.kind == ArgKind::literal) return equals_upper(line_.words[at_].text, lead.name);
    return true;
  }

  void sequence(const std::vector<SyntaxToken>& tokens) {
    for (const SyntaxToken& t : tokens) {
      if (t.optional) {
        // The test runs again before each round. With "[& b:strvar] ..." the words "& x & y" take
        // two rounds, and the group ends when no further "&" follows. An absent group is no issue.
        do {
          if (!group_present(t)) break;
          sequence(t.group);
        } while (t.repeats);
        continue;
      }
      // A required token is matched once even with no word left, which reports it missing; repeats
      // then take whatever words remain.
      one(t);
      while (t.repeats && has_word()) one(t);
    }
  }

  void one(const SyntaxToken& t) {
    if (!has_word()) {
      // The cursor stays put, so further required tokens are reported missing at this same
      // position.
      out_.issues.push_back({MatchProblem::missing, at_, &t});
      return;
    }
    const std::string_view w = line_.words[at_].text;
    if (t.kind == ArgKind::literal && w != t.name) {
      const bool close = equals_upper(w, t.name);
      // A wrong literal still uses up its word below, which keeps the later tokens lined up with
      // their own words.
      out_.issues.push_back({close ? MatchProblem::wrong_case : MatchProblem::wrong_literal, at_, &t});
    }
    if (takes_rest(t.kind)) {
      // Just the first word of the rest is recorded, although the cursor jumps to the end.
      // token_for_word relies on this when k lies deeper in the rest.
      out_.words.push_back({at_, &t});
      at_ = end_;
      return;
    }
    out_.words.push_back({at_, &t});
    ++at_;
  }

  const ScriptLine& line_;
  std::size_t at_;
  std::size_t end_;
  SyntaxMatch& out_;
};

}  // namespace

bool takes_rest(ArgKind k) { return k == ArgKind::text || k == ArgKind::expr || k == ArgKind::condition; }

Syntax parse_syntax(std::string_view notation) {
  Syntax s;
  const std::vector<Piece> pieces = pieces_of(notation);
  if (pieces.empty()) return s;
  s.keyword = pieces.front().text;
  std::size_t at = 1;
  s.tokens = read_tokens(notation, pieces, at);
  return s;
}

SyntaxMatch match_syntax(const Syntax& s, const ScriptLine& line, std::size_t first) {
  SyntaxMatch m;
  Matcher(line, first, m).run(s.tokens);
  return m;
}

const SyntaxToken* token_for_word(const Syntax& s, const ScriptLine& line, std::size_t k, std::size_t first) {
  // A line being typed: match it as if word k were written, so that the
  // token that k fills is found even when k is past the last word.
  ScriptLine padded = line;
  while (padded.words.size() <= k) padded.words.push_back({"_", padded.column_of(padded.words.size())});
  // An empty word k at the end would be trimmed by the Matcher and never matched, so it gets a
  // filler.
  if (padded.words[k].text.empty()) padded.words[k].text = "_";
  const SyntaxMatch m = match_syntax(s, padded, first);
  // Covers a k inside a rest-of-line argument: if text starts at word 2 and k is 5, no match has
  // word 5, and the token recorded at 2 is the answer. The pointer leads into s, not into the
  // padded copy, so it stays valid after return.
  const SyntaxToken* last_rest = nullptr;
  for (const WordMatch& w : m.words) {
    if (w.word == k) return w.token;
    if (w.word < k && takes_rest(w.token->kind)) last_rest = w.token;
  }
  return last_rest;
}

}  // namespace tarn::check
