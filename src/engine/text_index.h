// What the subroutine search and the skipping of false blocks look for in the
// text, found once per version of the text instead of line by line each time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/name_map.h"

namespace tarn::platform {
class SourceEditor;
}

namespace tarn::engine {

class TextIndex {
 public:
  static constexpr int none = -1;

  // The first line at or after `from` whose first field, cleaned and
  // upper-cased, is ELSE or ENDIF; none if there is no such line.
  int next_block_end(platform::SourceEditor& source, int from);

  // The first line whose first field is exactly "SUB" and whose second field
  // is exactly name, read without removing leading blanks; none if no line is.
  int sub_line(platform::SourceEditor& source, std::string_view name);

 private:
  // Rebuilds when the layer's text changed since the last build.
  void refresh(platform::SourceEditor& source);

  bool built_ = false;
  std::uint64_t revision_ = 0;
  std::vector<int> block_ends_;  // ascending
  int last_from_ = none;         // the last search and what it found, for this revision
  int last_end_ = none;
  NameMap<int> subs_;      // the first line of each name
  std::string line_;             // scratch for the fetch
  std::string cleaned_;
};

}  // namespace tarn::engine
