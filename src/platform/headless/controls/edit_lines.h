// The lines of an edit or rich-edit control's text, as EM_GETLINECOUNT and
// EM_GETLINE give them. The controls' styles never wrap, so a line ends only
// where the text breaks.
#pragma once

#include <string>
#include <string_view>

namespace tarn::platform::headless {

struct EditKind {
  bool rich = false;
  bool multi_line = false;
};

// An empty control has one line; so has a single-line one.
int edit_line_count(std::string_view text, EditKind kind);

// The line of that index, at most max_length characters; empty text past
// the last line. An EDIT breaks lines at CR LF and at a lone LF and gives a
// line without its break; a single-line one gives its whole text whatever
// the index. A rich edit breaks at CR LF, CR and LF and gives each line with
// its break, the last one with CR LF. A negative index is the caret's line,
// the first here.
std::string edit_line(std::string_view text, EditKind kind, int index, int max_length);

}  // namespace tarn::platform::headless
