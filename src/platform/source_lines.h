// How the line source holds and delivers lines, whatever keeps the text:
// every line end written as CR LF, and a line with CR LF after it, cut to the
// 254 characters of the buffer the run loop reads lines into (so a line of
// 253 characters or more loses its LF, or more).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarn::platform {

constexpr std::size_t line_buffer = 254;

// The text with every line end (CR LF, lone LF, lone CR) written as CR LF, the
// form the payload and the SourceEditor hold.
std::string with_crlf_line_ends(std::string_view text);

// line: the line's characters without its break.
inline void deliver_line(std::string_view line, std::string& out) {
  out.assign(line.substr(0, line_buffer));
  out += "\r\n";
  if (out.size() > line_buffer) out.resize(line_buffer);
}

}  // namespace tarn::platform
