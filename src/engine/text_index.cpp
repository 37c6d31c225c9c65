#include "engine/text_index.h"

#include <algorithm>

#include "engine/line_source.h"
#include "platform/source_editor.h"

namespace tarn::engine {

void TextIndex::refresh(platform::SourceEditor& source) {
  const std::uint64_t revision = source.source_revision();
  if (built_ && revision == revision_) return;
  block_ends_.clear();
  subs_.clear();
  last_from_ = none;
  // Lines at or past the count read as empty and match nothing.
  const int count = source.source_line_count();
  for (int k = 0; k < count; ++k) {
    source.source_line(k, line_);
    std::string_view raw = line_;
    if (raw.size() >= 2) raw.remove_suffix(2);
    const TwoFields f = scan_fields(raw);
    if (f.first == "SUB") subs_.emplace(std::string(f.second), k);  // a later line of a name is never chosen
    clean_line(line_, cleaned_);
    const std::string_view head = first_field(cleaned_);
    if (equals_upper(head, "ENDIF") || equals_upper(head, "ELSE")) block_ends_.push_back(k);
  }
  built_ = true;
  revision_ = revision;
}

int TextIndex::next_block_end(platform::SourceEditor& source, int from) {
  // A false block in a loop skips from the same line every pass.
  if (built_ && revision_ == source.source_revision() && from == last_from_) return last_end_;
  refresh(source);
  const auto it = std::lower_bound(block_ends_.begin(), block_ends_.end(), from);
  last_from_ = from;
  last_end_ = it == block_ends_.end() ? none : *it;
  return last_end_;
}

int TextIndex::sub_line(platform::SourceEditor& source, std::string_view name) {
  refresh(source);
  const auto it = subs_.find(name);
  return it == subs_.end() ? none : it->second;
}

}  // namespace tarn::engine
