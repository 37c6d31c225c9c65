// "Did you mean": the nearest word by edits, for typed keywords and names.
#include <algorithm>
#include <string>

#include "check/analysis.h"
#include "check/word_sets.h"
#include "engine/line_source.h"

namespace tarn::check {

namespace {

// Edits (insert, delete, replace, swap of neighbours) from a to b, stopping
// above limit; words longer than a line part are never compared.
int distance(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit || n > 64 || m > 64) return limit + 1;
  std::vector<std::vector<int>> d(static_cast<std::size_t>(n + 1), std::vector<int>(static_cast<std::size_t>(m + 1)));
  for (int i = 0; i <= n; ++i) d[static_cast<std::size_t>(i)][0] = i;
  for (int j = 0; j <= m; ++j) d[0][static_cast<std::size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= m; ++j) {
      const auto ui = static_cast<std::size_t>(i);
      const auto uj = static_cast<std::size_t>(j);
      const int cost = a[ui - 1] == b[uj - 1] ? 0 : 1;
      int v = std::min({d[ui - 1][uj] + 1, d[ui][uj - 1] + 1, d[ui - 1][uj - 1] + cost});
      if (i > 1 && j > 1 && a[ui - 1] == b[uj - 2] && a[ui - 2] == b[uj - 1]) v = std::min(v, d[ui - 2][uj - 2] + 1);
      d[ui][uj] = v;
    }
  }
  return d[static_cast<std::size_t>(n)][static_cast<std::size_t>(m)];
}

}  // namespace

std::optional<std::string_view> nearest_word(std::string_view word, const std::vector<std::string_view>& candidates) {
  if (word.size() < 2) return std::nullopt;
  const std::string w = engine::upper_text(word);
  // Short words allow one edit: two would make most short words near each other.
  const int limit = w.size() <= 4 ? 1 : 2;
  std::optional<std::string_view> best;
  int best_distance = limit + 1;
  for (std::string_view c : candidates) {
    const int d = distance(w, engine::upper_text(c), limit);
    if (d < best_distance) {
      best_distance = d;
      best = c;
    }
  }
  return best;
}

std::optional<std::string_view> nearest_keyword(std::string_view word) {
  std::vector<std::string_view> words;
  for (const engine::StatementRow& r : engine::statement_rows()) {
    if (r.keyword.size() > 1) words.push_back(r.keyword);
  }
  for (std::string_view b : binding_keywords()) words.push_back(b);
  return nearest_word(word, words);
}

}  // namespace tarn::check
